#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "data/DataLoadSaveManager.h"
#include "engine/Prefs.h"

namespace huefall::fuzz {

// An empty memory store and no settings (so the default pass phrase), fresh for every input.
void UseFreshStore();

// The input as a stored value: as it stands, or, when it starts with byte 1, the rest sealed the
// way the game seals a record, so that mutated JSON also gets past the cipher to the readers.
// Nothing when the rest cannot be sealed (the game never writes a value that is not UTF-8).
std::optional<std::string> StoredValueOf(std::string_view input);

// A value found under key is loaded as the game loads it: a record that loads must save and load
// again unchanged; one that does not must say why and be moved aside intact.
template <class T>
int FuzzStoredRecord(const std::uint8_t* data, std::size_t size, const std::string& key, std::string_view kind) {
    std::optional<std::string> value = StoredValueOf(AsText(data, size));
    if (!value) return 0;
    UseFreshStore();
    engine::Prefs::SetString(key, *value);
    DataLoadSaveManager<T> manager;
    LoadResult<T> loaded = manager.Load(key);
    Check(loaded.source == RecordSource::Stored, std::string(kind) + " held in the store was not read from it");
    if (!loaded.record) {
        Check(!loaded.error.empty(), std::string(kind) + " failed to load without a reason");
        std::optional<std::string> aside = manager.QuarantineDamaged(key);
        Check(aside && !engine::Prefs::HasKey(key) && engine::Prefs::GetString(*aside) == *value,
              std::string(kind) + " that does not load was not moved aside intact");
        return 0;
    }
    // A view of a key its bag lacks writes what it parsed last, so only the first write of a
    // freshly read record is compared (the views a save adds are not read back).
    const std::string before = WrittenForm(*loaded.record, kind);
    std::optional<std::string> error = manager.Save(*loaded.record, key);
    Check(!error, std::string(kind) + " that loaded cannot be saved: " + error.value_or(""));
    LoadResult<T> reloaded = manager.Load(key);
    Check(reloaded.record != nullptr, std::string(kind) + " that was saved does not load: " + reloaded.error);
    Check(WrittenForm(*reloaded.record, kind) == before, std::string(kind) + " changes between a load and the next");
    return 0;
}

}  // namespace huefall::fuzz
