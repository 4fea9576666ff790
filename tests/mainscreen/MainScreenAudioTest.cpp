// The sound player as the main screen brings it: the theme's music, the stored volumes on the
// screen's sliders, and the advertisement level by country at every main-screen start.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MainScreenFixture.h"
#include "data/GameMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "flow/GameManager.h"
#include "services/AudioManager.h"

namespace huefall::test {
namespace {
using ThemeType = GameEnums::ThemeType;

// Counts the sound players among the engine's objects instead of asking Instance, which can name
// only one and would not reveal a second.
int Managers(MainScreenHarness& game) {
    int count = 0;
    for (AudioManager* manager : game.h->engine().FindObjectsOfType<AudioManager>()) count += manager != nullptr;
    return count;
}

TEST(MainScreenAudioTest, TheFirstMainScreenStartsTheThemesMusicAtTheStoredVolumes) {
    MainScreenHarness game;
    // Theme and volumes are set before the screen opens, because the checks below expect the sound
    // player to start with them.
    game.Player().CurrentActiveTheme = ThemeType::Space;
    game.Player().Music->GameMusicStatus = 0.6f;
    game.Player().Music->GameSoundStatus = 0.3f;
    // The harness has already created the long-lived objects at this point, and the sound player
    // must not be among them.
    EXPECT_EQ(AudioManager::Instance(), nullptr) << "the sound player came before the main screen";
    MainScreenManager& screen = game.Open();
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(screen.audioManager.Get(), audio);
    // The Space theme must choose the clip at index 1. Comparing addresses shows that it is that
    // very clip.
    EXPECT_EQ(audio->musicAudioSource->lastPlayed(), audio->gameMusicEffects.at(1).get());
    EXPECT_TRUE(audio->musicAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), 0.6f);
    for (const Sound& sound : audio->sounds) EXPECT_FLOAT_EQ(sound.source->volume(), 0.3f) << sound.name;
    EXPECT_FLOAT_EQ(screen.GameMusicSlider()->value(), 0.6f);
    EXPECT_FLOAT_EQ(screen.GameSoundEffectsSlider()->value(), 0.3f);
    // Both pointers must lead to one record, so a volume changed through the sound player is
    // changed in the profile as well.
    EXPECT_EQ(audio->GameSound, game.Player().Music) << "the volumes are the profile's record, not a copy";
}

TEST(MainScreenAudioTest, EachLaterMainScreenShowsTheVolumesAndTheFirstPlayerPlaysOn) {
    MainScreenHarness game;
    game.Open();
    AudioManager* first = AudioManager::Instance();
    const engine::AudioClip* playing = first->musicAudioSource->lastPlayed();
    // The values are moved through the sliders, so the later screens can show 0.25 and 0.4 only if
    // the change was kept beyond the screen on which it was made.
    game.Screen().GameMusicSlider()->SetValue(0.25f);
    game.Screen().GameSoundEffectsSlider()->SetValue(0.4f);
    for (int load = 0; load < 2; ++load) {
        // Each pass loads the main screen again, and with it another sound player that has to give
        // way to the first.
        MainScreenManager& screen = game.Open();
        game.h->Step();
        EXPECT_EQ(AudioManager::Instance(), first) << load;
        EXPECT_EQ(Managers(game), 1) << load << ": the main screen's copy stayed";
        EXPECT_FLOAT_EQ(screen.GameMusicSlider()->value(), 0.25f) << load;
        EXPECT_FLOAT_EQ(screen.GameSoundEffectsSlider()->value(), 0.4f) << load;
        EXPECT_EQ(first->musicAudioSource->lastPlayed(), playing) << load << ": the music started again";
        EXPECT_TRUE(first->musicAudioSource->isPlaying()) << load;
    }
}

TEST(MainScreenAudioTest, EveryMainScreenStartSetsTheAdvertisementLevelByTheStoredCountry) {
    struct Case {
        std::optional<std::string> country;
        bool delayed;
    };
    // Three countries take the delayed level. The others take the ordinary one, and so does a
    // profile with no country stored.
    const Case cases[] = {{"Chile", true}, {"Mexico", true}, {"Argentina", true}, {"India", false}, {"Spain", false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        MainScreenHarness game;
        game.Player().UserCountry = c.country;
        GameManager& manager = *GameManager::Instance();
        game.h->Step(3);  // the start scene's time: remote configuration has registered its defaults
        for (int start = 0; start < 2; ++start) {
            // The three levels are put back before each start, so the second start has to do the
            // work again and cannot pass on what the first one left. The 3 and 7 also serve as
            // marks that show which value was replaced.
            manager.MinimumAdPlayingLevel = 3;
            manager.DelayedAdMinimumPlayingLevel = 7;
            manager.AdPlayingLevel = 0;
            game.Open();
            game.h->Step();
            const std::string what = c.country.value_or("no country") + ", start " + std::to_string(start);
            // Remote configuration is asked for the country's own level only, and that level applies.
            EXPECT_EQ(manager.AdPlayingLevel, c.delayed ? manager.DelayedAdMinimumPlayingLevel : manager.MinimumAdPlayingLevel) << what;
            // The level of the other group must keep its mark. For Chile the minimum stays 3 while
            // the delayed level moves away from 7, and for India it is the other way round.
            EXPECT_EQ(c.delayed ? manager.MinimumAdPlayingLevel : manager.DelayedAdMinimumPlayingLevel, c.delayed ? 3 : 7) << what;
            EXPECT_NE(manager.AdPlayingLevel, c.delayed ? 7 : 3) << what << ": remote configuration was not asked";
        }
    }
}

}  // namespace
}  // namespace huefall::test
