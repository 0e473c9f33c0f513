/*
 * Brings the game's services up in a fixed order, hands out their interfaces and takes them down
 * again. Create runs three groups, trace and core, then data and factories, then game systems, and
 * the first required step that fails ends it. Most services live in global helpers rather than in
 * CGlobal, so the getters just forward to those. Later steps use what earlier ones made, such as
 * the resource manager, the table manager or this registry itself, so steps can't be reordered
 * freely.
 */
#include "host/Global.h"

#include <cstdio>

#include "host/LoadAllScript.h"
#include "host/MapViewHelper.h"
#include "host/Presentation.h"
#include "login/LaunchInfo.h"

namespace {

// A failing step's box: no owner, the step's text, an empty caption, OK.
void ShowStepFailure(const char* text) { MessageBoxA(nullptr, text, "", MB_OK); }

}  // namespace

// An object already closed by hand is closed again here, so every helper's Close called from
// CGlobal::Close has to bear a second call.
CGlobal::~CGlobal() { Close(); }

IRecharge* CGlobal::GetRecharge() { return g_RechargeHelper.Interface(); }
ISonance* CGlobal::GetSonance() { return g_SonanceHelper.Interface(); }
IParley* CGlobal::GetParley() { return g_ParleyHelper.Interface(); }
IInputDriver* CGlobal::GetInputDriver() { return g_SteerHelper.Interface(); }
// One Kinship helper serves three interfaces, picked by slot: 0 here, 1 for GetKinshipSecond and 2
// for GetKinshipThird.
IKinship* CGlobal::GetKinship() { return g_KinshipHelper.Interface<0>(); }
IContact* CGlobal::GetContact() { return g_ContactHelper.Interface(); }
ISatchel* CGlobal::GetSatchel() { return g_SatchelHelper.Interface(); }
IDuel* CGlobal::GetDuel() { return g_DuelHelper.Interface(); }
IParty* CGlobal::GetParty() { return g_PartyHelper.Interface(); }
IAfflict* CGlobal::GetAfflict() { return g_AfflictHelper.Interface(); }
IVisuals* CGlobal::GetVisuals() { return g_VisualsHelper.Interface(); }
IPotion* CGlobal::GetPotion() { return g_PotionHelper.Interface(); }
ICraft* CGlobal::GetCraft() { return g_CraftHelper.Interface(); }
IBarter* CGlobal::GetBarter() { return g_BarterHelper.Interface(); }
IWordguard* CGlobal::GetWordguard() { return g_WordguardHelper.Interface(); }
IGuild* CGlobal::GetGuild() { return g_GuildHelper.Interface(); }
void CGlobal::EnablePresentation(int32_t value) { presentation::SetFlag(value); }
ILaunchInfo* CGlobal::GetLaunchInfo() { return &TheLaunchInfo(); }
IKinshipSecond* CGlobal::GetKinshipSecond() { return g_KinshipHelper.Interface<1>(); }
ILedger* CGlobal::GetLedger() { return g_LedgerHelper.Interface(); }
IKinshipThird* CGlobal::GetKinshipThird() { return g_KinshipHelper.Interface<2>(); }
int32_t CGlobal::GetUserValue() { return m_UserValue; }
// The result is a constant 1, not the previous value.
int32_t CGlobal::SetUserValue(int32_t value) {
  m_UserValue = value;
  return 1;
}

template <class CreateFn>
bool CGlobal::Step(const char* startLine, const char* finishLine, const char* failureText,
                   CreateFn create) {
  // The text goes through "%s" so that a percent sign in it would never be read as a format.
  LogMessage(&m_Trace, "%s", startLine);
  // A failure shows a modal box and skips the finish line, so a start line without its finish line
  // in the trace marks the step that failed. The false result also stops the caller's && chain.
  if (!create()) {
    ShowStepFailure(failureText);
    return false;
  }
  LogMessage(&m_Trace, "%s", finishLine);
  return true;
}

// Returns 1 only when every required step succeeded. A failure returns 0 without undoing the steps
// before it; taking those down is left to Close.
int CGlobal::Create(HINSTANCE, const char* workDir, HWND mainWindow, ICanvas* mainCanvas,
                    ITTFont* normalFont, ITTFont* secondFont, ILogbook* trace) {
  m_MainWindow = mainWindow;
  m_MainCanvas = mainCanvas;
  // A null workDir becomes an empty string, and a path too long for m_WorkDir is cut but still
  // terminated.
  std::snprintf(m_WorkDir, sizeof m_WorkDir, "%s", workDir != nullptr ? workDir : "");
  if (!CreateTraceAndCore(trace)) return 0;
  m_NormalFont = normalFont;
  m_SecondFont = secondFont;
  // Both fonts are required, yet they are tested only after the trace and core services are up, so
  // this return leaves those running.
  if (normalFont == nullptr || secondFont == nullptr) return 0;
  if (!CreateServices(trace) || !CreateSystems()) return 0;
  // Set last, so a Create that fails on the way never reaches this assignment.
  m_ClientWorld = &m_World;
  return 1;
}

