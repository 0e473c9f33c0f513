// 16-bit 5-6-5 colours, the pixel format of every canvas and bitmap.
#pragma once

#include <cstdint>

using Colour565 = uint16_t;

constexpr Colour565 MakeColour565(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<Colour565>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

static_assert(MakeColour565(255, 255, 255) == 0xFFFF, "white");
static_assert(MakeColour565(255, 0, 0) == 0xF800 && MakeColour565(0, 255, 0) == 0x07E0, "channels");
