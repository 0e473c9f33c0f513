#include "shell/SkinRegion.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "shell/SkinBitmap.h"
#include "shell/SkinRuns.h"

namespace {

constexpr size_t kRectGrowth = 100;  // the rectangle buffer grows by this many
constexpr size_t kRectBatch = 2000;  // rectangles per region joined into the result

// Collects row runs as rectangles and joins them, a batch at a time, into one region.
class RegionBuilder {
 public:
  RegionBuilder() { m_Rects.reserve(kRectGrowth); }

  void Add(LONG left, LONG top, LONG right, LONG bottom) {
    if (m_Rects.size() == m_Rects.capacity()) m_Rects.reserve(m_Rects.capacity() + kRectGrowth);
    m_Rects.push_back(RECT{left, top, right, bottom});
    if (m_Rects.size() == kRectBatch) Flush();
  }

  // The joined region (the last batch included); the caller owns it.
  HRGN Finish() {
    Flush();
    return m_Result;
  }

 private:
  void Flush() {
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + m_Rects.size() * sizeof(RECT));
    auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
    header->dwSize = sizeof(RGNDATAHEADER);
    header->iType = RDH_RECTANGLES;
    header->nCount = static_cast<DWORD>(m_Rects.size());
    header->nRgnSize = static_cast<DWORD>(m_Rects.size() * sizeof(RECT));
    SetRectEmpty(&header->rcBound);
    for (const RECT& rect : m_Rects) UnionRect(&header->rcBound, &header->rcBound, &rect);
    std::copy(m_Rects.begin(), m_Rects.end(),
              reinterpret_cast<RECT*>(data.data() + sizeof(RGNDATAHEADER)));
    m_Rects.clear();

    HRGN batch = ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                                 reinterpret_cast<const RGNDATA*>(data.data()));
    if (batch == nullptr) return;
    if (m_Result == nullptr) {
      m_Result = batch;
      return;
    }
    CombineRgn(m_Result, m_Result, batch, RGN_OR);
    DeleteObject(batch);
  }

  std::vector<RECT> m_Rects;
  HRGN m_Result = nullptr;
};

// Adds the runs of one row of pixels that are not transparent.
void AddRowRuns(const uint32_t* row, LONG width, LONG y, const skin::KeyRange& range,
                RegionBuilder& builder) {
  skin::ForEachOpaqueRun(row, width, range,
                         [&](int32_t left, int32_t right) { builder.Add(left, y, right, y + 1); });
}

// A top-down 32-bit copy of bitmap in a DIB section of its own, selected into dc; *bits points
// at its pixels. Null when the section cannot be made.
HBITMAP CopyToDibSection(HDC dc, HBITMAP bitmap, const BITMAP& size, uint32_t** bits) {
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) return nullptr;
  void* pixels = nullptr;
  HBITMAP section = CreateTopDownSection(dc, size.bmWidth, size.bmHeight, &pixels);
  if (section != nullptr) {
    SelectObject(dc, section);
    HGDIOBJ previous = SelectObject(source, bitmap);
    BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    GdiFlush();
    *bits = static_cast<uint32_t*>(pixels);
  }
  DeleteDC(source);
  return section;
}

}  // namespace

HRGN CreateRegionFromBitmap(HBITMAP bitmap, COLORREF key, COLORREF tolerance) {
  BITMAP size{};
  if (bitmap == nullptr || GetObjectA(bitmap, sizeof size, &size) == 0) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return nullptr;
  HGDIOBJ original = GetCurrentObject(dc, OBJ_BITMAP);
  uint32_t* bits = nullptr;
  HBITMAP section = CopyToDibSection(dc, bitmap, size, &bits);
  HRGN region = nullptr;
  if (section != nullptr) {
    const skin::KeyRange range(key, tolerance);
    RegionBuilder builder;
    for (LONG y = 0; y < size.bmHeight; ++y)
      AddRowRuns(bits + static_cast<size_t>(y) * size.bmWidth, size.bmWidth, y, range, builder);
    region = builder.Finish();
    SelectObject(dc, original);
    DeleteObject(section);
  }
  DeleteDC(dc);
  return region;
}

void SetWindowOutline(HWND window, HRGN region) {
  if (region == nullptr) return;
  SetWindowRgn(window, region, TRUE);
  HDC dc = GetWindowDC(window);
  SelectClipRgn(dc, region);
  ReleaseDC(window, dc);
}
