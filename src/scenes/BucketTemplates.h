#pragma once
#include <vector>

#include "data/GameEnums.h"
#include "engine/Template.h"

namespace huefall {

// A bucket of one theme that accepts balls of one colour. The root, tagged "HiddenBucket",
// carries the Bucket, the bucket's picture and the trigger that balls fall into; its children:
//   0 the filled effect holder, whose child 0 has the effect's sprite renderer and animator;
//   1 the counter (a text mesh);
//   2 the fill-me bubble (inactive; animator with "FillmeAnimation"; text at its child 0);
//   3 the walls, tagged "Bucket", which balls rest on, with a trigger over the whole bucket that
//     drawn lines run into and the colour changer's tap finds.
// The root sits at the bucket's centre.
engine::Template BucketTemplate(GameEnums::ThemeType theme, GameEnums::SpriteColorType colour);
// In the order of the bucket kinds' registration.
std::vector<engine::Template> BucketTemplates(GameEnums::ThemeType theme);

}  // namespace huefall
