#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/GameEnums.h"
#include "engine/Handle.h"
#include "engine/Task.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace huefall {

// The tutorial guide of a screen: an animated figure with a text bubble and a picture slot (the
// guide object's child 3, child 1) that plays one instruction step at a time. The guide's
// object is the animator's; it also carries the guide's button and image.
struct UIManager {
    engine::Handle<engine::Text> instructionText;
    engine::Handle<engine::Animator> animator;
    int32_t animationPlayedCount = 0;
    // The main screen's walk-through button, which the main-screen steps make tappable again.
    engine::Handle<engine::Button> instructionPanelButton;

    int32_t AnimationPlayedCount() const { return animationPlayedCount; }
    void AnimationPlayedCount(int32_t value) { animationPlayedCount = value; }

    // One step as a timed sequence; start it on a behaviour that lives as long as the guide.
    engine::Task PlayInstructionAnimation(GameEnums::InstructionType instructionType);
    // After a walk-through tap: waits 1.5 s, counts the step and makes the button tappable again.
    engine::Task AnimationOnClick();

private:
    engine::Task StandardStep(int picture, const std::string& textKey, GameEnums::InstructionType type);
    engine::Task ProfileIntroduction();
    engine::Task FirstDrawLine();
    engine::Task SecondDrawLine();
    engine::Task ShowHeldText(std::optional<std::string> text, float seconds);
    engine::Task Trophies();
    engine::Task Undo();
    bool ShowPicture(int entry);
    void ShowGuide(bool visible);
    void SetText(const std::string& key);
    void SetTextAsIs(const std::string& text);
    void SetStep(int value);
    void Trigger(const char* name);
    void MarkShown();
};

}  // namespace huefall
