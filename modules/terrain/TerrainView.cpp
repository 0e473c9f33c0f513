/*
 * Draws a tiled map on a canvas: ground, overlay, then the mini-map or world map with the map's
 * name below. The constructor loads the images up front through CEaselAccess, which gets its
 * bitmap and canvas factories from Easel.dll; an image that fails to load stays null, and drawing
 * falls back to plain fills. CenterOn moves m_View, a rectangle in map pixels that decides which
 * tiles are drawn and where the markers sit. ScreenToMap uses the same rectangle to find the tile
 * under a point, and TestPosition tells whether that tile is open.
 */
#include "modules/terrain/TerrainView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "modules/common/StandIn.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"

namespace {

constexpr int32_t kCopyKeyed = 4;
constexpr int32_t kFillPlain = 0;
constexpr int32_t kOpaque = 255;
constexpr Colour565 kMiniMapBorder = MakeColour565(200, 176, 96);
constexpr Colour565 kViewMarker = MakeColour565(255, 255, 255);
constexpr Colour565 kPlayerMarker = MakeColour565(255, 220, 40);
constexpr Colour565 kMapNameColour = MakeColour565(255, 240, 200);

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::vector<uint8_t> content;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return content;
  uint8_t block[4096];
  size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0)
    content.insert(content.end(), block, block + got);
  std::fclose(file);
  return content;
}

// Rounds down for a positive divisor, where plain division rounds towards zero and would put
// pixels -31 to -1 into tile 0. With a divisor of 32, -1 gives -((1 + 31) / 32) = -1 and -33 gives
// -(64 / 32) = -2.
int32_t FloorDiv(int32_t value, int32_t divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// The outline of rect, one pixel wide, clipped to clip.
void Outline(ICanvas* canvas, const RECT& rect, const RECT& clip, Colour565 colour) {
  const RECT edges[] = {{rect.left, rect.top, rect.right, rect.top + 1},
                        {rect.left, rect.bottom - 1, rect.right, rect.bottom},
                        {rect.left, rect.top, rect.left + 1, rect.bottom},
                        {rect.right - 1, rect.top, rect.right, rect.bottom}};
  // Each edge is clipped on its own, so a side outside clip disappears instead of being drawn
  // along clip's border.
  for (const RECT& edge : edges) {
    RECT clipped{};
    if (IntersectRect(&clipped, &edge, &clip)) canvas->FillRect(&clipped, colour, kFillPlain, kOpaque);
  }
}

// How far off its map a view may go when it holds the whole map: far beyond any map, and near
// enough that sums of its edges stay inside 32 bits.
constexpr int64_t kFarOff = int64_t{1} << 28;

// Where a view of span starts to have centre in its middle: on a map of mapSpan larger than the
// view, inside the map. In 64 bits: the centre comes from the server and may lie near either
// end of the 32-bit range.
int32_t ViewStart(int32_t centre, int32_t span, int32_t mapSpan) {
  const int64_t start = int64_t{centre} - span / 2;
  // With a span of 800 on a map of 3200, centre 100 starts at -300 and is clamped to 0; centre
  // 3100 starts at 2700 and is clamped to 2400.
  if (mapSpan > span) return static_cast<int32_t>(std::clamp<int64_t>(start, 0, int64_t{mapSpan} - span));
  return static_cast<int32_t>(std::clamp<int64_t>(start, -kFarOff, kFarOff));
}

}  // namespace

HMODULE CEaselAccess::Module() {
  // m_Tried remembers a failure too, so a missing library is looked for once, not once per bitmap.
  if (!m_Tried) {
    m_Tried = true;
    m_Module = LoadLibraryA("Easel.dll");
  }
  return m_Module;
}

CEaselAccess::~CEaselAccess() {
  if (m_Module != nullptr) FreeLibrary(m_Module);
}

IBitmap* CEaselAccess::LoadBitmap(const std::string& path) { return DecodeBitmap(ReadFile(path)); }

