/*
 * Finds the camera to draw with and converts points between window pixels and world units. Both
 * conversions measure from the window's centre, which lies on the camera's position, and scale by
 * pixelsPerUnit, so they undo each other and follow the window's current size.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"

namespace engine {

Camera* Camera::main() { return Engine::HasCurrent() ? MainOf(Engine::Current()) : nullptr; }

Camera* Camera::MainOf(const Engine& engine) {
    for (Camera* c : engine.FindObjectsOfType<Camera>()) {
        if (c->enabled()) return c;
    }
    return nullptr;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
// The casts come before the division; in integers 480 / 800 would be 0.
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
float Camera::pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2 * orthographicSize); }

// At 480 x 800 and size 5 a unit is 80 pixels, so pixel x 480 lies (480 - 240) / 80 = 3 units
// right of the camera.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform().position();
    const float unitsPerPixel = 1 / pixelsPerUnit();
    return {eye.x + (screen.x - pixelWidth() * 0.5f) * unitsPerPixel,
            eye.y + (screen.y - pixelHeight() * 0.5f) * unitsPerPixel, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float ppu = pixelsPerUnit();
    return {pixelWidth() * 0.5f + (world.x - eye.x) * ppu, pixelHeight() * 0.5f + (world.y - eye.y) * ppu, world.z - eye.z};
}

}  // namespace engine
