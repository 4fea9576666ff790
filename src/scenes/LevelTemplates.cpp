/*
 * Fills the struct it is given, field by field, from the builders for buckets, filters, frames,
 * gears, balls and pipes. It keeps nothing itself, and a second call assigns the same fields
 * again.
 */
#include "scenes/LevelTemplates.h"

#include "scenes/BallTemplates.h"
#include "scenes/BucketTemplates.h"
#include "scenes/FilterTemplates.h"
#include "scenes/FrameTemplates.h"
#include "scenes/GearTemplates.h"
#include "scenes/PipeTemplates.h"

namespace huefall {

void FillPrefabLoading(PrefabLoading& resources) {
    using Theme = GameEnums::ThemeType;
    resources.basicBucketList = BucketTemplates(Theme::Basic);
    resources.spaceBucketList = BucketTemplates(Theme::Space);
    resources.beachBucketList = BucketTemplates(Theme::Beach);
    resources.colorFilterList = FilterTemplates();
    resources.backGroundList = FrameTemplates();
    resources.gearList = GearTemplates();
    resources.ballList = BallTemplates();
    // Basic, Space, Beach: the order of the three bucket lists above, so keep both in step.
    resources.levelBackground = {"frame_basic", "frame_space", "frame_beach"};
    resources.loaderPipe = SpawnPipeTemplates();
    resources.inloaderPipe = EntryPipeTemplate();
    resources.outLoaderPipe = ExitPipeTemplate();
    resources.movingRigidBar = MovingBarTemplate();
}

}  // namespace huefall
