#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/JsonFwd.h"

namespace huefall {

// A map from key to text that keeps its keys in insertion order, as its JSON form does.
class PropertyBag {
public:
    using Entry = std::pair<std::string, std::string>;

    PropertyBag() = default;
    PropertyBag(std::initializer_list<Entry> entries);

    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Adds a new key; a key the bag already holds throws std::invalid_argument.
    void Add(std::string key, std::string value);
    // Adds the key, or replaces the text of a key the bag holds (keeping its place).
    void Set(std::string key, std::string value);

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const PropertyBag&) const = default;

private:
    std::vector<Entry> entries_;
};

void to_json(Json& json, const PropertyBag& bag);

}  // namespace huefall
