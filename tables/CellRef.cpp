/*
 * Wraps a tagged table value so that a reader can step from a table to its items and read each as
 * a number or as text. A reference uses either its own stored value or one held elsewhere; access
 * goes through m_active, so both cases read alike. AsInt converts the value in place, so a cell
 * wanted as text has to be read with AsText first.
 */
#include "tables/CellRef.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include "sdk/ITableObject.h"

namespace {

TableValue EmptyValue() {
  TableValue value;
  std::memset(&value, 0, sizeof value);
  return value;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int32_t TruncateReal(double real) {
  // NaN and the bounds are handled before the cast, which is undefined for values that do not fit:
  // 3e9 gives 2147483647 and -2.7 gives -2.
  if (std::isnan(real)) return 0;
  if (real >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (real <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(real);
}

}  // namespace

int32_t ParseLeadingInt(const char* text) {
  if (text == nullptr) return 0;
  while (IsBlank(*text)) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  // The negative limit is one larger, so "-2147483648" parses exactly.
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    // Capping after each digit keeps the 64-bit value from overflowing however long the digit run
    // is.
    if (value > limit) value = limit;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

CellRef::CellRef() : m_own(EmptyValue()), m_active(&m_own) {}

CellRef::CellRef(ITableObject* table) : m_own(EmptyValue()), m_active(&m_own) {
  if (table == nullptr) return;
  m_own.tag = kTableObject;
  m_own.payload.object = table;
}

CellRef CellRef::Pointing(TableValue* active) {
  CellRef element;
  // A null target leaves the element on its own empty value, so chained calls need no null test.
  if (active != nullptr) element.m_active = active;
  return element;
}

// A source that used its own value must not be copied by address, or the copy would point into the
// source and dangle once that is gone.
CellRef::CellRef(const CellRef& other)
    : m_own(other.m_own), m_active(other.m_active == &other.m_own ? &m_own : other.m_active) {}

CellRef& CellRef::operator=(const CellRef& other) {
  if (this == &other) return *this;
  m_own = other.m_own;
  m_active = other.m_active == &other.m_own ? &m_own : other.m_active;
  return *this;
}

int32_t CellRef::RowCount() const {
  if (m_active->tag != kTableObject || m_active->payload.object == nullptr) return 0;
  return m_active->payload.object->GetCount();
}

CellRef CellRef::Element(int32_t index) const {
  if (m_active->tag != kTableObject || m_active->payload.object == nullptr) return CellRef();
  return Pointing(m_active->payload.object->ItemByIndex(index));
}

int32_t CellRef::AsInt() {
  switch (m_active->tag) {
    case kTableInt:
      return m_active->payload.integer;
    case kTableText: {
      // Parsed before the payload is overwritten, since the text pointer lives there.
      const int32_t value = ParseLeadingInt(m_active->payload.text);
      m_active->tag = kTableInt;
      m_active->payload.real = 0.0;  // clears the whole payload before the integer goes in
      m_active->payload.integer = value;
      return value;
    }
    case kTableReal: {
      const int32_t value = TruncateReal(m_active->payload.real);
      m_active->tag = kTableInt;
      m_active->payload.real = 0.0;
      m_active->payload.integer = value;
      return value;
    }
    default:
      return 0;
  }
}

const char* CellRef::AsText() const {
  assert(m_active->tag == kTableText || m_active->tag == kTableEmpty);
  if (m_active->tag != kTableText || m_active->payload.text == nullptr) return "";
  return m_active->payload.text;
}
