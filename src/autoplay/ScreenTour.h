#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/GameEnums.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace huefall {

class GameFonts;

// Walks the game headless to one screen as a player would get there (answering the language
// panel, agreeing to the terms, waiting out the greeting, pressing the main screen's buttons),
// lets it settle and draws it into a picture. The stops are named by Names().
class ScreenTour {
public:
    using Language = GameEnums::Language;

    // The screens the tour can stop at, in the order a player meets them.
    static const std::vector<std::string>& Names();
    // A sentence naming the stops when `name` is none of them.
    static std::optional<std::string> Unknown(const std::string& name);
    // A language by its English name (any letter case), like "Hindi".
    static std::optional<Language> LanguageNamed(const std::string& name);

    ScreenTour(engine::Engine& engine, std::string screen, std::optional<Language> language = std::nullopt);

    // Before the start scene opens: the country whose language panel a walk to `screen` needs.
    static void Prepare(const std::string& screen, std::optional<Language> language);
    // The start scene must be open. Walks to the screen and settles; a sentence when it cannot.
    std::optional<std::string> Walk();
    std::optional<std::string> SavePicture(const std::filesystem::path& file, const GameFonts& fonts) const;

    static constexpr int kSettleFrames = 30;

private:
    enum class Reached { Not, Here, Beyond };
    bool Step();
    Reached AtStartScreen(std::optional<std::string>& problem);
    std::optional<std::string> AnswerLanguagePanel(engine::GameObject* panel);
    bool GreetingShows() const;
    std::optional<std::string> MissedOnStart() const;
    std::optional<std::string> OpenOnMainScreen();
    void SkipWalkThrough() const;
    std::optional<std::string> PressOnMainScreen(engine::GameObject* root, const std::string& name);
    std::optional<std::string> WaitOutAdvertisement();

    engine::Engine& engine_;
    std::string screen_;
    std::optional<Language> language_;
    bool languageAnswered_ = false;
};

}  // namespace huefall
