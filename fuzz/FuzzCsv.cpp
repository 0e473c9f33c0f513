// libFuzzer target: the CSV reader over any bytes, read through a text-mode stream.
#include <cstdint>
#include <cstdio>

#include "fuzz/WalkTable.h"
#include "tablekeep/CsvTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (stream == nullptr) return 0;
  auto* table = new tablekeep::CCsvTable();
  if (table->LoadStream(stream)) WalkTable(*table);
  table->Release();
  std::fclose(stream);
  return 0;
}
