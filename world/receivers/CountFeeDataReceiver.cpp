#include "world/receivers/CountFeeDataReceiver.h"

#include <cstring>

#include "diag/TraceHelper.h"
#include "sdk/Colour565.h"
#include "world/WorldServices.h"
#include "world/receivers/BodyReader.h"

namespace {

// A 5-6-5 colour widened to 24 bits the way the notice expects it.
constexpr uint32_t Widen565(uint32_t v) {
  return ((v << 5) & 0x7FC00) | ((v << 8) & 0xF80000) | (((v << 3) | (v & 7)) & 0x3FF);
}

static_assert(Widen565(MakeColour565(255, 210, 44)) == CCountFeeDataReceiver::kNoticeColour,
              "notice colour");

}  // namespace

int32_t CCountFeeDataReceiver::OnReceived(const void* buffer, uint32_t length) {
  if (buffer == nullptr || length < kMinLength) {
    LogMessageColored(m_Services.Trace(), kWorldTraceColour,
                      "Error : CCountFeeDataReceiver::OnReceived() : buffer size error!");
    return 0;
  }
  // The field need not end with its NUL: a copy with one of its own keeps every read inside
  // the body.
  char text[kTextSize + 1];
  std::memcpy(text, body::At(buffer, kTextOffset), kTextSize);
  text[kTextSize] = '\0';
  m_Services.ShowPlayTimeNotice(text, kNoticeColour);
  return 1;
}
