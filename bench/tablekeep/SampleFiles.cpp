/*
 * Generates repeatable numeric tables and writes each as plain CSV and scrambled CSE. The rows are
 * built in memory from a generator seeded by the column count, then written in binary mode so that
 * line ends survive. The unscrambled texts go back to the caller with the paths.
 */
#include "SampleFiles.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>

#include "tablekeep/Unscramble.h"

namespace bench {

namespace {

std::string Rows(size_t targetBytes, int columns, const char* lineEnd) {
  std::mt19937 random(static_cast<uint32_t>(columns));
  std::string text;
  text.reserve(targetBytes + 4096);
  for (int c = 0; c < columns; ++c) text += (c ? ",col" : "id") + (c ? std::to_string(c) : "");
  text += lineEnd;
  char cell[16];
  // Size is checked between rows, so the text ends on a whole row, slightly past the target.
  for (int id = 1; text.size() < targetBytes; ++id) {
    text += std::to_string(100000 + id);
    for (int c = 1; c < columns; ++c) {
      // Mostly 1 to 3 digits, now and then up to 6, sometimes empty: like the game's tables.
      const uint32_t r = random();
      // The low four bits pick the kind, the bits from 8 up the value: r = 0x7D205 gives kind 5
      // and 2002 % 1000 = 2.
      const uint32_t kind = r % 16;
      const uint32_t value = kind < 10 ? (r >> 8) % 1000 : kind < 15 ? (r >> 8) % 1000000 : 0;
      int n = kind == 15 ? 0 : std::snprintf(cell, sizeof cell, "%u", value);
      text += ',';
      // Appended by length, since for an empty cell the buffer still holds older digits.
      text.append(cell, n);
    }
    text += lineEnd;
  }
  return text;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

SampleFile MakeSampleFile(const std::string& directory, int megabytes, int columns) {
  SampleFile file;
  const std::string stem = directory + "/t" + std::to_string(columns) + "c" +
                           std::to_string(megabytes) + "mb";
  file.csvPath = stem + ".csv";
  file.csePath = stem + ".cse";
  const size_t bytes = static_cast<size_t>(megabytes) << 20;
  file.csvText = Rows(bytes, columns, "\n");
  file.cseText = Rows(bytes, columns, "\r\n");
  WriteFile(file.csvPath, file.csvText);
  std::string scrambled = file.cseText;
  tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&scrambled[0]),
                          static_cast<uint32_t>(scrambled.size()));
  WriteFile(file.csePath, scrambled);
  return file;
}

}  // namespace bench
