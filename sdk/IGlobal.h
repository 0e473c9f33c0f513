// The registry as every feature module sees it: the one handle their factories receive. The 23
// operations keep their slots; each accessor returns what the named module's factory handed out,
// or null while that module is absent. No operation transfers ownership.
#pragma once

#include <cstdint>

class IRecharge;
class ISonance;
class IParley;
class IInputDriver;
class IKinship;
class IKinshipSecond;
class IKinshipThird;
class IContact;
class ISatchel;
class IDuel;
class IParty;
class IAfflict;
class IVisuals;
class IPotion;
class ICraft;
class IBarter;
class IWordguard;
class IGuild;
class ILedger;
class ILaunchInfo;

class IGlobal {
 public:
  virtual IRecharge* GetRecharge() = 0;       // 0: cooldown system
  virtual ISonance* GetSonance() = 0;         // 1: sound system
  virtual IParley* GetParley() = 0;           // 2: chat client
  virtual IInputDriver* GetInputDriver() = 0; // 3: input module
  virtual IKinship* GetKinship() = 0;         // 4: friend client, first interface
  virtual IContact* GetContact() = 0;         // 5: interaction client
  virtual ISatchel* GetSatchel() = 0;         // 6: container manager
  virtual IDuel* GetDuel() = 0;               // 7: player-versus-player system
  virtual IParty* GetParty() = 0;             // 8: team client
  virtual IAfflict* GetAfflict() = 0;         // 9: status system
  virtual IVisuals* GetVisuals() = 0;         // 10: effect factory
  virtual IPotion* GetPotion() = 0;           // 11: medicine client
  virtual ICraft* GetCraft() = 0;             // 12: work-skill system
  virtual IBarter* GetBarter() = 0;           // 13: NPC trade client
  virtual IWordguard* GetWordguard() = 0;     // 14: keyword filter
  virtual IGuild* GetGuild() = 0;             // 15: clan client
  // 16: 0 stops presenting frames to the window (and moving the cursor), nonzero resumes.
  virtual void EnablePresentation(int32_t value) = 0;
  virtual ILaunchInfo* GetLaunchInfo() = 0;   // 17: launch credentials
  virtual IKinshipSecond* GetKinshipSecond() = 0;  // 18: friend client, second interface
  virtual ILedger* GetLedger() = 0;                // 19: platform-account client
  virtual IKinshipThird* GetKinshipThird() = 0;    // 20: friend client, third interface
  virtual int32_t GetUserValue() = 0;              // 21: the user value, 0 initially
  virtual int32_t SetUserValue(int32_t value) = 0; // 22: stores the user value; returns 1

 protected:
  ~IGlobal() = default;
};