// Trace service, timer axis, resource manager and script-table manager.
bool CGlobal::CreateTraceAndCore(ILogbook* trace) {
  // A null trace is no error: attaching is skipped, and with no service held the step lines go to
  // the debugger output.
  if (trace != nullptr && !m_Trace.Attach(trace)) {
    MessageBoxA(nullptr, "[game]Create Logbook failed!", "Logbook faile", MB_OK);
    return false;
  }
  // The && chain fixes the order: the table manager is created with ResMgr(), so the resource
  // manager must already exist.
  return Step("Start m_TimerAxisHelper.Create", "Finish m_TimerAxisHelper.Create",
              "Create Tickline Failed!", [&] { return m_TimerAxisHelper.Create(); }) &&
         Step("Start m_ResMgrHelper.Create", "Finish m_ResMgrHelper.Create",
              "Create resmgr Failed!", [&] { return m_ResMgrHelper.Create(trace); }) &&
         Step("Start TablekeepManagerHelper.Create", "Finish TablekeepManagerHelper.Create",
              "Create script Update Failed!",
              [&] { return g_TablekeepHelper.Create(ResMgr(), trace); });
}

// Event server, skills, the data tables, items, things and cooldowns.
bool CGlobal::CreateServices(ILogbook* trace) {
  char eventScript[MAX_PATH];
  // With m_WorkDir "D:\Game" this gives "D:\Game\Data\Scp\Event.res"; a longer result is cut to
  // MAX_PATH - 1 characters.
  std::snprintf(eventScript, sizeof eventScript, "%s\\Data\\Scp\\Event.res", m_WorkDir);
  return Step("Start m_EventServerHelper.Create", "Finish EventServerHelper.Create",
              "Create Event Server Failed!",
              [&] { return g_HeraldHelper.Create(ResMgr(), trace, eventScript); }) &&
         Step("Start m_SkillHelper.Create", "Finish g_SkillHelper.Create",
              "Create skill module Failed!", [&] { return g_TechneHelper.Create(this); }) &&
         Step("Start load all script", "Finish load all script", "load all script failed!",
              [&] {
                // Needs the table manager from CreateTraceAndCore. m_Config is assigned before the
                // test, so a failed load leaves it null.
                m_Config = LoadAllScript(TableManager(), &m_Trace);
                return m_Config != nullptr;
              }) &&
         Step("Start item factory Create", "Finish item factory Create",
              "Create item factory Failed!", [&] { return g_WaresHelper.Create(this); }) &&
         Step("Start thing factory Create", "Finish thing factory Create",
              "Create thing factory Failed!", [&] { return g_BeingsHelper.Create(this); }) &&
         Step("Start Cold Timer system Create", "Finish Cold Timer system Create",
              "Create Cold Timer system Failed!",
              [&] { return g_RechargeHelper.Create(trace, TableManager(), this); });
}

// Sound (optional), duels, status, effects, medicine, crafting and the keyword filter.
bool CGlobal::CreateSystems() {
  LogMessage(&m_Trace, "%s", "Start sound system Create");
  // Sound doesn't go through Step: its result only chooses which line is traced, so a failure
  // shows no box and the duel step still follows.
  LogMessage(&m_Trace, "%s",
             g_SonanceHelper.Create(this) ? "Finish sound system Create"
                                          : "Create sound system Failed!");
  return Step("Start pk system Create", "Finish pk system Create", "Create pk system Failed!",
              [&] { return g_DuelHelper.Create(this); }) &&
         Step("Start state system Create", "Finish state system Create",
              "Create state system Failed!", [&] { return g_AfflictHelper.Create(this); }) &&
         Step("Start effect factory Create", "Finish effect factory Create",
              "Create effect factory Failed!", [&] { return g_VisualsHelper.Create(this); }) &&
         Step("Start medicine client Create", "Finish medicine client Create",
              "Create medicine client Failed!", [&] { return g_PotionHelper.Create(this); }) &&
         Step("Start work skill system Create", "Finish work skill system Create",
              "Create work skill system Failed!", [&] { return g_CraftHelper.Create(this); }) &&
         Step("Start keyword filter Create", "Finish keyword filter Create",
              "Create keyword filter Failed!", [&] { return g_WordguardHelper.Create(); });
}

// Helpers started by Create are closed here in the reverse of their creation order, so a service
// goes before those it was created with. For example, the table manager closes before the resource
// manager it was given, and the timer axis, created first, closes last. A new helper belongs at
// the place that mirrors its step in Create.
void CGlobal::Close() {
  g_BarterHelper.Close();
  g_CraftHelper.Close();
  g_PotionHelper.Close();
  g_VisualsHelper.Close();
  g_AfflictHelper.Close();
  g_PartyHelper.Close();
  g_DuelHelper.Close();
  g_SonanceHelper.Close();
  g_RealmHelper.Close();
  g_RechargeHelper.Close();
  g_BeingsHelper.Close();
  g_WaresHelper.Close();
  g_TechneHelper.Close();
  g_TablekeepHelper.Close();
  g_ParleyHelper.Close();
  g_ContactHelper.Close();
  CloseMapView();
  m_ResMgrHelper.Close();
  m_TimerAxisHelper.Close();
}

void CGlobal::CloseMapView() { TheMapViewHelper().CloseMap(); }
