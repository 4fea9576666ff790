#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/PrefsBackend.h"

namespace engine {

// A read or write the store refused, as the player must hear of it.
struct PrefsFailure {
    enum class Kind { Read, Write };
    Kind kind = Kind::Write;
    std::string key;     // the key read or written; empty for a flush
    std::string reason;  // one line, from the store
    bool damaged = false;
};

// The engine's persistent key-value preferences, one backend per process (SQLite or memory).
// The game calls these as it plays and seldom looks at the answer, so nothing may fail unseen here:
// a write that fails is tried once more, and a refused write or an unreadable store is kept as the
// Failure that the front end reports. Reads that fail give the fallback.
class Prefs {
public:
    static void UseBackend(std::shared_ptr<PrefsBackend> backend);
    static PrefsBackend& Backend();

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    static bool SetInt(const std::string& key, int value);
    // True when key is not stored any more.
    static bool DeleteKey(const std::string& key);
    static bool Save();

    // The value as stored, nothing when absent; throws PrefsError when the store cannot be read.
    static std::optional<PrefValue> Get(const std::string& key);
    // Every value or none, as one write.
    static bool SetMany(const std::vector<PrefWrite>& values);

    // The first failure since the backend was chosen or the last ClearFailure.
    static std::optional<PrefsFailure> Failure();
    static void ClearFailure();

private:
    friend class PrefsHold;
    static void Hold();
    static bool Release();
};

// While one lives, single writes and deletes wait in memory (reads see them) and reach the store
// with the next SetMany, in its transaction, or when the last hold ends: values that belong
// together are stored together or not at all.
class PrefsHold {
public:
    PrefsHold() { Prefs::Hold(); }
    ~PrefsHold() { (void)Prefs::Release(); }
    PrefsHold(const PrefsHold&) = delete;
    PrefsHold& operator=(const PrefsHold&) = delete;
};

}  // namespace engine
