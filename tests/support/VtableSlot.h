// The vtable slot of a virtual member function, for tests that pin an interface's slot order.
// Both compilers follow the Itanium C++ ABI, where the pointer to member of a virtual function
// holds 1 + its byte offset in the vtable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The slot index of function, or -1 when it is not virtual.
template <class F>
ptrdiff_t SlotOf(F function) {
  struct Raw {
    uintptr_t pointer;
    ptrdiff_t adjustment;
  } raw;
  static_assert(sizeof(F) == sizeof(Raw), "Itanium pointer to member function");
  std::memcpy(&raw, &function, sizeof raw);
  if ((raw.pointer & 1u) == 0) return -1;
  return static_cast<ptrdiff_t>((raw.pointer - 1) / sizeof(void*));
}

// In a gtest test: expects type::name in vtable slot index. (SlotOf) is parenthesised so that
// no argument-dependent lookup runs: result types may name incomplete classes.
#define EXPECT_SLOT(type, index, name) \
  EXPECT_EQ((SlotOf)(&type::name), index) << #type "::" #name