// The caller owns the bitmap returned and must release it. A missing file reaches this as an empty
// vector from ReadFile and gives null, as does an image that can't be decoded.
IBitmap* CEaselAccess::DecodeBitmap(const std::vector<uint8_t>& image) {
  if (Module() == nullptr) return nullptr;
  auto create = reinterpret_cast<CreateIBitmapFn>(
      reinterpret_cast<void*>(GetProcAddress(m_Module, "CreateIBitmap")));
  if (create == nullptr) return nullptr;
  IBitmap* bitmap = nullptr;
  if (image.empty() || create(1, &bitmap, 0) == 0 || bitmap == nullptr) return nullptr;
  if (bitmap->LoadFromFileImage(image.data(), static_cast<uint32_t>(image.size())) == 0) {
    bitmap->Release();
    return nullptr;
  }
  return bitmap;
}

bool CEaselAccess::MakeSurface(int32_t width, int32_t height, IBitmap** bitmap,
                               ICanvas** canvas) {
  *bitmap = nullptr;
  *canvas = nullptr;
  if (Module() == nullptr) return false;
  auto createBitmap = reinterpret_cast<CreateIBitmapFn>(
      reinterpret_cast<void*>(GetProcAddress(m_Module, "CreateIBitmap")));
  auto createCanvas = reinterpret_cast<CreateICanvasFn>(
      reinterpret_cast<void*>(GetProcAddress(m_Module, "CreateICanvas")));
  if (createBitmap == nullptr || createCanvas == nullptr) return false;
  if (createBitmap(1, bitmap, 0) == 0 || *bitmap == nullptr) return false;
  if (createCanvas(1, canvas, nullptr) == 0 || *canvas == nullptr) {
    (*bitmap)->Release();
    *bitmap = nullptr;
    return false;
  }
  (*bitmap)->SetSize(width, height);
  (*canvas)->AttachSurface(*bitmap);
  return true;
}

// m_View is copied from m_Setup, so m_Setup must be declared before it in the class: members are
// initialised in the order of their declaration.
CTerrainView::CTerrainView(TerrainSetup setup) : m_Setup(std::move(setup)), m_View(m_Setup.view) {
  for (int32_t& state : m_Layers) state = kLayerHidden;
  m_Layers[kLayerOverlay] = kLayerShown;
  m_Layers[kLayerMiniMap] = kLayerShown;
  if (m_Setup.map.width == 0) return;  // an empty view has nothing to draw
  LoadTiles();
  BuildMiniMap();
  if (!m_Setup.worldMapImage.empty()) m_WorldMap = m_Easel.DecodeBitmap(m_Setup.worldMapImage);
}

CTerrainView::~CTerrainView() {
  // The bitmaps go while m_Easel still keeps Easel.dll loaded: members are destroyed after this
  // body, and releasing a bitmap runs that library's code.
  for (IBitmap* tile : m_Tiles)
    if (tile != nullptr) tile->Release();
  if (m_MiniMap != nullptr) m_MiniMap->Release();
  if (m_MiniMapPart != nullptr) m_MiniMapPart->Release();
  if (m_WorldMap != nullptr) m_WorldMap->Release();
}

void CTerrainView::Release() {
  standin::Record("release Terrain");
  delete this;
}

void CTerrainView::LoadTiles() {
  // Each kind gets an entry, null where there is no image, so that a layer's kind index is also
  // the index into m_Tiles.
  for (const TileKind& kind : m_Setup.map.kinds)
    m_Tiles.push_back(kind.image.empty() ? nullptr
                                         : m_Easel.LoadBitmap(m_Setup.gridFolder + "/" + kind.image));
}

