#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Deployment settings: the packed assets/settings.json, overlaid by a --settings file.
// Keys are dotted paths ("store.passPhrase").
class Settings {
public:
    static void LoadDefaults();                                   // packed settings.json, if any
    static std::optional<std::string> Overlay(const std::filesystem::path& file);  // error text on failure
    static void Set(const std::string& key, nlohmann::json value);
    static std::string GetString(const std::string& key, const std::string& fallback);
    static double GetNumber(const std::string& key, double fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static void Clear();

private:
    static const nlohmann::json* Find(const std::string& key);
};

}  // namespace engine
