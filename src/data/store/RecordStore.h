#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/store/LoadStatus.h"
#include "data/store/RecordSource.h"
#include "engine/PrefsBackend.h"

namespace huefall {

// The JSON text of one record as found: text, or the one-line reason there is none.
struct RecordText {
    std::optional<std::string> text;
    RecordSource source = RecordSource::None;
    std::string error;
    LoadStatus status = LoadStatus::Absent;
    bool sealedOtherwise = false;  // Damaged: well formed, but does not open with this pass phrase
};

// One record to store: its key and its JSON text.
struct RecordWrite {
    std::string key;
    std::string json;
};

// The untyped half of the record store: encrypted text in the engine's preferences, plain text in
// the packed resources. DataLoadSaveManager<T> adds the JSON on top.
class RecordStore {
public:
    // The five packed resources that may stand in for a record no one has stored yet.
    static bool IsPackedName(const std::string& name);

    // The stored value of key if the preferences hold it (decrypted), else the packed resource if
    // key names one, else nothing. A stored value that cannot be opened, or preferences that cannot
    // be read, are not replaced by the packed one: the caller learns why it failed.
    static RecordText Read(const std::string& key);
    // Only the stored value: Absent when the preferences do not hold key, Damaged when the value
    // does not open, StoreError when the preferences cannot be read.
    static RecordText ReadStored(const std::string& key);

    // Encrypts json under the pass phrase and stores it under key, durably. Returns the reason on
    // failure; the old value is then still in place.
    static std::optional<std::string> Write(const std::string& key, const std::string& json);
    // The records (encrypted) and the plain values in one write: all of them are stored, or none.
    static std::optional<std::string> WriteAll(const std::vector<RecordWrite>& records,
                                               const std::vector<engine::PrefWrite>& plain);

    // Moves the stored value of key, as it is, to "<key>.damaged.<UTC timestamp>" and removes key.
    // Returns the new key, or nothing when key is not stored or the move failed (key is then kept).
    static std::optional<std::string> MoveAside(const std::string& key);
};

}  // namespace huefall
