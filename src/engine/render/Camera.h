#pragma once
#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"

namespace engine {

class Engine;

// An orthographic camera looking down -z from its transform's position; rotation is ignored.
// The view matches the window's height: orthographicSize world units from the centre to the
// top edge whatever the window, and the width follows the window's aspect, centred. At the
// reference 480 x 800 (aspect 0.6) the view spans x in [-3, 3] and y in [-5, 5] around the camera.
// Screen points are pixels with the origin at the bottom-left; z is the distance along the view.
class Camera : public Behaviour {
public:
    float orthographicSize = 5;  // half the view's height, in world units
    Color backgroundColor = Color::black();

    // The first active, enabled camera of the current engine (creation order), or null.
    static Camera* main();
    static Camera* MainOf(const Engine& engine);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    float pixelsPerUnit() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace engine
