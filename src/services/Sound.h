#pragma once
#include <memory>
#include <string>

#include "engine/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace huefall {

// One sound effect: its name, its clip, and the source that plays it (made at run time).
struct Sound {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    engine::Handle<engine::AudioSource> source;
};

}  // namespace huefall
