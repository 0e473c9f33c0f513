/*
 * Turns a failed Create into debugger output, message boxes or a kept text, as the row's family
 * says. Texts raised by a step enter through ReportRaised and other exceptions through
 * ReportCatchAll; a kCatchAllBox row is passed from the first to the second. The last error comes
 * in as an argument, since the reporting calls may change the thread's own.
 */
#include "host/ModuleReport.h"

#include <cstring>

namespace {

const char kLineBreak[] = "\r\n";
const char kUnknownError[] = "Unknown Error!";

const char* RaisedText(const ModuleTexts& texts, FailureStep step) {
  switch (step) {
    case FailureStep::kLoad: return texts.loadFailure;
    case FailureStep::kExport: return texts.exportMissing;
    case FailureStep::kFactory: return texts.factoryFailed;
  }
  return nullptr;
}

void DebugLine(const char* text) {
  OutputDebugStringA(text);
  OutputDebugStringA(kLineBreak);
}

// The system's own words for the error code, in a box with caption and the information icon.
void ShowLastErrorBox(DWORD lastError, const char* caption) {
  char* message = nullptr;
  // With ALLOCATE_BUFFER the system stores the address of its own buffer in message, hence the
  // cast and the LocalFree. When no text is found, message stays null and the box is empty.
  FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, lastError, 0, reinterpret_cast<char*>(&message), 0, nullptr);
  MessageBoxA(nullptr, message != nullptr ? message : "", caption, MB_OK | MB_ICONINFORMATION);
  if (message != nullptr) LocalFree(message);
}

}  // namespace

void KeepErrorText(char* errorText, const char* text) {
  if (errorText == nullptr) return;
  // strncpy writes no terminator when text has 127 characters or more, so the next line sets it.
  std::strncpy(errorText, text, kModuleErrorTextSize - 1);
  errorText[kModuleErrorTextSize - 1] = '\0';
}

void ReportRaised(const ModuleRow& row, FailureStep step, DWORD lastError, char* errorText) {
  const char* text = RaisedText(row.texts, step);
  // Comes before the null test, so a step without a text is still reported.
  if (row.family == ReportFamily::kCatchAllBox) {
    ReportCatchAll(row, lastError, errorText);
    return;
  }
  if (text == nullptr) return;
  switch (row.family) {
    case ReportFamily::kDebugOutput:
      DebugLine(text);
      break;
    case ReportFamily::kErrorText:
      KeepErrorText(errorText, text);
      break;
    case ReportFamily::kMessageBox:
      DebugLine(text);
      MessageBoxA(nullptr, text, row.texts.firstCaption, MB_OK);
      break;
    case ReportFamily::kSilent:
      OutputDebugStringA(text);
      break;
    case ReportFamily::kLoadOnly:
      // Terrain's export text already ends in its own line break.
      if (step == FailureStep::kLoad) DebugLine(text);
      else OutputDebugStringA(text);
      break;
    case ReportFamily::kCatchAllBox:
      break;
  }
}

void ReportCatchAll(const ModuleRow& row, DWORD lastError, char* errorText) {
  switch (row.family) {
    case ReportFamily::kDebugOutput:
      OutputDebugStringA(row.texts.catchAll);
      if (row.texts.catchAllLineBreak) OutputDebugStringA(kLineBreak);
      break;
    case ReportFamily::kErrorText:
      KeepErrorText(errorText, kUnknownError);
      break;
    case ReportFamily::kMessageBox:
    case ReportFamily::kCatchAllBox:
      OutputDebugStringA(row.texts.catchAll);
      ShowLastErrorBox(lastError, row.texts.secondCaption);
      break;
    case ReportFamily::kSilent:
    case ReportFamily::kLoadOnly:
      break;
  }
}
