// The game's reader over the table library's values. A CellRef either holds a value of its own
// (a bound table, or the empty value) or points straight into the library's storage, so reading
// a cell as an integer converts the library's own cell in place: a cell read twice is parsed once.
#pragma once

#include <cstdint>

#include "sdk/TableValue.h"
#include "tables/reading/DecimalText.h"

class CellRef {
 public:
  // An empty value: every count is 0, every element empty.
  CellRef();
  // Bound to a table object (tag 4 in the embedded value).
  explicit CellRef(ITableObject* table);
  CellRef(const CellRef& other);
  CellRef& operator=(const CellRef& other);

  // Element count of the bound object (rows of a table, cells of a row); 0 for any non-object.
  int32_t RowCount() const;
  // Element i of the bound object, pointing into the library's storage; the library answers
  // its shared empty value for an index outside the object. Row and Cell are the same step.
  CellRef Row(int32_t index) const { return Element(index); }
  CellRef Cell(int32_t index) const { return Element(index); }
  // Converts the active value to an integer in place (text parsed like "%d", a real truncated
  // toward zero) and returns it; an empty value reads 0 and stays empty.
  int32_t AsInt();
  // The text of a text value; "" for a null text or an empty value. Never called on numbers.
  const char* AsText() const;

  const TableValue* Value() const { return m_active; }
  ITableObject* Object() const;

  // The conversions of AsInt and AsText on a value of the library (never null).
  static inline int32_t ToInt(TableValue* value);
  static const char* ToText(const TableValue* value);

 private:
  static CellRef Pointing(TableValue* active);
  CellRef Element(int32_t index) const;

  TableValue m_own;
  TableValue* m_active;
};

// A real truncated toward zero; NaN gives 0, values beyond the 32-bit range saturate.
int32_t TruncateReal(double real);

inline int32_t CellRef::ToInt(TableValue* value) {
  int32_t converted;
  switch (value->tag) {
    case kTableInt:
      return value->payload.integer;
    case kTableText:
      converted = ParseLeadingInt(value->payload.text);
      break;
    case kTableReal:
      converted = TruncateReal(value->payload.real);
      break;
    default:
      return 0;
  }
  value->tag = kTableInt;
  value->payload.real = 0.0;  // clears the whole payload before the integer goes in
  value->payload.integer = converted;
  return converted;
}
