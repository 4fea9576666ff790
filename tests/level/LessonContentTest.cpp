// The lessons of the packed first episode: a level that teaches a mechanic has that mechanic,
// and a lesson about a booster comes with one to use.
#include <gtest/gtest.h>

#include <functional>

#include "data/Booster.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "engine/EngineHarness.h"

namespace huefall::test {
namespace {

using C = GameConstants;
using T = C::InstructionType;
using P = C::NonBoosterType;

bool IsFilter(P type) { return type == P::RedFilter || (type >= P::BlueFilter && type <= P::OrangeFilter); }

TEST(LessonContentTest, EachAuthoredLessonHasWhatItTeaches) {
    engine::EngineHarness scratch;  // memory preferences: the packed catalogue is read
    auto catalogue = DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(C::DefaultGameLayout);
    ASSERT_NE(catalogue, nullptr);
    const auto& levels = *catalogue->EpisodeList->at(0)->LevelList;
    const struct {
        int level;
        T lesson;
        std::function<bool(const Level&)> has;
    } lessons[] = {
        {3, T::ColorFiltersInstruction, [](const Level& l) {
             for (const auto& piece : *l.GameLayout->NonBoosters) {
                 if (IsFilter(piece->Type())) return true;
             }
             return false;
         }},
        {4, T::ShieldInstruction, [](const Level& l) { return l.Boosters->Shields > 0; }},
        {6, T::MovingBarInstruction, [](const Level& l) {
             for (const auto& piece : *l.GameLayout->NonBoosters) {
                 if (piece->Type() == P::MovingRigidBar && piece->IsMovingEnable()) return true;
             }
             return false;
         }},
    };
    for (const auto& lesson : lessons) {
        SCOPED_TRACE("level " + std::to_string(lesson.level));
        const Level& level = *levels.at(static_cast<size_t>(lesson.level));
        EXPECT_EQ(level.InstructionType, lesson.lesson);
        EXPECT_EQ(level.InstructionMode, C::CheckStatus::Enable);
        EXPECT_TRUE(lesson.has(level));
    }
}

}  // namespace
}  // namespace huefall::test
