#include "data/store/RecordStore.h"

#include <array>
#include <chrono>
#include <ctime>

#include "data/DataEncryptDecrypt.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace huefall {
namespace {

RecordText Failure(RecordSource source, std::string reason) { return RecordText{std::nullopt, source, std::move(reason)}; }

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &parts);
    return text.data();
}

// A free name for the damaged copy: two damaged finds within one second must not collide.
std::string DamagedKey(const std::string& key) {
    std::string base = key + ".damaged." + UtcStamp();
    std::string candidate = base;
    for (int n = 2; engine::Prefs::HasKey(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

bool RecordStore::IsPackedName(const std::string& name) {
    for (const char* packed : {GameConstants::DefaultGameLayout, GameConstants::DefaultGameObjectProperties,
                               GameConstants::DefaultUserDataModel, GameConstants::GameUiHelpProperties,
                               GameConstants::UserUpdates}) {
        if (name == packed) return true;
    }
    return false;
}

RecordText RecordStore::ReadStored(const std::string& key) {
    auto value = engine::Prefs::Backend().Get(key);
    if (!value) return Failure(RecordSource::None, "no stored record");
    if (value->kind != engine::PrefValue::Kind::Text) {
        return Failure(RecordSource::Stored, "holds a number, not an encrypted record");
    }
    try {
        return RecordText{DataEncryptDecrypt::DecryptData(value->text, GameConstants::GamePassPhrase()),
                          RecordSource::Stored, {}};
    } catch (const std::exception& e) {
        return Failure(RecordSource::Stored, e.what());
    }
}

RecordText RecordStore::Read(const std::string& key) {
    RecordText stored = ReadStored(key);
    if (stored.source == RecordSource::Stored) return stored;
    if (!IsPackedName(key)) return Failure(RecordSource::None, "no stored record and no packed default");
    auto packed = engine::Resources::LoadText(key);
    if (!packed) return Failure(RecordSource::Packed, "the packed resource is missing");
    return RecordText{std::move(*packed), RecordSource::Packed, {}};
}

std::optional<std::string> RecordStore::Write(const std::string& key, const std::string& json) {
    std::string sealed;
    try {
        sealed = DataEncryptDecrypt::EncryptData(json, GameConstants::GamePassPhrase());
    } catch (const std::exception& e) {
        return std::string("could not encrypt: ") + e.what();
    }
    if (!engine::Prefs::SetString(key, sealed)) return "the preferences refused the write";
    if (!engine::Prefs::Save()) return "written, but the preferences could not be flushed";
    return std::nullopt;
}

// Copy first, then delete: a crash in between leaves the damaged value in both places, never in none.
std::optional<std::string> RecordStore::MoveAside(const std::string& key) {
    auto value = engine::Prefs::Backend().Get(key);
    if (!value) return std::nullopt;
    std::string aside = DamagedKey(key);
    if (!engine::Prefs::Backend().Set(aside, *value)) return std::nullopt;
    if (!engine::Prefs::Backend().Delete(key)) {
        engine::Prefs::Backend().Delete(aside);
        return std::nullopt;
    }
    engine::Prefs::Save();
    return aside;
}

}  // namespace huefall
