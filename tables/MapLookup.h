// The lookup every keyed table answers: a pointer to the stored record, or null.
#pragma once

template <class Map, class Key>
const typename Map::mapped_type* FindIn(const Map& map, const Key& key) {
  auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}
