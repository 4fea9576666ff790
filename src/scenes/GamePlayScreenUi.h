#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "level/ScreenCaption.h"
#include "text/ButtonAndPanel.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace huefall {

// The level screen's user interface, built on a canvas. Buttons reach the screen's controllers
// when pressed, so the controllers may be created after it.
struct GamePlayScreenUi {
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::GameObject> topMenuIconBar;
    engine::Handle<engine::GameObject> shieldPanel;
    engine::Handle<engine::GameObject> resumePanel;
    engine::Handle<engine::GameObject> winPanel;
    engine::Handle<engine::GameObject> lossPanel;
    engine::Handle<engine::GameObject> feedbackRatingPanel;
    engine::Handle<engine::GameObject> brushPanel;
    engine::Handle<engine::GameObject> undoPanel;
    engine::Handle<engine::GameObject> fadeInFadeOut;
    engine::Handle<engine::Animator> guide;
    engine::Handle<engine::Text> guideText;
    std::vector<ButtonAndPanel> buttonAndPanel;     // 24 labels, by the screen's label order
    std::vector<ScreenCaption> captions;            // the other labels, by their keys
    std::vector<engine::Handle<engine::Image>> themedImages;  // pictures that follow the theme

    static GamePlayScreenUi Build();
};

}  // namespace huefall
