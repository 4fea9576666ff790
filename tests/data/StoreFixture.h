#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/SqlitePrefs.h"

namespace huefall::test {

// A small record standing in for the game's records: strict about member types, lenient about
// missing members, as the game's records are.
struct PlayerCard {
    std::string UserNickName;
    int UserGoldCoins = 0;
    std::vector<int> Stars;
    bool operator==(const PlayerCard&) const = default;
};
void to_json(nlohmann::ordered_json& j, const PlayerCard& card);
void from_json(const nlohmann::ordered_json& j, PlayerCard& card);

// A fresh data dir with a real SQLite preferences file as the engine's backend, and an empty
// assets dir for packed defaults; both removed afterwards.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path PrefsFile() const { return dir_ / "prefs.sqlite3"; }
    std::filesystem::path AssetsDir() const { return dir_ / "assets"; }
    void WriteAsset(const std::string& name, const std::string& text) const;
    // Closes and reopens the preferences file, as a new run would.
    void Reopen();

    std::filesystem::path dir_;
    std::shared_ptr<engine::SqlitePrefs> prefs_;
};

}  // namespace huefall::test
