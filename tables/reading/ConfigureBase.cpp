/*
 * Create hands the table to the manager as a sink, and the manager's load and update callbacks
 * both end in the derived table's Parse, whose nonzero result means success. Random is separate
 * from loading and keeps its own draw count per table.
 */
#include "tables/reading/ConfigureBase.h"

#include <limits>

#include "diag/TraceHelper.h"
#include "platform/Platform.h"
#include "tables/lint/CellLint.h"
#include "tables/reading/ConfigTable.h"
#include "tables/GuardianMessages.h"

namespace {

constexpr uint32_t kDrawsPerSeed = 10000;

}  // namespace

ConfigureBase::ConfigureBase(TableServices& services, IRandomSource& random)
    : m_services(&services), m_random(&random) {}

ConfigureBase::~ConfigureBase() = default;

bool ConfigureBase::OnLoad(ITableObject* table, ResScriptNode* script, const char* path) {
  const LintedFile file(path, table);
  return Parse(table, script, path) != 0;
}

bool ConfigureBase::OnUpdate(ITableObject* table, ResScriptNode* script, const char* path) {
  const LintedFile file(path, table);
  return Parse(table, script, path) != 0;
}

int32_t ConfigureBase::Parse(ITableObject*, ResScriptNode*, const char*) { return 1; }

int32_t ConfigureBase::Create(const char* path) {
  if (path == nullptr) {
    LogMessageConfig(Trace(), "%s", guardian_text::kCreateNullPath);
    return 0;
  }
  if (m_services->manager == nullptr) {
    LogMessageConfig(Trace(), "%s", guardian_text::kCreateNoManager);
    return 0;
  }
  // Silent, so a failure writes only the guardian message below and not the general one as well.
  if (LoadTableFile(*m_services, path, this, LoadReport::kSilent)) return 1;
  LogMessageConfig(Trace(), guardian_text::kCreateFailed, path);
  return 0;
}

int32_t ConfigureBase::Random(int32_t high, int32_t low) {
  if (++m_drawCounter > kDrawsPerSeed) {
    m_random->Reseed(platform::TickCount());
    m_drawCounter = 0;
  }
  const int32_t r = m_random->Next();
  // The difference is taken in 64 bits because high - low can overflow 32. With high 5 and low 2
  // the span is 3: a draw of 32767 gives an offset of 2.99, cut to 2, and the result is 4; a draw
  // of 0 gives 2.
  const float span = static_cast<float>(static_cast<int64_t>(high) - low);
  const double offset = r * static_cast<double>(span) / 32768.0;
  const double value = static_cast<double>(static_cast<int64_t>(offset)) + low;
  if (value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}
