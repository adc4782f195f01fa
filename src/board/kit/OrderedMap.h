/*
 * Keeps its pairs in a vector, in the order in which their keys first came, and finds a key by
 * walking from the front, so a lookup takes longer as the map grows. Writing goes through the
 * index operator, which changes the value of a present key in place and appends a missing one.
 * Keys stay unique that way, provided that no caller changes a key through the mutable iterators.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Morvik::GameCore {

/// A small map that keeps the order of insertion.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    Value* Find(const Key& key) {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found != _entries.end() ? &found->second : nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }
    bool ContainsValue(const Value& value) const {
        return std::ranges::find(_entries, value, &Entry::second) != _entries.end();
    }

    /// The empty value when the key is missing.
    Value Get(const Key& key) const {
        const Value* found = Find(key);
        return found ? *found : Value{};
    }
    // The reference points into the vector, so adding another key may leave it dangling. Reading a
    // missing key here inserts it, unlike Get.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : _entries.emplace_back(key, Value{}).second;
    }
    // A repeated key keeps its first place: setting a, b and then a again leaves the order a, b.
    void Set(const Key& key, Value value) { (*this)[key] = std::move(value); }
    void AddPairs(const OrderedMap& source) {
        for (const auto& [key, value] : source) Set(key, value);
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : _entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : _entries) values.push_back(entry.second);
        return values;
    }

    // Order counts: the same pairs inserted in another order are unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace Morvik::GameCore
