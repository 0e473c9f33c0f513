#include "host/LiveData.h"

#include <windows.h>

#include <algorithm>

#include "diag/TraceHelper.h"
#include "sdk/IParley.h"
#include "tables/CConfigCollection.h"
#include "tables/live/LiveReload.h"

namespace {

// The chat client's kind of a system line.
constexpr int32_t kSystemNoticeKind = 2;

// The folders of the files the collection loads ("Data\Scp", "Data\Scp\WorkSkillScp",
// "Data\Update"), each once whatever the letter case of its paths, in order of first use.
std::vector<std::string> CollectionFolders(const CConfigCollection& collection) {
  std::vector<std::string> folders;
  for (const TableServices::Registration& registration : collection.Registrations()) {
    const std::string path = registration.path;
    const size_t slash = path.find_last_of('\\');
    if (slash == std::string::npos) continue;
    const std::string folder = path.substr(0, slash);
    bool known = false;
    for (const std::string& seen : folders) known = known || lstrcmpiA(seen.c_str(), folder.c_str()) == 0;
    if (!known) folders.push_back(folder);
  }
  return folders;
}

}  // namespace

CLiveData::CLiveData() = default;

// At exit the tables' manager may be gone: only the thread is ended.
CLiveData::~CLiveData() { m_watcher.Stop(); }

bool CLiveData::Enabled(const char* iniPath) {
  return GetPrivateProfileIntA("Option", "LiveData", 0, iniPath) != 0;
}

bool CLiveData::Start(CConfigCollection& collection, ITablekeepManager& manager,
                      ITraceHelper* trace, IParley* chat) {
  if (Watching()) return true;
  m_trace = trace;
  m_chat = chat;
  if (!m_watcher.Start(CollectionFolders(collection), m_marks)) {
    LogMessage(m_trace, "%s", "LiveData: no data folder could be watched; live data is off");
    return false;
  }
  m_reload = std::make_unique<CLiveReload>(collection, manager);
  std::string folders;
  for (const std::string& folder : m_watcher.Folders()) {
    folders += (folders.empty() ? "" : ", ") + folder;
  }
  LogMessage(m_trace, "LiveData: watching %s", folders.c_str());
  return true;
}

void CLiveData::BetweenFrames() {
  if (m_reload == nullptr) return;
  if (!m_held.empty() && GetTickCount() - m_lastRetry >= kRetryMs) {
    m_lastRetry = GetTickCount();
    ReloadTheLetGo();
  }
  if (!m_marks.Any()) return;  // the usual pass: nothing more to ask of the system
  for (const std::string& path : m_marks.TakeSettled(GetTickCount(), kSettleMs)) {
    if (m_reload->RegisteredPath(path) == nullptr) continue;  // a file the collection does not load
    if (!m_stamps.ChangedSinceLastLook(path)) continue;     // a late notice of a save taken
    ReloadAndSay(path);
  }
}

void CLiveData::ReloadAndSay(const std::string& path) {
  const ReloadReport report = m_reload->Reload(path);
  const std::string registered = m_reload->RegisteredPath(path);
  m_held.erase(std::remove(m_held.begin(), m_held.end(), registered), m_held.end());
  if (report.outcome == ReloadOutcome::kUnreadable && HeldByAnotherProgram(registered)) {
    m_stamps.Forget(path);  // how it stands once it is let go is what counts
    m_held.push_back(registered);
    m_lastRetry = GetTickCount();
  }
  Say(report);
}

void CLiveData::ReloadTheLetGo() {
  const std::vector<std::string> held = m_held;
  for (const std::string& path : held) {
    if (HeldByAnotherProgram(path)) continue;
    m_stamps.ChangedSinceLastLook(path);  // the stand of the content now read
    ReloadAndSay(path);
  }
}

bool CLiveData::HeldByAnotherProgram(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return false;
  }
  const DWORD error = GetLastError();
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

void CLiveData::Say(const ReloadReport& report) {
  for (const std::string& line : CLiveReload::TraceLines(report)) {
    LogMessage(m_trace, "%s", line.c_str());
  }
  ShowOutcomes(report);
}

void CLiveData::ShowOutcomes(const ReloadReport& report) {
  if (m_chat == nullptr) return;
  m_chat->ShowNotice(kSystemNoticeKind, CLiveReload::OutcomeLine(report).c_str());
  for (const ReloadReport& again : report.readAgain) ShowOutcomes(again);
}

void CLiveData::Stop() {
  m_watcher.Stop();
  if (m_reload != nullptr) m_reload->Detach();
  m_reload.reset();
}

CLiveData& TheLiveData() {
  static CLiveData liveData;
  return liveData;
}
