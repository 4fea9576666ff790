/*
 * Chooses a clip from the parameters and writes its pose onto the object. The setters, Start and
 * Update lead to Evaluate, which picks at most one entry and hands it to Enter; Enter resets the
 * time and records the rest pose that a slide or pulse works around. Sample turns the elapsed
 * ticks into alpha_, offset_ or scale_ and Apply writes that value out, so Sample has to run
 * first. These values outlive their clip, and the next slide or pulse uses them to work back to
 * the rest pose.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Animator::AddClip(AnimatorCondition when, AnimationClip clip) {
    entries_.push_back({std::move(when), std::move(clip), false});
}

// The trigger may already be used up when this returns, because Evaluate can enter a clip at once.
void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
    Evaluate();
}

// Needs no check: taking a trigger away cannot make a condition hold.
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::SetInteger(const std::string& name, int value) {
    ints_[name] = value;
    Evaluate();
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    Evaluate();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const std::string& Animator::currentClipName() const {
    static const std::string none;
    // The reference points into entries_, so it must not be kept across AddClip, which may move
    // the entries.
    return current_ < 0 ? none : entries_[static_cast<size_t>(current_)].clip.name;
}

float Animator::clipTime() const { return Clock::TicksToSeconds(elapsedTicks_); }

bool Animator::Holds(const AnimatorCondition& c) const {
    switch (c.kind) {
        case AnimatorCondition::Kind::Trigger: return triggers_.count(c.parameter) > 0;
        case AnimatorCondition::Kind::IntEquals: return GetInteger(c.parameter) == c.value;
        case AnimatorCondition::Kind::BoolEquals: return GetBool(c.parameter) == (c.value != 0);
    }
    return false;
}

// A parameter condition fires when it comes to hold; one that fires but loses to an earlier
// clip keeps its chance for the next check.
void Animator::Evaluate() {
    if (!isActiveAndEnabled()) return;
    int chosen = -1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        const bool holds = Holds(e.when);
        const bool isTrigger = e.when.kind == AnimatorCondition::Kind::Trigger;
        // A set trigger fires on every check; the other kinds fire only on the change from not
        // holding to holding.
        const bool fires = holds && (isTrigger || !e.held);
        if (fires && chosen < 0) chosen = static_cast<int>(i);
        // A loser that fires keeps held false. If entries 0 and 1 come to hold together, this
        // check enters 0 and the next one enters 1.
        if (!isTrigger && (!fires || chosen == static_cast<int>(i))) e.held = holds;
    }
    if (chosen < 0) return;
    const Entry& e = entries_[static_cast<size_t>(chosen)];
    if (e.when.kind == AnimatorCondition::Kind::Trigger) triggers_.erase(e.when.parameter);
    Enter(static_cast<size_t>(chosen));
}

void Animator::Enter(size_t index) {
    current_ = static_cast<int>(index);
    playing_ = true;
    elapsedTicks_ = 0;
    enteredFrame_ = gameObject().engine().clock().frameCount;
    const AnimationClip& clip = entries_[index].clip;
    if (clip.kind == AnimationClip::Kind::Slide) {
        RectTransform* r = gameObject().GetComponent<RectTransform>();
        Vector2 now = r ? r->anchoredPosition : transform().localPosition.xy();
        // Taking out the offset the last slide left keeps slides from adding up: at x 120 with
        // offset 20 the rest is 100. If the object was moved to 150 meanwhile, the rest becomes
        // 130.
        restPosition_ = now - offset_;
    } else if (clip.kind == AnimationClip::Kind::Pulse) {
        const Vector3 s = transform().localScale;
        // A local scale of 3 under scale_ 1.5 gives a rest of 2. A scale_ of 0 cannot be divided
        // out, so the local scale is taken as it is.
        restScale_ = scale_ != 0 ? Vector2{s.x / scale_, s.y / scale_} : Vector2{s.x, s.y};
    }
    // Shows the pose at time 0 in the frame of entry, since Update does not advance the clip until
    // a later frame.
    Sample();
    Apply();
}

void Animator::Start() { Evaluate(); }

void Animator::Update() {
    Evaluate();
    const Clock& clock = gameObject().engine().clock();
    // playing_ is set only by Enter, so past this line current_ is a valid index.
    if (!playing_ || clock.frameCount == enteredFrame_) return;
    elapsedTicks_ += updateMode == UpdateMode::UnscaledTime ? clock.unscaledDeltaTicks : clock.deltaTicks;
    Sample();
    Apply();
    const AnimationClip& clip = entries_[static_cast<size_t>(current_)].clip;
    // Stops after the pose is applied, so a one-shot clip is left at its end values.
    if (!clip.loop && elapsedTicks_ >= Clock::SecondsToTicks(clip.duration)) playing_ = false;
}

void Animator::Sample() {
    const AnimationClip& c = entries_[static_cast<size_t>(current_)].clip;
    const float t = clipTime();
    float u = 1;
    // With duration 2, time 2.5 gives 0.25 when looping and 1 otherwise. A duration of 0 keeps u
    // at 1.
    if (c.duration > 0) u = c.loop ? std::fmod(t, c.duration) / c.duration : std::min(t / c.duration, 1.0f);
    switch (c.kind) {
        case AnimationClip::Kind::Fade: alpha_ = c.from + (c.to - c.from) * u; break;
        case AnimationClip::Kind::Slide: offset_ = c.offsetFrom + (c.offsetTo - c.offsetFrom) * u; break;
        // Half a sine wave: from 1 to 1.2 the scale peaks at 1.2 halfway and is back at 1 at the
        // end.
        case AnimationClip::Kind::Pulse: scale_ = c.from + (c.to - c.from) * std::sin(std::numbers::pi_v<float> * u); break;
        case AnimationClip::Kind::Blink: {
            const bool over = !c.loop && t >= c.duration;
            // With period 0.4, time 0.1 shows `to` and 0.3 shows `from`. The period is tested
            // before fmod divides by it.
            alpha_ = over || c.period <= 0 || std::fmod(t, c.period) < c.period / 2 ? c.to : c.from;
            break;
        }
    }
}

void Animator::Apply() {
    switch (entries_[static_cast<size_t>(current_)].clip.kind) {
        case AnimationClip::Kind::Fade:
        case AnimationClip::Kind::Blink: ApplyAlpha(); break;
        case AnimationClip::Kind::Slide: ApplyOffset(); break;
        case AnimationClip::Kind::Pulse: ApplyScale(); break;
    }
}

void Animator::ApplyAlpha() {
    if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
        group->alpha = alpha_;
        return;
    }
    for (Graphic* g : gameObject().GetComponents<Graphic>()) g->color.a = alpha_;
    for (Renderer* r : gameObject().GetComponents<Renderer>()) r->color.a = alpha_;
}

void Animator::ApplyOffset() {
    const Vector2 at = restPosition_ + offset_;
    if (auto* r = gameObject().GetComponent<RectTransform>()) {
        r->anchoredPosition = at;
        return;
    }
    transform().localPosition.x = at.x;
    transform().localPosition.y = at.y;
}

void Animator::ApplyScale() {
    transform().localScale.x = restScale_.x * scale_;
    transform().localScale.y = restScale_.y * scale_;
}

}  // namespace engine
