#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one generator of game randomness, seedable so that a level plays the same way twice.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static float Value();                    // [0, 1]
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);

private:
    static std::mt19937& Engine();
};

}  // namespace engine