// The mini-map image, or one painted from the ground layer's colours where it is missing.
void CTerrainView::BuildMiniMap() {
  ICanvas* painter = nullptr;
  // Only the bitmap is kept, so its canvas is detached and released at once. The 1 x 1 size is
  // provisional: DrawMiniMap sets the box's size before each use.
  if (m_Easel.MakeSurface(1, 1, &m_MiniMapPart, &painter)) {
    painter->AttachSurface(nullptr);
    painter->Release();
  }
  m_MiniMap = m_Easel.LoadBitmap(m_Setup.miniMapPath);
  if (m_MiniMap != nullptr) return;
  const int32_t rate = std::max(1, m_Setup.miniMapRate);
  const int32_t width = std::max(1, MapWidth() / rate);
  const int32_t height = std::max(1, MapHeight() / rate);
  if (!m_Easel.MakeSurface(width, height, &m_MiniMap, &painter)) return;
  const MapLayers& map = m_Setup.map;
  for (uint32_t ty = 0; ty < map.height; ++ty) {
    for (uint32_t tx = 0; tx < map.width; ++tx) {
      // The extra pixel at the right and bottom closes gaps left by rounding. With 32-pixel tiles
      // at rate 10, tile 0 covers 0 up to 4 and tile 1 starts at 3, painting over the overlap; a
      // tile smaller than the rate still gets one pixel.
      const RECT cell{static_cast<LONG>(tx * map.tileWidth / rate),
                      static_cast<LONG>(ty * map.tileHeight / rate),
                      static_cast<LONG>((tx + 1) * map.tileWidth / rate + 1),
                      static_cast<LONG>((ty + 1) * map.tileHeight / rate + 1)};
      const uint8_t kind = map.ground[ty * map.width + tx];
      painter->FillRect(&cell, map.kinds[kind].colour, kFillPlain, kOpaque);
    }
  }
  painter->AttachSurface(nullptr);
  painter->Release();
}

// Keeps the view's size; where the map is larger than the view, the view stays on the map.
void CTerrainView::CenterOn(int32_t x, int32_t y) {
  const int32_t width = m_View.right - m_View.left;
  const int32_t height = m_View.bottom - m_View.top;
  const int32_t left = ViewStart(x, width, MapWidth());
  const int32_t top = ViewStart(y, height, MapHeight());
  m_View = RECT{left, top, left + width, top + height};
}

void CTerrainView::Draw(ICanvas* canvas, ITTFont*) {
  if (canvas == nullptr || m_Setup.map.width == 0) return;
  DrawLayer(canvas, m_Setup.map.ground, false);
  if (Shown(kLayerOverlay)) DrawLayer(canvas, m_Setup.map.overlay, true);
  if (Shown(kLayerMiniMap)) DrawMiniMap(canvas);
  if (Shown(kLayerWorldMap)) DrawWorldMap(canvas);
  if (Shown(kLayerMiniMap) || Shown(kLayerWorldMap)) DrawMapName(canvas);
}

void CTerrainView::DrawLayer(ICanvas* canvas, const std::vector<uint8_t>& layer, bool keyed) {
  const MapLayers& map = m_Setup.map;
  const int32_t tw = static_cast<int32_t>(map.tileWidth);
  const int32_t th = static_cast<int32_t>(map.tileHeight);
  // Visits only tiles that touch the view. With 32-pixel tiles and a view from 40 to 840, firstX
  // is 40 / 32 = 1 and lastX is 839 / 32 = 26; right is exclusive, hence the - 1. Tile 1 is then
  // drawn at 32 - 40 = -8. A view wholly off the map leaves first above last, and nothing is
  // drawn.
  const int32_t firstX = std::max(0, FloorDiv(m_View.left, tw));
  const int32_t firstY = std::max(0, FloorDiv(m_View.top, th));
  const int32_t lastX = std::min(static_cast<int32_t>(map.width) - 1, FloorDiv(m_View.right - 1, tw));
  const int32_t lastY = std::min(static_cast<int32_t>(map.height) - 1, FloorDiv(m_View.bottom - 1, th));
  for (int32_t ty = firstY; ty <= lastY; ++ty) {
    for (int32_t tx = firstX; tx <= lastX; ++tx) {
      const uint8_t kind = layer[static_cast<size_t>(ty) * map.width + tx];
      if (kind == kNoTile) continue;
      DrawTile(canvas, kind, tx * tw - m_View.left, ty * th - m_View.top, keyed);
    }
  }
}

