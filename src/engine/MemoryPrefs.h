#pragma once
#include <map>

#include "engine/PrefsBackend.h"

namespace engine {

// Preferences held in memory only: for tests and for runs that must leave nothing behind.
class MemoryPrefs final : public PrefsBackend {
public:
    std::optional<PrefValue> Get(const std::string& key) const override;
    bool Set(const std::string& key, const PrefValue& value) override;
    bool SetMany(const std::vector<PrefWrite>& values) override;
    bool Delete(const std::string& key) override;
    std::vector<std::string> Keys() const override;
    bool Flush() override { return true; }
    std::string LastError() const override { return {}; }

private:
    std::map<std::string, PrefValue> values_;
};

}  // namespace engine
