#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Deployment settings: the packed assets/settings.json, overlaid by the system's and the user's
// settings files (SettingsFiles) and a --settings file.
// Keys are dotted paths ("store.passPhrase").
class Settings {
public:
    // A settings file is small and a few levels deep; anything past these is refused unread.
    static constexpr std::size_t kLargestFile = 1u << 20;
    static constexpr int kDeepestNesting = 8;

    static void LoadDefaults();  // packed settings.json, if any
    // Lays a settings file over the settings in place. Returns the error sentence when the file
    // cannot be used at all; a setting whose kind differs from the one in place (text where a
    // number belongs, a value where a group belongs) keeps what was there and gets a sentence in
    // `ignored`.
    static std::optional<std::string> Overlay(const std::filesystem::path& file, std::vector<std::string>& ignored);
    // A number setting outside [low, high] is refused as a wrong kind is: a sentence, and the
    // value in place stays. GetNumber never answers one either.
    static void Bound(const std::string& key, double low, double high);
    static void Set(const std::string& key, nlohmann::json value);
    static std::string GetString(const std::string& key, const std::string& fallback);
    static double GetNumber(const std::string& key, double fallback);
    static bool GetBool(const std::string& key, bool fallback);
    // What was laid in, in order: "the packed settings" and each file's path.
    static const std::vector<std::string>& FilesRead();
    static void Clear();

private:
    static const nlohmann::json* Find(const std::string& key);
};

}  // namespace engine
