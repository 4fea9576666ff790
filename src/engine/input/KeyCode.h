#pragma once

namespace engine {

// Names of keys as Input reports them (SDL's key names in lower case); the ones the engine and
// games ask for by name.
namespace KeyCode {
inline constexpr const char* Escape = "escape";
inline constexpr const char* Return = "return";
inline constexpr const char* KeypadEnter = "enter";
inline constexpr const char* Backspace = "backspace";
inline constexpr const char* P = "p";
inline constexpr const char* F11 = "f11";
}  // namespace KeyCode

}  // namespace engine
