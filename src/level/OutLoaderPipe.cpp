/*
 * Colours the label on a pipe's first child from its layout record at start.
 */
#include "level/OutLoaderPipe.h"

#include "engine/GameObject.h"
#include "level/PipeLabel.h"

namespace huefall {

void OutLoaderPipe::Start() {
    if (!gameNonBoosters || gameObject().childCount() < 1) return;
    PipeLabel::Apply(*gameObject().GetChild(0), gameNonBoosters->Color());
}

}  // namespace huefall
