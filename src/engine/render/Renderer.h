#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {

// Base of everything drawn in the world. Draw order: lower sortingOrder first, then creation order.
class Renderer : public Behaviour {
public:
    Renderer();

    int sortingOrder = 0;
    Color color = Color::white();

    std::uint64_t creationSerial() const { return serial_; }

private:
    std::uint64_t serial_;
};

}  // namespace engine
