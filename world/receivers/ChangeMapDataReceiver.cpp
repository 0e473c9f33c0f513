/*
 * Loads the map a server message names and reports the outcome: the load time goes to the trace, a
 * failure to a warning box.
 */
#include "world/receivers/ChangeMapDataReceiver.h"

#include <cstdio>

#include "diag/TraceHelper.h"
#include "world/WorldServices.h"
#include "world/receivers/BodyReader.h"

int32_t CChangeMapDataReceiver::OnReceived(const void* buffer, uint32_t length) {
  if (buffer == nullptr || length < kMinLength) {
    LogMessageColored(m_Services.Trace(), kWorldTraceColour,
                      "Error : CChangeMapDataReceiver::OnReceived() : buffer size error!");
    return 0;
  }
  // Any other kind is answered 1, with its remaining fields unread.
  if (body::U32(buffer, 0) != kChangeKindLoad) return 1;
  const int32_t mapId = body::I32(buffer, 4);
  const int32_t x = body::I32(buffer, 8);
  const int32_t y = body::I32(buffer, 12);
  const uint32_t started = m_Services.TickCount();
  if (m_Services.LoadMap(mapId, x, y) == 0) {
    char text[100];
    std::snprintf(text, sizeof text, "地图载入失败:MapID = %d, x = %d, y = %d", mapId, x, y);
    m_Services.ShowWarning(text, "载入地图失败");
    return 0;
  }
  // The unsigned difference survives a wrap of the counter: from 0xFFFFFFF0 to 0x10 is 32.
  LogMessage(m_Services.Trace(), "载入地图耗时 %d",
             static_cast<int>(m_Services.TickCount() - started));
  return 1;
}
