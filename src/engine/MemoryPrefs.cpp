/*
 * Backs the preferences with a map that lasts as long as this object, so Set and SetMany have no
 * failure to report.
 */
#include "engine/MemoryPrefs.h"

namespace engine {

std::optional<PrefValue> MemoryPrefs::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefs::Set(const std::string& key, const PrefValue& value) {
    values_[key] = value;
    return true;
}

bool MemoryPrefs::SetMany(const std::vector<PrefWrite>& values) {
    // Applied in order, so the last write to a key decides: set then remove leaves it absent.
    for (const auto& write : values) {
        if (write.remove) {
            values_.erase(write.key);
        } else {
            values_[write.key] = write.value;
        }
    }
    return true;
}

// False means only that the key was absent.
bool MemoryPrefs::Delete(const std::string& key) { return values_.erase(key) > 0; }

std::vector<std::string> MemoryPrefs::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

}  // namespace engine
