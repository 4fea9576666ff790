// The audio manager on the silent backend: what plays on which source, at which volume, and what
// each main-screen start does.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "services/AudioManagerObject.h"

namespace huefall::test {
namespace {
using Theme = GameEnums::ThemeType;

TEST(AudioManagerTest, TheThemesMusicPlaysAtTheStoredVolumesAndTheSlidersShowThem) {
    AudioFixture f(Theme::Space, 0.6f, 0.3f);
    AudioManager* audio = f.Create();
    ASSERT_EQ(AudioManager::Instance(), audio);
    engine::AudioSource& music = *audio->musicAudioSource;
    ASSERT_EQ(audio->gameMusicEffects.size(), 3u);
    // The clip is chosen by the theme's position: Space takes entry 1 and Beach, further down,
    // entry 2.
    EXPECT_EQ(music.clip, audio->gameMusicEffects[1]);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
    EXPECT_FLOAT_EQ(f.musicSlider->value(), 0.6f);
    // All four effect sources share the one effects volume, 0.3, while the music keeps its own
    // 0.6. The two values differ so that a mix-up would show.
    for (const char* name : {"Ball", "Won", "Lose", "Button"}) EXPECT_FLOAT_EQ(f.SourceOf(name).volume(), 0.3f) << name;
    EXPECT_FLOAT_EQ(f.effectsSlider->value(), 0.3f);
    EXPECT_EQ(audio->GameSound, f.profile->Music);  // shared, so the sliders' changes reach the profile

    f.profile->CurrentActiveTheme = Theme::Beach;
    audio->UpdatingGameMusic();
    EXPECT_EQ(music.clip, audio->gameMusicEffects[2]);
    // The value 7 lies beyond the three music clips, so using it as an index unchecked would read
    // outside the list. The clip and the playing state must both stay as they were.
    f.profile->CurrentActiveTheme = static_cast<Theme>(7);  // no such theme: the music goes on
    audio->UpdatingGameMusic();
    EXPECT_EQ(music.clip, audio->gameMusicEffects[2]);
    EXPECT_TRUE(music.isPlaying());
}

TEST(AudioManagerTest, TheNameChoosesTheSourceAndTheIndexTheClip) {
    AudioFixture f(Theme::Basic, 1, 0.3f);
    AudioManager* audio = f.Create();
    audio->PlaySoundEffects("Ball", 1, true);
    // The name picks the source and the number picks the clip from the whole sounds list: index 1
    // on "Ball" plays the clip stored in sounds[1] through Ball's source, and the source called
    // "Won" stays unused.
    EXPECT_EQ(f.SourceOf("Ball").lastPlayed(), audio->sounds[1].clip.get());
    EXPECT_TRUE(f.SourceOf("Ball").isPlaying());
    EXPECT_EQ(f.SourceOf("Won").lastPlayed(), nullptr);
    audio->PlaySoundEffects("Whistle", 0, true);  // no such sound: nothing plays
    audio->PlaySoundEffects("Lose", 9, true);     // no such clip: the source is switched on, nothing plays
    EXPECT_EQ(f.SourceOf("Lose").lastPlayed(), nullptr);
    // A request is noted even when no clip exists for it, so Requested() tells what was asked for
    // and lastPlayed() what was really started.
    EXPECT_EQ(audio->Requested().back(), (AudioManager::Request{"Lose", 9, true}));
}

TEST(AudioManagerTest, SwitchingASoundOffSilencesItsSourceUntilItIsAskedForAgain) {
    AudioFixture f(Theme::Basic, 1, 1);
    AudioManager* audio = f.Create();
    engine::AudioSource& button = f.SourceOf("Button");
    audio->PlaySoundEffects("Button", 3, true);
    EXPECT_TRUE(button.isPlaying());
    // Passing false disables the source, which also cuts off the sound already playing. The next
    // request with true has to enable it again before it can play.
    audio->PlaySoundEffects("Button", 3, false);
    EXPECT_FALSE(button.enabled());
    EXPECT_FALSE(button.isPlaying());
    button.PlayOneShot(audio->sounds[3].clip);  // a switched-off source starts nothing
    EXPECT_FALSE(button.isPlaying());
    audio->PlaySoundEffects("Ball", 0, true);  // the other sources are untouched
    EXPECT_TRUE(f.SourceOf("Ball").isPlaying());
    audio->PlaySoundEffects("Button", 3, true);
    EXPECT_TRUE(button.enabled());
    EXPECT_TRUE(button.isPlaying());
}

TEST(AudioManagerTest, TheSlidersSetTheSourcesAndTheProfile) {
    AudioFixture f(Theme::Basic, 1, 1);
    AudioManager* audio = f.Create();
    audio->SetMusicVolume(0.25f);
    audio->SetSoundEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), 0.25f);
    EXPECT_FLOAT_EQ(f.SourceOf("Won").volume(), 0.5f);
    // The setters are called on the manager, yet the profile shows the new values, because both
    // hold the same GameMusic object. A manager with its own copy would lose the player's choice.
    EXPECT_FLOAT_EQ(f.profile->Music->GameMusicStatus, 0.25f);
    EXPECT_FLOAT_EQ(f.profile->Music->GameSoundStatus, 0.5f);
}

