#pragma once
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace huefall {

// An inactive copy of a template, to read what the template carries (pictures, tags, fields)
// without the copy taking part in the scene: its behaviours never wake and its colliders never
// enter the physics. The copy goes at the end of the frame.
class TemplateSample {
public:
    explicit TemplateSample(const engine::Template& t);
    ~TemplateSample();
    TemplateSample(const TemplateSample&) = delete;
    TemplateSample& operator=(const TemplateSample&) = delete;

    engine::GameObject& root() const { return *root_; }

private:
    engine::GameObject* holder_;
    engine::GameObject* root_;
};

}  // namespace huefall