void CTerrainView::DrawTile(ICanvas* canvas, uint8_t kind, int32_t x, int32_t y, bool keyed) {
  if (IBitmap* tile = m_Tiles[kind]) {
    canvas->BlitBitmap(x, y, tile, kCopyKeyed);
    return;
  }
  // An overlay tile without an image becomes a smaller block, so that the ground still shows
  // around it: a 32 x 32 tile has an inset of 8 and a block of 16 x 16.
  const int32_t inset = keyed ? static_cast<int32_t>(m_Setup.map.tileWidth) / 4 : 0;
  const RECT cell{x + inset, y + inset, x + static_cast<int32_t>(m_Setup.map.tileWidth) - inset,
                  y + static_cast<int32_t>(m_Setup.map.tileHeight) - inset};
  canvas->FillRect(&cell, m_Setup.map.kinds[kind].colour, kFillPlain, kOpaque);
}

// The mini-map's part around the view and the view's place on it.
void CTerrainView::DrawMiniMap(ICanvas* canvas) {
  const RECT& box = m_Setup.miniMap;
  const int32_t boxWidth = box.right - box.left;
  const int32_t boxHeight = box.bottom - box.top;
  if (boxWidth <= 0 || boxHeight <= 0) return;
  const int32_t rate = std::max(1, m_Setup.miniMapRate);
  // Example across: at rate 10, a map of 3200 has a mini-map of 320. A view from 800 to 1600 has
  // its centre at 120, so a box of 200 shows the part from 120 - 100 = 20, and the view's outline
  // runs from 80 - 20 = 60 to 160 - 20 = 140 inside the box.
  const int32_t centreX = (m_View.left + m_View.right) / 2 / rate;
  const int32_t centreY = (m_View.top + m_View.bottom) / 2 / rate;
  const int32_t miniWidth = std::max(1, MapWidth() / rate);
  const int32_t miniHeight = std::max(1, MapHeight() / rate);
  // std::clamp needs an upper bound not below the lower one; the inner max gives 0 when the
  // mini-map is smaller than the box.
  const int32_t sourceX = std::clamp(centreX - boxWidth / 2, 0, std::max(0, miniWidth - boxWidth));
  const int32_t sourceY =
      std::clamp(centreY - boxHeight / 2, 0, std::max(0, miniHeight - boxHeight));
  canvas->FillRect(&box, 0, kFillPlain, kOpaque);
  if (m_MiniMap != nullptr && m_MiniMapPart != nullptr) {
    // The blit below takes a position but no source part, so the visible part is first cut out
    // into a bitmap of the box's size.
    m_MiniMapPart->SetSize(boxWidth, boxHeight);
    m_MiniMapPart->CopyFrom(0, 0, boxWidth, boxHeight, m_MiniMap, sourceX, sourceY, 0);
    canvas->BlitBitmap(box.left, box.top, m_MiniMapPart, 0);
  }
  const RECT view{box.left + m_View.left / rate - sourceX, box.top + m_View.top / rate - sourceY,
                  box.left + m_View.right / rate - sourceX,
                  box.top + m_View.bottom / rate - sourceY};
  Outline(canvas, view, box, kViewMarker);
  const RECT player{box.left + centreX - sourceX - 1, box.top + centreY - sourceY - 1,
                    box.left + centreX - sourceX + 2, box.top + centreY - sourceY + 2};
  RECT dot{};
  if (IntersectRect(&dot, &player, &box)) canvas->FillRect(&dot, kPlayerMarker, kFillPlain, kOpaque);
  // Drawn last, so that the view's outline and the player's dot can't cover the border.
  Outline(canvas, box, box, kMiniMapBorder);
}

