#pragma once

namespace engine {
class Engine;
}

// What the page's tests may ask of the running game (tests/web): where a button is drawn, and
// what the screen shows. Plain C functions, so the page reaches them through ccall.
namespace huefall {
void WatchForPage(engine::Engine& engine);
}

extern "C" {
// The centre of the active button named `name`, as "x,y" in fractions of the frame from its
// top left (the page scales the frame to the screen); "" when no such button shows.
const char* huefall_web_where(const char* name);
// {"mainScreen":bool,"terms":bool,"level":"E:L"|null,"outcome":"won"|"lost"|null}
const char* huefall_web_state();
}
