/*
 * Each read goes through m_active, which points at the object's own m_own or at a value inside the
 * library. Element moves from table to row to cell, and a step from a non-object gives an empty
 * reference, so chained reads need no checks. Read a cell's text before AsInt, which retags it as
 * an integer that ToText no longer accepts.
 */
#include "tables/reading/CellRef.h"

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

}  // namespace

int32_t TruncateReal(double real) {
  // NaN and out-of-range values are settled before the cast, which is undefined for them: -2.7
  // gives -2, 3e9 gives 2147483647.
  if (std::isnan(real)) return 0;
  if (real >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (real <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(real);
}

CellRef::CellRef() : m_own(EmptyValue()), m_active(&m_own) {}

CellRef::CellRef(ITableObject* table) : m_own(EmptyValue()), m_active(&m_own) {
  if (table == nullptr) return;
  m_own.tag = kTableObject;
  m_own.payload.object = table;
}

CellRef CellRef::Pointing(TableValue* active) {
  CellRef element;
  if (active != nullptr) element.m_active = active;
  return element;
}

// A source that points at its own m_own must not be copied literally: the copy would then depend
// on the source's lifetime, so it points at its own m_own instead.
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

ITableObject* CellRef::Object() const {
  return m_active->tag == kTableObject ? m_active->payload.object : nullptr;
}

const char* CellRef::ToText(const TableValue* value) {
  assert(value->tag == kTableText || value->tag == kTableEmpty);
  if (value->tag != kTableText || value->payload.text == nullptr) return "";
  return value->payload.text;
}

int32_t CellRef::AsInt() { return ToInt(m_active); }

const char* CellRef::AsText() const { return ToText(m_active); }
