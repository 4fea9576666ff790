#pragma once
#include <memory>
#include <string>

#include "engine/PrefsBackend.h"

namespace engine {

// The engine's persistent key-value preferences, one backend per process (SQLite or memory).
class Prefs {
public:
    static void UseBackend(std::shared_ptr<PrefsBackend> backend);
    static PrefsBackend& Backend();

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    static bool SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    static bool Save();
};

}  // namespace engine
