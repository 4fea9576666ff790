// Frame pieces: the still walls and bars of the theme's picture.
#include "level/kinds/KindFamilies.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {

void RegisterFrameKinds(KindRegistry& kinds) {
    using N = GameEnums::NonBoosterType;
    using C = GameEnums::SpriteColorType;
    // In the frame template list's order; the left-open middle bar comes before the right-open one.
    kinds.AddFamily(KindFamily::Background,
                    {{N::BackGround, C::Basic},
                     {N::BackgroundMiddleBar, C::Basic},
                     {N::BackgroundVerticalBar, C::Basic},
                     {N::BackgroundCrossBar, C::Basic},
                     {N::BackgroundLeftTopOpenCrossBar, C::Basic},
                     {N::BackgroundRightTopOpenCrossBar, C::Basic},
                     {N::BackgroundLeftDownOpenCrossBar, C::Basic},
                     {N::BackgroundRightDownOpenCrossBar, C::Basic},
                     {N::BackgroundLeftOpenMiddleBar, C::Basic},
                     {N::BackgroundRightOpenMiddleBar, C::Basic},
                     {N::BackgroundLeftSideTShapeBar, C::Basic},
                     {N::BackgroundRightSideTShapeBar, C::Basic},
                     {N::BackgroundTopOpenVerticalBar, C::Basic},
                     {N::BackgroundBottomOpenVerticalBar, C::Basic},
                     {N::BackgroundRightSideDoubleOpenTShapeBar, C::Basic},
                     {N::BackgroundCenterOpenMiddleBar, C::Basic}});
}

}  // namespace huefall
