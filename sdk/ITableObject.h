// A parsed flat table (CSV or CSE) and each of its rows. Created by Tablekeep.dll and valid only
// during one sink notification: callers copy what they need and keep no pointer into it.
// Every lookup that misses answers the library's shared empty value, never null.
#pragma once

#include <cstdint>

#include "sdk/TableValue.h"

class ITableObject {
 public:
  // Table: number of rows (header excluded). Row: number of cells.
  virtual int32_t GetCount() = 0;
  // Table: the row (tag 4) whose first cell, as read from the file, equals name.
  // Row: the cell in the column whose header cell equals name. ASCII case-insensitive.
  virtual TableValue* GetByName(const char* name) = 0;
  // Table: row value (tag 4) at index. Row: cell value (tag 3) at index.
  virtual TableValue* GetByIndex(int32_t index) = 0;
  // Same result as GetByName.
  virtual TableValue* ItemByName(const char* name) = 0;
  // Same result as GetByIndex; what Game's converting reader calls.
  virtual TableValue* ItemByIndex(int32_t index) = 0;
  // Called by the library only (the manager, after a notification pass): a table releases its
  // rows and destroys itself; a row destroys itself.
  virtual void Release() = 0;

 protected:
  ~ITableObject() = default;
};
