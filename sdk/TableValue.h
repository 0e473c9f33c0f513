// The tagged value of the table library: a table, a row and a cell are each one TableValue.
// Tablekeep.dll and Game read and write these fields directly in each other's memory, so the
// layout is fixed: a 32-bit tag, then the 8-byte payload at offset 8.
#pragma once

#include <cstddef>
#include <cstdint>

class ITableObject;

enum TableTag : int32_t {
  kTableEmpty = 0,   // no payload (reads as 0)
  kTableInt = 1,     // payload.integer; written only by Game's converting reader
  kTableReal = 2,    // payload.real; written only by Game's converting reader
  kTableText = 3,    // payload.text: NUL-terminated, owned by the row
  kTableObject = 4,  // payload.object: a table or a row
};

struct TableValue {
  int32_t tag;
  union alignas(8) Payload {
    int32_t integer;
    double real;
    const char* text;
    ITableObject* object;
  } payload;
};

static_assert(sizeof(TableValue) == 16, "TableValue is 16 bytes");
static_assert(offsetof(TableValue, tag) == 0, "tag first");
static_assert(offsetof(TableValue, payload) == 8, "payload at the next 8-byte boundary");
static_assert(sizeof(TableValue::Payload) == 8, "8-byte payload");
