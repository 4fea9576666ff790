/*
 * Checks that a driver's renderer string alone decides whether drawing counts as done by the CPU.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/RendererChoice.h"

namespace huefall {
namespace {

// The renderer strings of OpenGL drivers as they report themselves.
TEST(RendererChoice, TellsCpuRasterisersFromGpus) {
    // "LLVM" cannot be the mark, since the AMD driver names it just as llvmpipe does. SwiftShader
    // must be found inside a longer ANGLE string too, and an empty string counts as not software.
    const std::vector<std::pair<std::string, bool>> drivers = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& [name, cpu] : drivers) EXPECT_EQ(RendererChoice::IsSoftwareRasteriser(name), cpu) << name;
}

}  // namespace
}  // namespace huefall
