// Buckets: the goals, one per colour; the plain bucket takes basic balls.
#include "level/kinds/KindFamilies.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {

void RegisterBucketKinds(KindRegistry& kinds) {
    using N = GameEnums::NonBoosterType;
    using C = GameEnums::SpriteColorType;
    // Green comes before yellow in the bucket lists, though its number is higher.
    kinds.AddFamily(KindFamily::Bucket,
                    {{N::Bucket, C::Basic}, {N::RedBucket, C::Red}, {N::BlueBucket, C::Blue}, {N::GreenBucket, C::Green},
                     {N::YellowBucket, C::Yellow}, {N::MagentaBucket, C::Magenta}, {N::CyanBucket, C::Cyan},
                     {N::BlackBucket, C::Black}, {N::OrangeBucket, C::Orange}},
                    EditorOffer{{48, 36}});
}

}  // namespace huefall
