#pragma once
#include <functional>
#include <string>

#include "engine/Vector.h"

namespace engine {

class GameObject;

// A named factory that builds an object tree, standing in for an authored template.
// `build` receives the new root (already named after the template) and adds children and parts.
struct Template {
    Template() = default;
    Template(std::string templateName, std::function<void(GameObject&)> builder)
        : name(std::move(templateName)), build(std::move(builder)) {}

    std::string name;
    std::function<void(GameObject& root)> build;
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 scale = Vector3::one();
};

}  // namespace engine
