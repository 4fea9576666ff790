#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorCondition.h"

namespace engine {

// Plays declared clips on its object, chosen by triggers, integers and booleans the game sets.
// Conditions are checked in the order the clips were added, at once when a parameter is set
// (while the animator runs) and every frame; the first that holds wins. A clip entered in a frame
// starts at time 0 and advances from the next frame on, by game time (or real time when
// updateMode is UnscaledTime), counted in ticks so the pose at a given frame is exact.
// What a clip drives: alpha goes to the object's CanvasGroup, else to the colour of every
// graphic and renderer on the object; an offset to the RectTransform's anchoredPosition, else to
// the transform's local position; scale to the transform's local scale. A disabled animator
// holds its pose, and keeps the parameters set meanwhile for when it runs again.
class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    UpdateMode updateMode = UpdateMode::Normal;

    void AddClip(AnimatorCondition when, AnimationClip clip);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    const std::string& currentClipName() const;  // empty before the first clip
    bool isPlaying() const { return playing_; }
    float clipTime() const;
    float alpha() const { return alpha_; }
    Vector2 offset() const { return offset_; }
    float scale() const { return scale_; }

    void Start() override;
    void Update() override;

private:
    struct Entry {
        AnimatorCondition when;
        AnimationClip clip;
        bool held = false;  // the parameter condition held at the last check
    };

    bool Holds(const AnimatorCondition& c) const;
    void Evaluate();
    void Enter(size_t index);
    void Sample();
    void Apply();
    void ApplyAlpha();
    void ApplyOffset();
    void ApplyScale();

    std::vector<Entry> entries_;
    std::set<std::string> triggers_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;

    int current_ = -1;
    bool playing_ = false;
    std::int64_t elapsedTicks_ = 0;
    std::int64_t enteredFrame_ = -1;
    float alpha_ = 1;
    Vector2 offset_;
    float scale_ = 1;
    Vector2 restPosition_;
    Vector2 restScale_{1, 1};
};

}  // namespace engine
