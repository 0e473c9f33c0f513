/*
 * Reads the list of tile kinds and paints each kind's picture by formula. ReadTiles turns a line
 * into a TileSpec filed under its name; PaintTile then sends the spec to PaintGround, which shades
 * the base colour at each pixel, or to PaintOverlay, which draws a shape on the colour key. The
 * texture comes from Hash and not from a random generator, so the same spec and size give the same
 * picture on each run.
 */
#include "tools/worldgen/Tiles.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace worldgen {

namespace {

// A small deterministic hash for the patterns' texture.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t salt) {
  // Unsigned arithmetic wraps by definition, so the large products are well defined and equal on
  // each platform.
  uint32_t h = x * 374761393u + y * 668265263u + salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

Rgb Shade(Rgb c, int delta) {
  // Clamped before the cast to a byte: 250 + 12 gives 255, where a plain cast would wrap to 6.
  auto clamp = [](int v) { return static_cast<uint8_t>(std::min(255, std::max(0, v))); };
  return Rgb{clamp(c.red + delta), clamp(c.green + delta), clamp(c.blue + delta)};
}

bool InDisc(int x, int y, double cx, double cy, double r) {
  // Measures from the pixel's centre, hence the half.
  const double dx = x + 0.5 - cx;
  const double dy = y + 0.5 - cy;
  return dx * dx + dy * dy <= r * r;
}

void PaintGround(const TileSpec& spec, Picture& p, int size) {
  const uint32_t salt = static_cast<uint32_t>(spec.name.size() * 131 + spec.colour.red);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int delta = 0;
      // From -12 to 11. The remainder is unsigned and must become an int before the 12 is taken
      // off, or small values would wrap to huge ones.
      if (spec.pattern == "noise") delta = static_cast<int>(Hash(x, y, salt) % 24) - 12;
      if (spec.pattern == "waves")
        delta = static_cast<int>(18 * std::sin((x + 2.0 * std::sin(y * 0.4)) * 0.5));
      if (spec.pattern == "bricks") {
        // Courses are 8 pixels high and joints 16 apart, with each second course moved by 8: at y
        // = 1 the joints are at x = 0 and 16, at y = 9 at x = 8 and 24.
        const bool mortar = y % 8 == 0 || (x + (y / 8 % 2) * 8) % 16 == 0;
        delta = mortar ? -50 : static_cast<int>(Hash(x / 16, y / 8, salt) % 20) - 10;
      }
      if (spec.pattern == "cobbles") {
        // Rows are 6 high and each shifts the gaps by 3: they are at x = 0, 9, 18 in the first row
        // and at x = 6, 15, 24 in the second.
        const bool gap = (x + y / 6 * 3) % 9 == 0 || y % 6 == 0;
        delta = gap ? -35 : static_cast<int>(Hash(x, y, salt) % 12) - 6;
      }
      p.At(x, y) = Shade(spec.colour, delta);
    }
  }
}

void PaintOverlay(const TileSpec& spec, Picture& p, int size) {
  const double s = size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgb c = kColourKey;
      if (spec.pattern == "tree") {
        // The trunk comes first so that the crown covers its top. At size 32 the trunk is x 14 to
        // 17 from y 20 down, and the crown reaches to about y 24.
        if (x >= size / 2 - 2 && x < size / 2 + 2 && y > size * 0.6) c = Rgb{96, 64, 32};
        if (InDisc(x, y, s / 2, s * 0.4, s * 0.36))
          c = Shade(spec.colour, static_cast<int>(Hash(x, y, 7) % 30) - 15);
      } else if (spec.pattern == "rock") {
        if (InDisc(x, y, s / 2, s * 0.6, s * 0.34)) c = Shade(spec.colour, (x - y) / 2);
      } else if (spec.pattern == "flowers") {
        for (int i = 0; i < 5; ++i) {
          // The centres depend only on i and the size, so each pixel tests the same five discs.
          // The size must be greater than 8 for the remainder; at 32 the centres lie from 4 to 27,
          // which keeps the discs inside the tile.
          const double fx = 4 + Hash(i, 1, 3) % (size - 8);
          const double fy = 4 + Hash(i, 2, 3) % (size - 8);
          if (InDisc(x, y, fx, fy, 2.2)) c = i % 2 ? spec.colour : Rgb{250, 240, 120};
        }
      } else if (spec.pattern == "roof") {
        const int edge = size / 8;
        if (x >= edge && x < size - edge && y >= edge && y < size - edge)
          c = (y / 4) % 2 ? spec.colour : Shade(spec.colour, -30);
      } else {
        c = spec.colour;
      }
      p.At(x, y) = c;
    }
  }
}

}  // namespace

bool ReadTiles(const std::string& text, std::map<std::string, TileSpec>* tiles,
               std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    TileSpec spec;
    // Read as ints because >> into a uint8_t would take a single character, not a number.
    int red = 0, green = 0, blue = 0;
    std::string flag;
    if (!(words >> spec.name >> spec.image >> red >> green >> blue >> spec.pattern)) {
      *error = "tiles line " + std::to_string(number) + ": name image red green blue pattern";
      return false;
    }
    // The seventh word is optional, and a word other than overlay leaves a ground tile. A name
    // listed twice keeps its last line.
    spec.overlay = (words >> flag) && flag == "overlay";
    spec.colour = Rgb{static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                      static_cast<uint8_t>(blue)};
    (*tiles)[spec.name] = spec;
  }
  return true;
}

Picture PaintTile(const TileSpec& spec, int size) {
  Picture picture(size, size, spec.colour);
  if (spec.overlay)
    PaintOverlay(spec, picture, size);
  else
    PaintGround(spec, picture, size);
  return picture;
}

}  // namespace worldgen
