#pragma once
#include <optional>
#include <string>

#include "data/store/RecordSource.h"

namespace huefall {

// The JSON text of one record as found: text, or the one-line reason there is none.
struct RecordText {
    std::optional<std::string> text;
    RecordSource source = RecordSource::None;
    std::string error;
};

// The untyped half of the record store: encrypted text in the engine's preferences, plain text in
// the packed resources. DataLoadSaveManager<T> adds the JSON on top.
class RecordStore {
public:
    // The five packed resources that may stand in for a record no one has stored yet.
    static bool IsPackedName(const std::string& name);

    // The stored value of key if the preferences hold it (decrypted), else the packed resource if
    // key names one, else nothing. A stored value that cannot be opened is not replaced by the
    // packed one: the caller learns why it failed.
    static RecordText Read(const std::string& key);
    // Only the stored value; source None when the preferences do not hold key.
    static RecordText ReadStored(const std::string& key);

    // Encrypts json under the pass phrase and stores it under key, durably. Returns the reason on
    // failure; the old value is then still in place.
    static std::optional<std::string> Write(const std::string& key, const std::string& json);

    // Moves the stored value of key, as it is, to "<key>.damaged.<UTC timestamp>" and removes key.
    // Returns the new key, or nothing when key is not stored or the move failed (key is then kept).
    static std::optional<std::string> MoveAside(const std::string& key);
};

}  // namespace huefall
