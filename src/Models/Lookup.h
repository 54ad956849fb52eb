// Finding records in the models' lists by one of their fields.
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

/// The first record whose `field` is `key`, or null.
template <class List, class Key, class Field>
auto* findFirst(List& list, const Key& key, Field field) {
  auto found = std::ranges::find(list, key, field);
  return found == std::ranges::end(list) ? nullptr : &*found;
}

template <class List, class Key, class Field>
auto* findLast(List& list, const Key& key, Field field) {
  auto backwards = std::views::reverse(list);
  return findFirst(backwards, key, field);
}

template <class Record>
Record orEmpty(const Record* record) {
  return record ? *record : Record{};
}

template <class List, class Key, class Field>
auto firstOrEmpty(const List& list, const Key& key, Field field) {
  return orEmpty(findFirst(list, key, field));
}

template <class List, class Key, class Field>
auto lastOrEmpty(const List& list, const Key& key, Field field) {
  return orEmpty(findLast(list, key, field));
}

/// The map's value under `key`, or an empty one.
template <class Map>
typename Map::mapped_type valueOrEmpty(const Map& map, const typename Map::key_type& key) {
  auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <class List, class Key, class Field = std::identity>
bool contains(const List& list, const Key& key, Field field = {}) {
  return std::ranges::find(list, key, field) != std::ranges::end(list);
}

template <class Record, class Predicate>
std::vector<Record> filtered(std::vector<Record> list, Predicate keep) {
  std::erase_if(list, std::not_fn(keep));
  return list;
}

/// Appends `record` and drops whatever had the same `field`.
template <class Record, class Field = std::identity>
void appendReplacing(std::vector<Record>& list, Record record, Field field = {}) {
  std::erase_if(list, [&](const Record& old) { return std::invoke(field, old) == std::invoke(field, record); });
  list.push_back(std::move(record));
}