TEST(AudioManagerTest, AManagerMadeBeforeTheProfileWasReadTakesItWhenItArrives) {
    AudioFixture f(Theme::Space, 0.4f, 0.2f);
    // Only the settings let go of the profile. The fixture's own pointer keeps it alive, so the
    // same object can be handed back further down.
    f.game().UserDataModelInstance.reset();
    AudioManager* audio = f.Create();
    EXPECT_FALSE(audio->musicAudioSource->isPlaying());
    audio->PlaySoundEffects("Ball", 0, true);  // still plays, at full volume
    EXPECT_TRUE(f.SourceOf("Ball").isPlaying());
    f.game().UserDataModelInstance = f.profile;
    // Nobody tells the manager that the profile has arrived. It has to notice during this one
    // frame, then start the music for Space and bring the effects from full volume down to 0.2.
    f.h.Step();
    EXPECT_EQ(audio->musicAudioSource->clip, audio->gameMusicEffects[1]);
    EXPECT_TRUE(audio->musicAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(f.SourceOf("Ball").volume(), 0.2f);
}

// Each main-screen load brings its own copy of the manager, as the scene does.
struct MainScreenLoads : AudioFixture {
    // The slider made by the latest load of the main screen. Each load overwrites it, so it must
    // be read before the next one.
    engine::Slider* copySlider = nullptr;
    // The first clip of the manager made by the latest load, noted at creation because a later
    // copy is gone by the time a test looks. It is meant for comparing addresses.
    const engine::AudioClip* copyClip = nullptr;
    explicit MainScreenLoads(std::optional<std::string> country) : AudioFixture(Theme::Basic, 0.7f, 0.4f, std::move(country)) {
        // The scene function captures this and writes to the fields above, so the fixture has to
        // stay at the same address for as long as its scenes are loaded.
        h.engine().RegisterScene(GameConstants::MainScreen, [this](engine::Engine& e) {
            // CreateGameObject takes no engine argument, so the engine that loads the scene is
            // made current before any object is created.
            e.MakeCurrent();
            copySlider = engine::CreateGameObject("GameMusicSlider")->AddComponent<engine::Slider>();
            copyClip = CreateAudioManager("AudioManager", nullptr, copySlider, nullptr)->sounds[0].clip.get();
        });
        // The two levels differ, so the result shows which of them was taken.
        game().MinimumAdPlayingLevel = 2;
        game().DelayedAdMinimumPlayingLevel = 6;
    }
    void LoadMainScreen() {
        h.engine().LoadSceneNow(GameConstants::MainScreen);
        // Two frames give the new manager time to start and, when another one already exists, to
        // be removed.
        h.Step(2);
    }
};

TEST(AudioManagerTest, ALaterMainScreenCopyShowsTheVolumesAndGoesWhileTheFirstPlaysOn) {
    MainScreenLoads f(std::nullopt);
    f.LoadMainScreen();
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    // The address of the music clip is kept to show that the second load doesn't put another clip
    // on the surviving source.
    const engine::AudioClip* playing = first->musicAudioSource->lastPlayed();
    f.musicSlider = nullptr;
    f.LoadMainScreen();
    EXPECT_EQ(AudioManager::Instance(), first);
    // The second load made this slider, and it shows 0.7 from the profile, so the copy sets up its
    // sliders before it goes.
    EXPECT_FLOAT_EQ(f.copySlider->value(), 0.7f);
    EXPECT_EQ(first->musicAudioSource->lastPlayed(), playing);
    // Equal addresses mean that both managers share one loaded clip.
    EXPECT_EQ(f.copyClip, first->sounds[0].clip.get()) << "the copy read the sound files again";
    EXPECT_TRUE(first->musicAudioSource->isPlaying());
    int managers = 0;
    for (auto* o : f.h.engine().FindObjectsOfType<AudioManager>()) managers += o != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST(AudioManagerTest, EachMainScreenStartSetsTheAdvertisementLevelByCountry) {
    struct Case {
        std::optional<std::string> country;
        int expected;
    };
    // The three named countries get the delayed level 6, and others get 2. The comparison minds
    // upper and lower case, so "chile" counts as another country, and a profile without a country
    // also gets 2.
    const Case cases[] = {{"Chile", 6}, {"Brazil", 6}, {"Ecuador", 6}, {"India", 2}, {"chile", 2}, {std::nullopt, 2}};
    for (const Case& c : cases) {
        MainScreenLoads f(c.country);
        f.LoadMainScreen();
        EXPECT_EQ(f.game().AdPlayingLevel, c.expected) << c.country.value_or("no country");
        // Clearing the level makes the second load prove itself: the value can come back only if
        // that start sets it again, although a manager from the first load already exists.
        f.game().AdPlayingLevel = 0;
        f.LoadMainScreen();
        EXPECT_EQ(f.game().AdPlayingLevel, c.expected) << c.country.value_or("no country") << ", second start";
    }
}

}  // namespace
}  // namespace huefall::test
