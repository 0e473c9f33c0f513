// The lookups every keyed table answers: a pointer to the stored record, or null; and, for the
// readers that fill a record over several rows, the stored record created zero-filled.
#pragma once

#include "tables/TableReading.h"

template <class Map, class Key>
const typename Map::mapped_type* FindIn(const Map& map, const Key& key) {
  auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

// The record under key; a zero-filled one is added (and zeroed only then) when key is absent.
template <class Map, class Key>
typename Map::mapped_type& FindOrAddZero(Map& map, const Key& key) {
  auto found = map.lower_bound(key);
  if (found != map.end() && !(map.key_comp()(key, found->first))) return found->second;
  return map.emplace_hint(found, key, ZeroRecord<typename Map::mapped_type>())->second;
}
