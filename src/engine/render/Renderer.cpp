#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::uint64_t nextSerial = 1;  // engines run on the main thread only
}  // namespace

Renderer::Renderer() : serial_(nextSerial++) {}

}  // namespace engine
