#include "programs/huefall-web/PersistedPrefs.h"

#include <emscripten.h>

namespace huefall {

void PersistedPrefs::Persist() {
    if (!changed_) return;
    changed_ = false;
    EM_ASM({ Module.huefallPersist(); });  // web/pre.js: one copy at a time, a second one queued
}

}  // namespace huefall