// The whole map's picture in the mini-map's place, the player's place dotted on it.
void CTerrainView::DrawWorldMap(ICanvas* canvas) {
  const RECT& box = m_Setup.miniMap;
  if (box.right <= box.left || box.bottom <= box.top) return;
  canvas->FillRect(&box, 0, kFillPlain, kOpaque);
  if (m_WorldMap != nullptr) canvas->BlitBitmap(box.left, box.top, m_WorldMap, 0);
  // The picture is blitted without scaling, so the dot's place follows the picture's size, not the
  // box's; without a picture the box's size is used.
  const int32_t width = m_WorldMap != nullptr ? m_WorldMap->GetWidth() : box.right - box.left;
  const int32_t height = m_WorldMap != nullptr ? m_WorldMap->GetHeight() : box.bottom - box.top;
  // Multiplies before dividing, or the integer quotient would be 0 for nearly the whole map:
  // centre 1600 on a map of 3200 with a picture of 200 gives 1600 * 200 / 3200 = 100.
  const int32_t x = box.left + (m_View.left + m_View.right) / 2 * width / std::max(1, MapWidth());
  const int32_t y = box.top + (m_View.top + m_View.bottom) / 2 * height / std::max(1, MapHeight());
  const RECT player{x - 1, y - 1, x + 2, y + 2};
  RECT dot{};
  if (IntersectRect(&dot, &player, &box)) canvas->FillRect(&dot, kPlayerMarker, kFillPlain, kOpaque);
  Outline(canvas, box, box, kMiniMapBorder);
}

void CTerrainView::DrawMapName(ICanvas* canvas) {
  if (!m_Setup.mapName.empty())
    canvas->DrawText(m_Setup.miniMap.left + 4, m_Setup.miniMap.bottom + 2,
                     m_Setup.mapName.c_str(), kMapNameColour);
}

void CTerrainView::ScreenToMap(POINT point, TerrainPoint* result) {
  if (result == nullptr) return;
  result->mapX = m_View.left + point.x;
  result->mapY = m_View.top + point.y;
  // FloorDiv gives a point just left of the map tile -1, which TestPosition refuses; plain
  // division would give tile 0. The tile size must not be 0 even for an empty map, and
  // dllLoadTerrain sets one for it.
  result->tileX = FloorDiv(result->mapX, static_cast<int32_t>(m_Setup.map.tileWidth));
  result->tileY = FloorDiv(result->mapY, static_cast<int32_t>(m_Setup.map.tileHeight));
}

// On the map and not blocked in the AI file.
int32_t CTerrainView::TestPosition(const TerrainPoint* result) {
  if (result == nullptr || result->tileX < 0 || result->tileY < 0 ||
      result->tileX >= static_cast<int32_t>(m_Setup.map.width) ||
      result->tileY >= static_cast<int32_t>(m_Setup.map.height))
    return 0;
  // Without an accepted AI file there are no blocked cells, and the whole map is open.
  if (m_Setup.blocked.empty()) return 1;
  return m_Setup.blocked[static_cast<size_t>(result->tileY) * m_Setup.map.width + result->tileX] == 0;
}

void CTerrainView::SetLayer(int32_t shown, int32_t hidden, IBitmap*) {
  // Hiding comes first, so a layer passed as both ends up shown. An index out of range is ignored,
  // which lets a caller change just one layer.
  if (InRange(hidden)) m_Layers[hidden] = kLayerHidden;
  if (InRange(shown)) m_Layers[shown] = kLayerShown;
}

int32_t CTerrainView::GetLayerState(int32_t layer) { return InRange(layer) ? m_Layers[layer] : 0; }

// Mini-map, then world map, then neither, then the mini-map again.
void CTerrainView::OnF9Key(int32_t) {
  // Both states are read before either is written, since each new state depends on the old ones.
  // If SetLayer has left both maps shown, the key keeps only the world map.
  const bool mini = Shown(kLayerMiniMap);
  const bool world = Shown(kLayerWorldMap);
  m_Layers[kLayerMiniMap] = !mini && !world ? kLayerShown : kLayerHidden;
  m_Layers[kLayerWorldMap] = mini ? kLayerShown : kLayerHidden;
}
