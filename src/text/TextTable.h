#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace huefall {

// One language's key -> text map. Keeps the order in which entries were added, so that a
// dump lists them as the table was built; a key that is already present is not replaced.
class TextTable {
public:
    using Entry = std::pair<std::string, std::string>;

    bool Add(std::string key, std::string text);  // false when the key was already present
    const std::string* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    void clear();

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace huefall
