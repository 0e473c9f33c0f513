// The lookups every keyed table answers: a pointer to the stored record, or null; and, for the
// readers that fill a record over several rows, the stored record created zero-filled.
#pragma once

#include <iterator>
#include <utility>

#include "tables/reading/TableReading.h"

template <class Map, class Key>
const typename Map::mapped_type* FindIn(const Map& map, const Key& key) {
  auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

// Keys mostly ascend through a table's file, so each insert below first tries the end: the
// map's last key is below key, and the new entry goes there without a search.
template <class Map, class Key>
typename Map::iterator InsertPosition(Map& map, const Key& key) {
  if (map.empty() || map.key_comp()(std::prev(map.end())->first, key)) return map.end();
  return map.lower_bound(key);
}

// The record under key; a zero-filled one is added (and zeroed only then) when key is absent.
template <class Map, class Key>
typename Map::mapped_type& FindOrAddZero(Map& map, const Key& key) {
  auto found = InsertPosition(map, key);
  if (found != map.end() && !(map.key_comp()(key, found->first))) return found->second;
  return map.emplace_hint(found, key, ZeroRecord<typename Map::mapped_type>())->second;
}

// Stores record under key; a repeated key replaces the earlier record.
template <class Map, class Key, class Record>
void StoreUnderKey(Map& map, const Key& key, Record&& record) {
  map.insert_or_assign(InsertPosition(map, key), key, std::forward<Record>(record));
}
