// The creature property table's own query object, handed out by IConfigQuery slot 0.
#pragma once

#include <cstdint>

struct CreaturePropRecord;

class ICreaturePropQuery {
 public:
  // Called by feature modules: column 4 of the record stored under key, or 0.
  virtual int32_t CreaturePropValue(int32_t key) = 0;
  // Called by feature modules: the record stored under key (owned by the table), or null.
  virtual const CreaturePropRecord* FindCreatureProp(int32_t key) = 0;

 protected:
  ~ICreaturePropQuery() = default;
};
