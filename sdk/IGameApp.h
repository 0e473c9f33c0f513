// The game application as the shell and the modules see it. Slot order is fixed: InitGame,
// Tick, OnMessage, OnCommand, then the destructor (two entries under this compiler's ABI).
#pragma once

#include <cstddef>
#include <cstdint>

class ILogbook;

// A window message as handed to OnMessage: the seven 32-bit fields of a Win32 MSG.
struct GameMessage {
  uint32_t window;
  uint32_t message;
  uint32_t wParam;
  uint32_t lParam;
  uint32_t time;
  int32_t x;
  int32_t y;
};
static_assert(sizeof(GameMessage) == 28, "seven 32-bit fields");
static_assert(offsetof(GameMessage, lParam) == 12 && offsetof(GameMessage, y) == 24, "layout");

// Numbered application commands understood by OnCommand.
enum GameCommand : int {
  kCommandFullScreen = 1016,
  kCommandFlagLayer = 1017,
  kCommandTitleText = 1111,
  kCommandPing = 1112,
  kCommandGetTitleText = 1113,
  kCommandPlayTimeNotice = 1115,
  kCommandInputActive = 4999,
};

class IGameApp {
 public:
  // Called once by RunGame: builds the game on the main window. 1 on success, 0 on failure.
  virtual int InitGame(void* instance, void* window, void* canvas, ILogbook* trace, int unused1,
                       int unused2) = 0;
  // Called by the main loop once per pass; 0 ends the loop.
  virtual int Tick() = 0;
  // Called by the window procedures with every message before they handle it; result ignored.
  virtual int OnMessage(const GameMessage* message) = 0;
  // Numbered command; data and out are 32-bit values whose meaning depends on the command.
  // 0 when the input module vetoed it, else -1.
  virtual int OnCommand(int command, uintptr_t data, uintptr_t out) = 0;
  virtual ~IGameApp() = default;
};
