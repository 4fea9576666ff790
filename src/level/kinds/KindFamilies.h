#pragma once

namespace huefall {

class KindRegistry;

// One registration per family of kinds, each in its own file.
void RegisterBucketKinds(KindRegistry& kinds);
void RegisterPipeKinds(KindRegistry& kinds);
void RegisterFrameKinds(KindRegistry& kinds);
void RegisterGearKinds(KindRegistry& kinds);
void RegisterMovingBarKinds(KindRegistry& kinds);
void RegisterFilterKinds(KindRegistry& kinds);
void RegisterBallKinds(KindRegistry& kinds);

}  // namespace huefall
