/*
 * Turns a fuzz input into the value to store, then supplies an empty store to hold it;
 * FuzzStoredRecord calls the two in that order.
 */
#include "StoredRecord.h"

#include <memory>

#include "data/DataEncryptDecrypt.h"
#include "data/GameConstants.h"
#include "engine/MemoryPrefs.h"
#include "engine/Settings.h"

namespace huefall::fuzz {

void UseFreshStore() {
    engine::Settings::Clear();
    engine::Prefs::UseBackend(std::make_shared<engine::MemoryPrefs>());
}

std::optional<std::string> StoredValueOf(std::string_view input) {
    constexpr char kSealMark = '\x01';
    if (input.empty() || input.front() != kSealMark) return std::string(input);
    // A fixed salt and vector keep a sealed input's stored value the same on every run.
    const Bytes salt(DataEncryptDecrypt::SaltSize, 0x5a);
    const Bytes vector(DataEncryptDecrypt::VectorSize, 0xa5);
    // Settings left by an earlier input could change the pass phrase. UseFreshStore clears them
    // again before the load, so sealing and opening work from the same settings.
    engine::Settings::Clear();
    try {
        // The mark itself is not sealed: the bytes 01 7B 7D seal the text {}.
        return DataEncryptDecrypt::EncryptData(std::string(input.substr(1)), GameConstants::GamePassPhrase(), salt,
                                               vector);
    } catch (const StoreFormatError&) {
        return std::nullopt;
    }
}

}  // namespace huefall::fuzz
