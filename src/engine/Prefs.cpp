#include "engine/Prefs.h"

#include "engine/MemoryPrefs.h"

namespace engine {
namespace {
std::shared_ptr<PrefsBackend>& Current() {
    static std::shared_ptr<PrefsBackend> backend = std::make_shared<MemoryPrefs>();
    return backend;
}
}  // namespace

void Prefs::UseBackend(std::shared_ptr<PrefsBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<MemoryPrefs>();
}

PrefsBackend& Prefs::Backend() { return *Current(); }

bool Prefs::HasKey(const std::string& key) { return Current()->Get(key).has_value(); }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto value = Current()->Get(key);
    if (!value || value->kind != PrefValue::Kind::Text) return fallback;
    return value->text;
}

bool Prefs::SetString(const std::string& key, const std::string& value) {
    return Current()->Set(key, PrefValue{PrefValue::Kind::Text, value, 0});
}

int Prefs::GetInt(const std::string& key, int fallback) {
    auto value = Current()->Get(key);
    if (!value || value->kind != PrefValue::Kind::Int) return fallback;
    return value->number;
}

bool Prefs::SetInt(const std::string& key, int value) {
    return Current()->Set(key, PrefValue{PrefValue::Kind::Int, {}, value});
}

void Prefs::DeleteKey(const std::string& key) { Current()->Delete(key); }

bool Prefs::Save() { return Current()->Flush(); }

}  // namespace engine
