/*
 * Builds and clears away the surroundings of a store test: a temporary directory, a SQLite
 * preferences file and the engine's global settings. Those globals outlive a single test, so they
 * are reset both before and after it.
 */
#include "data/StoreFixture.h"

#include <fstream>
#include <random>

#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

namespace huefall::test {

void to_json(nlohmann::ordered_json& j, const PlayerCard& card) {
    j = nlohmann::ordered_json{
        {"UserNickName", card.UserNickName}, {"UserGoldCoins", card.UserGoldCoins}, {"Stars", card.Stars}};
}

void from_json(const nlohmann::ordered_json& j, PlayerCard& card) {
    if (!j.is_object()) throw std::runtime_error("a PlayerCard is a JSON object");
    // Starts from defaults, so a member missing from the JSON does not keep the card's earlier
    // value.
    card = PlayerCard{};
    if (j.contains("UserNickName")) j.at("UserNickName").get_to(card.UserNickName);
    if (j.contains("UserGoldCoins")) j.at("UserGoldCoins").get_to(card.UserGoldCoins);
    if (j.contains("Stars")) j.at("Stars").get_to(card.Stars);
}

void StoreFixture::SetUp() {
    std::random_device seed;
    dir_ = std::filesystem::temp_directory_path() / ("huefall-store-" + std::to_string(seed()));
    // Also creates the parent directory, which must exist before SQLite can create the preferences
    // file in it.
    std::filesystem::create_directories(AssetsDir());
    engine::Settings::Clear();
    engine::Resources::SetAssetsDir(AssetsDir());
    prefs_ = std::make_shared<engine::SqlitePrefs>(PrefsFile());
    engine::Prefs::UseBackend(prefs_);
}

void StoreFixture::TearDown() {
    // The engine lets go of the backend first, so that the reset can close the file before its
    // directory is removed.
    engine::Prefs::UseBackend(nullptr);
    prefs_.reset();
    engine::Resources::SetAssetsDir({});
    engine::Settings::Clear();
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void StoreFixture::WriteAsset(const std::string& name, const std::string& text) const {
    std::ofstream(AssetsDir() / name, std::ios::binary) << text;
}

void StoreFixture::Reopen() {
    // Both references go before the file is opened again, so later reads come from disk, not from
    // the old object.
    engine::Prefs::UseBackend(nullptr);
    prefs_.reset();
    prefs_ = std::make_shared<engine::SqlitePrefs>(PrefsFile());
    engine::Prefs::UseBackend(prefs_);
}

}  // namespace huefall::test
