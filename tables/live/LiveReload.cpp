/*
 * Runs one file's update through the manager and turns what the gate saw into a report and its
 * text lines. Reload finds the file, clears the gate's verdict, calls Update, during which the
 * manager calls the gate, and then picks the outcome from Update's result and the verdict.
 * TraceLines and OutcomeLine work from the report alone.
 */
#include "tables/live/LiveReload.h"

#include <chrono>
#include <cstdio>


namespace {

std::string WithBackslashes(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// format takes the path, then the time in milliseconds.
std::string Timed(const char* format, const char* path, double milliseconds) {
  // snprintf cuts a longer line to 1023 characters.
  char line[1024];
  std::snprintf(line, sizeof line, format, path, milliseconds);
  return line;
}

// format takes the path, a count, then the time in milliseconds.
std::string CountedTimed(const char* format, const char* path, int32_t count,
                         double milliseconds) {
  char line[1024];
  std::snprintf(line, sizeof line, format, path, count, milliseconds);
  return line;
}

}  // namespace

// m_files must be built before m_gate, which keeps a reference to it and walks it in Install; the
// members' declaration order ensures this.
CLiveReload::CLiveReload(CConfigCollection& collection, ITablekeepManager& manager)
    : m_manager(manager), m_files(collection), m_gate(collection, m_files, manager) {
  m_gate.Install();
}

void CLiveReload::Detach() { m_gate.Uninstall(); }

const char* CLiveReload::RegisteredPath(const std::string& changed) const {
  const LiveFile* file = m_files.Find(changed.c_str());
  return file != nullptr ? file->path : nullptr;
}

ReloadReport CLiveReload::Reload(const std::string& changed) {
  ReloadReport report;
  const LiveFile* file = m_files.Find(changed.c_str());
  if (file == nullptr) {
    report.path = WithBackslashes(changed);
    return report;
  }
  const char* path = file->path;
  report.path = path;
  const auto start = std::chrono::steady_clock::now();
  // An unreadable file never reaches the gate, so without this the verdict of an earlier update
  // would remain and be reported for this one.
  m_gate.Reset();
  const bool updated = m_manager.Update(path) != 0;
  report.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const CReloadGate::Verdict& verdict = m_gate.LastVerdict();
  if (updated) {
    report.outcome = ReloadOutcome::kReloaded;
    report.rows = verdict.rows;
    // The nested Reload overwrites the gate's verdict, which verdict refers to, so rows is copied
    // before it. Its time is not part of this report's milliseconds, taken above.
    if (file->readAgain != nullptr) report.readAgain.push_back(Reload(file->readAgain));
  } else if (!verdict.told) {
    report.outcome = ReloadOutcome::kUnreadable;
  } else if (!verdict.taken) {
    report.outcome = ReloadOutcome::kNotTaken;
    report.findings = verdict.findings;
  } else {
    // Update answered zero although the gate let the notification through, so the refusal came
    // from behind the gate.
    report.outcome = verdict.loadsOnce ? ReloadOutcome::kLoadsOnce : ReloadOutcome::kRefused;
  }
  return report;
}

std::string CLiveReload::OutcomeLine(const ReloadReport& report) {
  const char* path = report.path.c_str();
  const double ms = report.milliseconds;
  switch (report.outcome) {
    case ReloadOutcome::kReloaded:
      return CountedTimed("LiveData: %s reloaded with %d rows (%.1f ms)", path, report.rows, ms);
    case ReloadOutcome::kLoadsOnce:
      return Timed("LiveData: %s refused by the table, which loads once (%.1f ms)", path, ms);
    case ReloadOutcome::kRefused:
      return Timed("LiveData: %s refused by the table (%.1f ms)", path, ms);
    case ReloadOutcome::kNotTaken:
      return CountedTimed("LiveData: %s not taken: %d findings (%.1f ms)", path,
                          static_cast<int32_t>(report.findings.size()), ms);
    case ReloadOutcome::kUnreadable:
      return Timed("LiveData: %s not taken: the file could not be read (%.1f ms)", path, ms);
    case ReloadOutcome::kNotACollectionFile:
      // No update ran, so the line is empty and TraceLines leaves it out.
      break;
  }
  return std::string();
}

std::vector<std::string> CLiveReload::TraceLines(const ReloadReport& report) {
  std::vector<std::string> lines;
  for (const std::string& finding : report.findings) lines.push_back("LiveData: " + finding);
  const std::string outcome = OutcomeLine(report);
  if (!outcome.empty()) lines.push_back(outcome);
  for (const ReloadReport& again : report.readAgain) {
    const std::vector<std::string> more = TraceLines(again);
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}
