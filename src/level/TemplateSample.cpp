/*
 * Keeps a template's copy under an inactive holder.
 */
#include "level/TemplateSample.h"

#include "engine/Objects.h"

namespace huefall {

TemplateSample::TemplateSample(const engine::Template& t)
    : holder_(engine::CreateGameObject("TemplateSample")), root_(nullptr) {
    // Comes before the copy, which is thus made under an inactive parent.
    holder_->SetActive(false);
    root_ = engine::Instantiate(t, holder_);
}

TemplateSample::~TemplateSample() { engine::Destroy(holder_); }

}  // namespace huefall
