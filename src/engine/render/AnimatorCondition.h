#pragma once
#include <string>

namespace engine {

// When an Animator enters a clip: when a trigger is set (the trigger is used up), or when an
// integer or boolean parameter comes to equal a value (also at the start, for a parameter that
// already does, so a clip on "State" == 0 is the clip the animator begins with).
struct AnimatorCondition {
    enum class Kind { Trigger, IntEquals, BoolEquals };

    Kind kind = Kind::Trigger;
    std::string parameter;
    int value = 0;

    static AnimatorCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name), 0}; }
    static AnimatorCondition IntEquals(std::string name, int v) { return {Kind::IntEquals, std::move(name), v}; }
    static AnimatorCondition BoolEquals(std::string name, bool v) { return {Kind::BoolEquals, std::move(name), v ? 1 : 0}; }
};

}  // namespace engine
