// libFuzzer target: the CSE reader over any table text (scrambled, then read as a CSE file is).
#include <cstdint>
#include <string>

#include "fuzz/WalkTable.h"
#include "tablekeep/CseTable.h"
#include "tablekeep/CseText.h"
#include "tablekeep/Unscramble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0x7FFFFFF0u) return 0;
  std::string file(reinterpret_cast<const char*>(data), size);
  tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&file[0]), static_cast<uint32_t>(size));
  tablekeep::CCseText text;
  if (!text.OpenMemory(reinterpret_cast<const uint8_t*>(file.data()), static_cast<uint32_t>(size))) {
    return 0;
  }
  auto* table = new tablekeep::CCseTable();
  if (table->LoadText(text)) WalkTable(*table);
  table->Release();
  return 0;
}
