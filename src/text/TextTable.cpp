/*
 * Entries sit in a vector and a hash index maps each key to its position; a pointer from Find
 * holds only until the next Add or clear.
 */
#include "text/TextTable.h"

namespace huefall {

bool TextTable::Add(std::string key, std::string text) {
    // The index copies the key, because the new entry takes the original.
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(std::move(key), std::move(text));
    return added;
}

const std::string* TextTable::Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void TextTable::clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace huefall
