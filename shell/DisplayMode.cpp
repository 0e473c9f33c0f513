/*
 * Switches the display between the desktop's mode, recorded at construction, and a full-screen
 * mode picked from the enumerated list. Toggle drives it: going full screen runs SwitchTo, which
 * has FindBestMode choose a record and then applies it, and going back runs RestoreDesktop. In
 * both directions the display changes first, and the window and m_Windowed follow only on success.
 * Only Toggle moves that flag, and the destructor reads it to decide whether to restore the
 * desktop.
 */
#include "shell/DisplayMode.h"

#include "diag/TraceHelper.h"
#include "shell/ShellState.h"

namespace {

class CWin32DisplaySettings final : public IDisplaySettings {
 public:
  bool Enumerate(DWORD index, DEVMODEA* mode) override {
    return EnumDisplaySettingsA(nullptr, index, mode) != FALSE;
  }
  bool Change(DEVMODEA* mode, DWORD flags) override {
    // Any other result, such as a mode that needs a restart, counts as failure.
    return ChangeDisplaySettingsA(mode, flags) == DISP_CHANGE_SUCCESSFUL;
  }
};

DEVMODEA EmptyModeRecord() {
  DEVMODEA mode{};
  mode.dmSize = kDisplayModeRecordSize;
  return mode;
}

int32_t Frequency(const DEVMODEA& mode) { return static_cast<int32_t>(mode.dmDisplayFrequency); }

bool HasSize(const DEVMODEA& mode, int32_t width, int32_t height, int32_t bitsPerPixel) {
  return mode.dmPelsWidth == static_cast<DWORD>(width) &&
         mode.dmPelsHeight == static_cast<DWORD>(height) &&
         mode.dmBitsPerPel == static_cast<DWORD>(bitsPerPixel);
}

}  // namespace

IDisplaySettings& Win32DisplaySettings() {
  static CWin32DisplaySettings settings;
  return settings;
}

CDisplayMode& CDisplayMode::Instance() {
  // The settings object is built while the arguments are evaluated, so it is destroyed after the
  // mode, whose destructor may still call Change.
  static CDisplayMode mode(Win32DisplaySettings(), &LaunchTrace());
  return mode;
}

CDisplayMode::CDisplayMode(IDisplaySettings& settings, ITraceHelper* trace)
    : m_Settings(settings), m_Trace(trace), m_DesktopMode(EmptyModeRecord()) {
  m_DesktopMode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  m_Settings.Enumerate(ENUM_CURRENT_SETTINGS, &m_DesktopMode);
}

CDisplayMode::~CDisplayMode() {
  if (m_Windowed == 0) RestoreDesktop();
}

int32_t CDisplayMode::Toggle(HWND window, int32_t width, int32_t height, int32_t bitsPerPixel,
                             int32_t fallbackFrequency) {
  RECT frame{};
  if (m_Windowed != 0) {
    if (SwitchTo(width, height, bitsPerPixel, fallbackFrequency) == 0) return m_Windowed;
    // Read after the switch, since a mode change can move the window. With borders of 47 pixels at
    // the left and 43 at the top, the corner comes out as (-47, -43) wherever the window stands.
    GetWindowRect(window, &frame);
    // The window's corner in client coordinates: placing it there puts the client area's
    // corner on the screen's origin, with the frame off screen.
    POINT corner{frame.left, frame.top};
    ScreenToClient(window, &corner);
    SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_Windowed = 0;
  } else {
    if (!RestoreDesktop()) return m_Windowed;
    GetWindowRect(window, &frame);
    // The metrics already describe the restored desktop: on 1920 x 1080 an 894 x 678 window lands
    // at (513, 201).
    const int32_t x = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
    const int32_t y = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    m_Windowed = 1;
  }
  return m_Windowed;
}

int32_t CDisplayMode::SwitchTo(int32_t width, int32_t height, int32_t bitsPerPixel,
                               int32_t fallbackFrequency) {
  const DWORD desktopFrequency = m_DesktopMode.dmDisplayFrequency;
  const DWORD limit =
      desktopFrequency != 0 ? desktopFrequency : static_cast<DWORD>(fallbackFrequency);
  LogMessage(m_Trace, "OriginFreq = %d", Frequency(m_DesktopMode));
  DEVMODEA best = EmptyModeRecord();
  if (!FindBestMode(width, height, bitsPerPixel, limit, &best)) return 0;
  // A mode reporting 0 passes any limit, so the caller's frequency is asked for instead.
  if (best.dmDisplayFrequency == 0) best.dmDisplayFrequency = static_cast<DWORD>(fallbackFrequency);
  best.dmDisplayOrientation = 0;
  // ChangeDisplaySettings heeds only the members flagged in dmFields, so the orientation would
  // otherwise be ignored.
  best.dmFields |= DM_DISPLAYORIENTATION;
  const bool switched = m_Settings.Change(&best, CDS_FULLSCREEN);
  LogMessage(m_Trace, "DEVMODE = %d*%d*%d %d", static_cast<int32_t>(best.dmPelsWidth),
             static_cast<int32_t>(best.dmPelsHeight), static_cast<int32_t>(best.dmBitsPerPel),
             Frequency(best));
  return switched ? 1 : 0;
}

// Every mode of the wanted size is traced; among those within the limit the highest frequency
// wins, and of equal frequencies the later mode.
bool CDisplayMode::FindBestMode(int32_t width, int32_t height, int32_t bitsPerPixel, DWORD limit,
                                DEVMODEA* best) {
  bool found = false;
  DEVMODEA mode = EmptyModeRecord();
  for (DWORD index = 0; m_Settings.Enumerate(index, &mode); ++index) {
    if (HasSize(mode, width, height, bitsPerPixel)) {
      LogMessage(m_Trace, "%d*%d*%d %d", width, height, bitsPerPixel, Frequency(mode));
      if (mode.dmDisplayFrequency <= limit) {
        LogMessage(m_Trace, "TestMode Ok! %d*%d*%d %d", width, height, bitsPerPixel,
                   Frequency(mode));
        // With a limit of 75, modes of 60, 75 and 85 leave the 75 one. The !found test takes the
        // first match without comparing it to a record not yet filled.
        if (!found || mode.dmDisplayFrequency >= best->dmDisplayFrequency) *best = mode;
        found = true;
      }
    }
    // A fresh record sets dmSize again and clears the last mode's values before the next call.
    mode = EmptyModeRecord();
  }
  return found;
}

bool CDisplayMode::RestoreDesktop() { return m_Settings.Change(&m_DesktopMode, CDS_FULLSCREEN); }
