// Pipes: the spawn pipes balls fall from, and the entry and exit pipes that carry a ball across.
#include "level/kinds/KindFamilies.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {

void RegisterPipeKinds(KindRegistry& kinds) {
    using N = GameEnums::NonBoosterType;
    using C = GameEnums::SpriteColorType;
    kinds.AddFamily(KindFamily::SpawnPipe, {{N::LoaderPipe, C::Basic}, {N::HalfLoaderPipe, C::Basic}});
    kinds.AddFamily(KindFamily::ExitPipe, {{N::OutLoderPipe, C::Basic}});
    // The entry pipe's second point is where its ball comes out.
    kinds.AddFamily(KindFamily::EntryPipe, {{N::InLoaderPipe, C::Basic}}, EditorOffer{{32, 32}, SecondPoint::Exit});
}

}  // namespace huefall
