// The display mode the game runs in: windowed on the desktop's mode, or full screen on an
// 800 x 600 mode with the window's client area covering the screen. The program's object is
// made on first use and puts the desktop's mode back at process exit when still in full screen.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

class ITraceHelper;

// The display-settings size this system uses (the ANSI record up to the panning fields).
constexpr WORD kDisplayModeRecordSize = 156;
static_assert(sizeof(DEVMODEA) == kDisplayModeRecordSize, "DEVMODE as used: 156 bytes");
static_assert(offsetof(DEVMODEA, dmFields) == 40 && offsetof(DEVMODEA, dmBitsPerPel) == 104 &&
                  offsetof(DEVMODEA, dmPelsWidth) == 108 &&
                  offsetof(DEVMODEA, dmPelsHeight) == 112 &&
                  offsetof(DEVMODEA, dmDisplayFrequency) == 120,
              "DEVMODE layout");

// The primary display's settings as the display mode reads and changes them.
class IDisplaySettings {
 public:
  // EnumDisplaySettings of the primary display: mode number index (or ENUM_CURRENT_SETTINGS)
  // into mode, whose dmSize the caller set. True while there is such a mode.
  virtual bool Enumerate(DWORD index, DEVMODEA* mode) = 0;
  // ChangeDisplaySettings with mode (the caller's) and flags; true on DISP_CHANGE_SUCCESSFUL.
  virtual bool Change(DEVMODEA* mode, DWORD flags) = 0;

 protected:
  ~IDisplaySettings() = default;
};

// The Win32 display settings; lives for the process.
IDisplaySettings& Win32DisplaySettings();

class CDisplayMode {
 public:
  // The program's object: Win32 display settings, traced through the launch's wrapper.
  static CDisplayMode& Instance();

  // Reads the desktop's mode from settings; both stay the caller's and outlive the object.
  CDisplayMode(IDisplaySettings& settings, ITraceHelper* trace);
  // Puts the desktop's mode back when still in full screen.
  ~CDisplayMode();
  CDisplayMode(const CDisplayMode&) = delete;
  CDisplayMode& operator=(const CDisplayMode&) = delete;

  // 1 while the game runs in full screen, else 0. Read by the chat-window manager at start and
  // by the full-screen command.
  int32_t IsFullScreen() const { return m_Windowed == 0 ? 1 : 0; }
  // Called by the full-screen command: windowed → SwitchTo and the client area moved onto the
  // screen's origin; full screen → the desktop's mode back and the window centred. A failed
  // switch changes nothing. Returns the windowed flag afterwards (1 windowed, 0 full screen).
  int32_t Toggle(HWND window, int32_t width, int32_t height, int32_t bitsPerPixel,
                 int32_t fallbackFrequency);
  // Switches to the best width x height x bitsPerPixel mode whose frequency does not exceed the
  // desktop's (fallbackFrequency when the desktop reports 0). 1 when the display was switched.
  int32_t SwitchTo(int32_t width, int32_t height, int32_t bitsPerPixel,
                   int32_t fallbackFrequency);

  // The desktop's mode as read at construction.
  const DEVMODEA& DesktopMode() const { return m_DesktopMode; }

 private:
  bool FindBestMode(int32_t width, int32_t height, int32_t bitsPerPixel, DWORD limit,
                    DEVMODEA* best);
  bool RestoreDesktop();

  IDisplaySettings& m_Settings;
  ITraceHelper* m_Trace;
  DEVMODEA m_DesktopMode;
  int32_t m_Windowed = 1;  // 1 while the desktop's mode is in force
};
