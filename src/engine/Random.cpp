/*
 * Draws numbers from one shared generator, so each result depends on the seed and on the draws
 * before it.
 */
#include "engine/Random.h"

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 generator(5489u);
    return generator;
}

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine()); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns its lower bound and draws nothing, leaving the sequence as it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}

}  // namespace engine
