/*
 * Keeps text entries in insertion order with unique keys and finds them by scanning from the
 * front.
 */
#include "data/PropertyBag.h"

#include <stdexcept>
#include "data/Json.h"

namespace huefall {

PropertyBag::PropertyBag(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
}

const std::string* PropertyBag::Find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

// A repeated key throws and leaves the bag unchanged, so an initializer list with a duplicate
// fails to construct.
void PropertyBag::Add(std::string key, std::string value) {
    if (Contains(key)) throw std::invalid_argument("the property bag already holds the key " + key);
    entries_.emplace_back(std::move(key), std::move(value));
}

// Replaces the value in place, so an existing key keeps its position; a new key goes to the end.
void PropertyBag::Set(std::string key, std::string value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

void to_json(Json& json, const PropertyBag& bag) {
    json = Json::object();
    for (const auto& [key, value] : bag) json[key] = value;
}

}  // namespace huefall
