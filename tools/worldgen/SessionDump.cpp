/*
 * Turns a recorded session into text, one line for each frame with its delay, class, kind and
 * fields. DumpSession steps through the reader, and Fields writes each body: first by the layout
 * that Plans lists for that class and kind, then the remaining bytes in hexadecimal. A planned
 * form is used only where it stands for exactly the same bytes, so an unusual body is still shown
 * in full. The text is handed over only after the last frame was read.
 */
#include "tools/worldgen/SessionDump.h"

#include <cstdio>
#include <cstring>

#include "modules/steer/SessionReader.h"
#include "tools/worldgen/Cp936Text.h"

namespace worldgen {

namespace {

// Field kinds of the known messages' layouts (docs/world.md).
enum class FieldKind { kUid, kU16, kU32, kI32, kZero, kTextz };

// For the number kinds, size must match the width that Planned reads, 8 for kUid and 2 or 4 for
// the others, because Fields checks and advances by size alone.
struct FieldPlan {
  FieldKind kind;
  uint32_t size;  // bytes (the field's size for zero and textz)
};

struct MessagePlan {
  uint16_t messageClass, messageKind;
  std::vector<FieldPlan> fields;
};

// Built on the first call and shared from then on. The context layout serves two messages and adds
// up to 44 bytes.
const std::vector<MessagePlan>& Plans() {
  using K = FieldKind;
  static const std::vector<FieldPlan> context = {
      {K::kUid, 8}, {K::kU16, 2}, {K::kU16, 2}, {K::kI32, 4}, {K::kI32, 4},
      {K::kI32, 4}, {K::kI32, 4}, {K::kTextz, 16}};
  static const std::vector<MessagePlan> plans = {
      {1, 1, {{K::kTextz, 32}, {K::kU32, 4}}},
      {5, 1, context},
      {5, 2, context},
      {5, 4, {{K::kU32, 4}, {K::kI32, 4}, {K::kI32, 4}, {K::kI32, 4}}},
      {5, 5, {{K::kUid, 8}, {K::kU16, 2}, {K::kI32, 4}, {K::kI32, 4}, {K::kI32, 4}, {K::kU32, 4}}},
      {5, 11, {{K::kZero, 12}, {K::kTextz, 128}}},
  };
  return plans;
}

// Lowest byte first, whatever the machine: 34 12 reads as 0x1234. size may be at most 4.
uint32_t Read(const uint8_t* p, uint32_t size) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < size; ++i) value |= uint32_t{p[i]} << (8 * i);
  return value;
}

// The textz field of size bytes at p, when its text reads back to the same bytes: NUL padded,
// printable, no quote, and the same bytes again in code page 936.
bool Textz(const uint8_t* p, uint32_t size, std::string* field) {
  const void* nul = std::memchr(p, 0, size);
  // A text that fills the field without a closing NUL has no textz form.
  if (nul == nullptr) return false;
  const size_t length = static_cast<const uint8_t*>(nul) - p;
  // Bytes after the first NUL would be lost in the text form, so they must be zero.
  for (size_t i = length; i < size; ++i)
    if (p[i] != 0) return false;
  const std::string bytes(reinterpret_cast<const char*>(p), length);
  // A quote would end the written text too early. Bytes from 0x80 up pass here as parts of
  // double-byte characters and are judged by the conversion.
  for (unsigned char c : bytes)
    if (c < 0x20 || c == '"' || c == 0x7F) return false;
  std::string utf8, again;
  // The round trip catches bytes that convert but come back as different ones.
  if (!Cp936ToUtf8(bytes, &utf8) || !Utf8ToCp936(utf8, &again) || again != bytes) return false;
  *field = "textz:" + std::to_string(size) + ":\"" + utf8 + "\"";
  return true;
}

// One planned field at p (its bytes are there), or false when the field would not read back.
bool Planned(const FieldPlan& plan, const uint8_t* p, std::string* field) {
  switch (plan.kind) {
    case FieldKind::kUid:
      *field = "uid:" + std::to_string(Read(p, 4)) + ":" + std::to_string(Read(p + 4, 4));
      return true;
    case FieldKind::kU16:
      *field = "u16:" + std::to_string(Read(p, 2));
      return true;
    case FieldKind::kU32:
      *field = "u32:" + std::to_string(Read(p, 4));
      return true;
    case FieldKind::kI32:
      *field = "i32:" + std::to_string(static_cast<int32_t>(Read(p, 4)));
      // The cast brings back the sign: FF FF FF FF is written as -1.
      return true;
    case FieldKind::kZero:
      for (uint32_t i = 0; i < plan.size; ++i)
        if (p[i] != 0) return false;
      *field = "zero:" + std::to_string(plan.size);
      return true;
    case FieldKind::kTextz:
      return Textz(p, plan.size, field);
  }
  return false;
}

std::string Fields(const SessionFrame& frame) {
  std::string fields;
  auto add = [&fields](const std::string& field) {
    fields += ' ';
    fields += field;
  };
  uint32_t at = 0;
  for (const MessagePlan& plan : Plans()) {
    if (plan.messageClass != frame.messageClass || plan.messageKind != frame.messageKind)
      continue;
    for (const FieldPlan& field : plan.fields) {
      std::string text;
      // at never passes frame.length, so the subtraction cannot wrap. On a short body or a field
      // that does not fit its plan, at stays on that field and the loops below show it and the
      // rest in hexadecimal.
      if (frame.length - at < field.size || !Planned(field, frame.body + at, &text)) break;
      add(text);
      at += field.size;
    }
  }
  char hex[16];
  // Whole groups of four come first, then single bytes: 7 bytes left give one u32 and three u8.
  for (; frame.length - at >= 4; at += 4) {
    std::snprintf(hex, sizeof hex, "u32:0x%08X", Read(frame.body + at, 4));
    add(hex);
  }
  for (; at < frame.length; ++at) {
    std::snprintf(hex, sizeof hex, "u8:0x%02X", frame.body[at]);
    add(hex);
  }
  return fields;
}

}  // namespace

bool DumpSession(const std::vector<uint8_t>& file, std::string* text, std::string* error) {
  CSessionReader reader(file.data(), file.size());
  if (!reader.Valid()) {
    *error = "not a session file (ZOSN version 1)";
    return false;
  }
  std::string out = "# WAIT CLASS KIND : FIELDS   (WAIT: ms after the frame before)\n";
  for (;;) {
    // Taken before Next moves on, so that an error names where the bad frame starts.
    const size_t offset = reader.Offset();
    SessionFrame frame{};
    const char* reason = "";
    const CSessionReader::Step step = reader.Next(&frame, &reason);
    if (step == CSessionReader::Step::kEnd) break;
    if (step == CSessionReader::Step::kMalformed) {
      *error = "frame at offset " + std::to_string(offset) + ": " + reason;
      return false;
    }
    char head[48];
    // The widths are minimums: short numbers are padded to line up, longer ones are written in
    // full.
    std::snprintf(head, sizeof head, "%-5u %u %-2u :", frame.delayMs, frame.messageClass,
                  frame.messageKind);
    out += head + Fields(frame) + "\n";
  }
  *text = out;
  return true;
}

}  // namespace worldgen
