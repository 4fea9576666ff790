#pragma once
#include <string>

#include "engine/Vector.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem;

// The current engine's input, as game code reads it. Positions are screen pixels with the
// origin at the bottom-left corner and y upwards (see Touch). The mouse is finger 0 and mouse
// button 0; there is no other finger or button. Without an input system nothing is pressed.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // throws std::out_of_range for a finger that is not down
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool anyKey();  // a key or the pointer is held
    static bool anyKeyDown();
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);
    static bool GetKeyUp(const std::string& key);
    static std::string inputString();
    static Vector2 mouseScrollDelta();  // wheel notches this frame, y away from the user
    // True while the current touch is over an active user-interface graphic that takes raycasts.
    static bool IsPointerOverUI();

    static InputSystem* System();  // of the current engine, or null
};

}  // namespace engine
