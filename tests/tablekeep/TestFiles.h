// A scratch folder that becomes the working directory for one test, and the independent CSE
// scrambler the tests make their files with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // Writes bytes to name (relative to the scratch folder, which is the working directory).
  void Write(const std::string& name, const std::string& bytes) const;
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
  std::filesystem::path m_previous;
};

// Scrambles a table text into CSE bytes: byte i XOR byte (i mod 4) of ~(length + 3).
inline std::string ScrambleCse(const std::string& text) {
  const uint32_t key = ~static_cast<uint32_t>(text.size() + 3);
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char>(out[i] ^ static_cast<char>(key >> (8 * (i % 4))));
  }
  return out;
}

// Turns every LF of a text into CR LF (a CSE text ends every line with CR LF).
inline std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A string literal with its embedded NUL bytes.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}
