/*
 * Lists a process's top-level windows by comparing each window's owning process id, and builds the
 * other searches on that list. Dialogs are told apart by the class #32770, and the main window by
 * having no owner. The two waits poll these searches until something turns up or the time is over.
 * Reading a box walks its child controls once and sorts them by class.
 */
#include "tests/support/Dialogs.h"

#include <utility>

namespace testsupport {
namespace {

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param) {
  // EnumWindows passes one value through, so the pair carries both the id sought and the list
  // being filled.
  auto* search = reinterpret_cast<std::pair<DWORD, std::vector<HWND>>*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->first) search->second.push_back(window);
  return TRUE;
}

// The visible top-level windows of the process: the dialogs (#32770) or all the others.
std::vector<HWND> VisibleTopLevel(DWORD processId, bool dialogs) {
  std::vector<HWND> found;
  for (HWND window : TopLevelWindows(processId))
    if (IsWindowVisible(window) && (WindowClass(window) == "#32770") == dialogs)
      found.push_back(window);
  return found;
}

BOOL CALLBACK ReadChild(HWND child, LPARAM param) {
  auto* view = reinterpret_cast<MessageBoxView*>(param);
  const std::string cls = WindowClass(child);
  const std::string text = WindowText(child);
  if (cls == "Button") {
    view->buttons.push_back(text);
  } else if (cls == "Static" && !text.empty() && view->text.empty()) {
    view->text = text;
  }
  return TRUE;
}

}  // namespace

std::string WindowText(HWND window) {
  char buffer[4096];
  // Failure and an empty title both give 0 and so an empty string; longer text is cut to 4095
  // bytes.
  const int n = GetWindowTextA(window, buffer, sizeof buffer);
  return std::string(buffer, n > 0 ? n : 0);
}

std::string WindowClass(HWND window) {
  char buffer[256];
  const int n = GetClassNameA(window, buffer, sizeof buffer);
  return std::string(buffer, n > 0 ? n : 0);
}

std::vector<HWND> TopLevelWindows(DWORD processId) {
  std::pair<DWORD, std::vector<HWND>> search{processId, {}};
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

HWND FindWindowTitled(DWORD processId, const std::string& title) {
  for (HWND window : TopLevelWindows(processId))
    if (WindowText(window) == title) return window;
  return nullptr;
}

std::vector<HWND> FindDialogs(DWORD processId) { return VisibleTopLevel(processId, true); }

MessageBoxView ReadMessageBox(HWND dialog) {
  MessageBoxView view;
  view.window = dialog;
  view.caption = WindowText(dialog);
  EnumChildWindows(dialog, ReadChild, reinterpret_cast<LPARAM>(&view));
  return view;
}

MessageBoxView WaitForMessageBox(DWORD processId, DWORD timeoutMs) {
  // The unsigned difference survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 0x20, or
  // 32 ms. The loop looks once even when timeoutMs is 0.
  const DWORD start = GetTickCount();
  do {
    std::vector<HWND> dialogs = FindDialogs(processId);
    if (!dialogs.empty()) {
      Sleep(100);  // let the box finish laying out its text
      return ReadMessageBox(dialogs.front());
    }
    Sleep(50);
  } while (GetTickCount() - start < timeoutMs);
  return MessageBoxView{};
}

void PressButton(HWND dialog, int commandId) {
  // Posted rather than sent, so the caller does not wait while the dialog handles the click, even
  // if that opens another modal box.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(commandId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, commandId)));
}

HWND WaitForMainWindow(DWORD processId, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  do {
    // The main window owns the game's other top-level windows (the independent chat window).
    for (HWND window : VisibleTopLevel(processId, false))
      if (GetWindow(window, GW_OWNER) == nullptr) return window;
    Sleep(50);
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}

}  // namespace testsupport
