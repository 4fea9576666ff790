/*
 * Moves record text between its JSON form and the encrypted values in the preferences, with packed
 * resources as the fallback for reading. Read goes through ReadStored, which decrypts a value or
 * takes the text from a process-wide cache of opened values; Write is WriteAll with one record.
 * Failures come back as a status or a reason string: preference read errors and decryption or
 * encryption exceptions are caught here. MoveAside renames a value without opening it, so it also
 * works on one that cannot be decrypted.
 */
#include "data/store/RecordStore.h"

#include <map>
#include <mutex>

#include "data/DataEncryptDecrypt.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/UtcStamp.h"

namespace huefall {
namespace {

RecordText Failure(RecordSource source, LoadStatus status, std::string reason) {
    return RecordText{std::nullopt, source, std::move(reason), status};
}

// A free name for the damaged copy: two damaged finds within one second must not collide.
std::string DamagedKey(const std::string& key) {
    std::string base = key + ".damaged." + engine::UtcStamp();
    std::string candidate = base;
    // Numbering starts at 2: when base is taken the next tries are base-2, then base-3, until a
    // key is free.
    for (int n = 2; engine::Prefs::HasKey(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// The last value opened under each key. The start-up asks for a record more than once (is it
// sealed under this pass phrase? is it damaged? load it), and opening the catalogue costs
// milliseconds; a value is reused only while the stored text and the phrase are exactly the same.
class OpenedValues {
public:
    std::optional<std::string> Find(const std::string& key, const std::string& sealed, const std::string& phrase) {
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        // Different sealed text or a different phrase counts as a miss. That is why WriteAll does
        // not touch the cache: once other text is stored under the key, the old entry no longer
        // matches and ReadStored decrypts afresh.
        if (it == values_.end() || it->second.sealed != sealed || it->second.phrase != phrase) return std::nullopt;
        // Returns a copy made under the lock, so the caller may move from it without emptying the
        // cache entry.
        return it->second.text;
    }
    void Keep(const std::string& key, std::string sealed, std::string phrase, std::string text) {
        std::lock_guard lock(mutex_);
        values_[key] = {std::move(sealed), std::move(phrase), std::move(text)};
    }
    void Forget(const std::string& key) {
        std::lock_guard lock(mutex_);
        values_.erase(key);
    }

private:
    struct Opened {
        std::string sealed, phrase, text;
    };
    std::mutex mutex_;
    std::map<std::string, Opened> values_;
};

OpenedValues& Opened() {
    static OpenedValues values;
    return values;
}

std::string Refused() {
    std::string reason = engine::Prefs::Backend().LastError();
    return "the preferences refused the write" + (reason.empty() ? std::string() : " (" + reason + ")");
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
    std::optional<engine::PrefValue> value;
    try {
        value = engine::Prefs::Get(key);
    } catch (const engine::PrefsError& e) {
        // Kept apart from Absent on purpose: Absent would make Read fall back to the packed
        // default although a stored record may exist.
        return Failure(RecordSource::None, LoadStatus::StoreError, e.what());
    }
    if (!value) return Failure(RecordSource::None, LoadStatus::Absent, "no stored record");
    if (value->kind != engine::PrefValue::Kind::Text) {
        return Failure(RecordSource::Stored, LoadStatus::Damaged, "holds a number, not an encrypted record");
    }
    const std::string phrase = GameConstants::GamePassPhrase();
    if (auto text = Opened().Find(key, value->text, phrase)) {
        return RecordText{std::move(*text), RecordSource::Stored, {}, LoadStatus::Loaded};
    }
    try {
        std::string text = DataEncryptDecrypt::DecryptData(value->text, phrase);
        // The sealed text can be moved because nothing reads value after this, but text is copied,
        // since the next line still returns it.
        Opened().Keep(key, std::move(value->text), phrase, text);
        return RecordText{std::move(text), RecordSource::Stored, {}, LoadStatus::Loaded};
    } catch (const SealedOtherwiseError& e) {
        // This handler must stay ahead of the std::exception one, which would also catch this type
        // and leave sealedOtherwise false.
        RecordText failure = Failure(RecordSource::Stored, LoadStatus::Damaged, e.what());
        failure.sealedOtherwise = true;
        return failure;
    } catch (const std::exception& e) {
        return Failure(RecordSource::Stored, LoadStatus::Damaged, e.what());
    }
}

RecordText RecordStore::Read(const std::string& key) {
    RecordText stored = ReadStored(key);
    // Only Absent goes on to the packed default. A Damaged or StoreError result is returned as it
    // is, so a default never hides a record that failed to open.
    if (stored.status != LoadStatus::Absent) return stored;
    if (!IsPackedName(key)) {
        return Failure(RecordSource::None, LoadStatus::Absent, "no stored record and no packed default");
    }
    auto packed = engine::Resources::LoadText(key);
    if (!packed) {
        // Absent with source Packed tells a missing asset file apart from a key that has no
        // default, which is reported with source None.
        return Failure(RecordSource::Packed, LoadStatus::Absent,
                       "the packed resource is missing from " + engine::Resources::AssetsDir().string() +
                           "; reinstall the game or set HUEFALL_ASSETS to its assets folder");
    }
    return RecordText{std::move(*packed), RecordSource::Packed, {}, LoadStatus::Loaded};
}

std::optional<std::string> RecordStore::Write(const std::string& key, const std::string& json) {
    return WriteAll({RecordWrite{key, json}}, {});
}

std::optional<std::string> RecordStore::WriteAll(const std::vector<RecordWrite>& records,
                                                 const std::vector<engine::PrefWrite>& plain) {
    std::vector<engine::PrefWrite> writes;
    writes.reserve(records.size() + plain.size());
    for (const auto& record : records) {
        try {
            // Every record is encrypted before the preferences are touched, so a failure on the
            // second of three records returns with nothing written.
            std::string sealed = DataEncryptDecrypt::EncryptData(record.json, GameConstants::GamePassPhrase());
            writes.push_back({record.key, {engine::PrefValue::Kind::Text, std::move(sealed), 0}});
        } catch (const std::exception& e) {
            return record.key + ": could not encrypt: " + e.what();
        }
    }
    writes.insert(writes.end(), plain.begin(), plain.end());
    if (!engine::Prefs::SetMany(writes)) return Refused();
    if (!engine::Prefs::Save()) return "written, but the preferences could not be flushed";
    return std::nullopt;
}

// Copy first, then delete: a crash in between leaves the damaged value in both places, never in none.
std::optional<std::string> RecordStore::MoveAside(const std::string& key) {
    std::optional<engine::PrefValue> value;
    try {
        value = engine::Prefs::Get(key);
    } catch (const engine::PrefsError&) {
        return std::nullopt;
    }
    if (!value) return std::nullopt;
    std::string aside = DamagedKey(key);
    // Copies the value together with its kind, so a number found where a record belongs is kept as
    // a number.
    if (!engine::Prefs::SetMany({{aside, *value}})) return std::nullopt;
    if (!engine::Prefs::DeleteKey(key)) {
        // The original could not be removed, so the copy is taken back; otherwise each new attempt
        // would add another damaged key.
        engine::Prefs::DeleteKey(aside);
        return std::nullopt;
    }
    // Drops the opened text held for a key that is no longer stored.
    Opened().Forget(key);
    engine::Prefs::Save();
    return aside;
}

}  // namespace huefall
