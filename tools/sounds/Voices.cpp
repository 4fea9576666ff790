/*
 * Synthesises single notes as mono sample buffers. Pluck circulates filtered noise in a delay
 * line, Bell and Marimba sum decaying sines through Partials, and Pad sums steady detuned sines
 * under a slow envelope. The functions share no changing state, and Pluck's noise comes from its
 * seed, so equal arguments give equal notes.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// A short rise at the start so no note begins with a click.
double Attack(size_t i, double seconds) { return std::min(1.0, static_cast<double>(i) / (seconds * kSampleRate)); }

struct Partial {
    double ratio;
    double gain;
    double decay;  // per second
};

// Gains that add up to at most 1 keep the samples in -1..1: Bell's make 0.97, Marimba's 0.94.
Buffer Partials(double frequency, double seconds, double attack, const std::vector<Partial>& partials) {
    Buffer out(Frames(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (const Partial& p : partials) v += p.gain * std::exp(-p.decay * t) * std::sin(kTwoPi * frequency * p.ratio * t);
        out[i] = static_cast<float>(v * Attack(i, attack));
    }
    return out;
}

}  // namespace

// Twelve steps double the frequency: note 81 gives 440 * 2 = 880 Hz. The 12.0 keeps the division
// from being cut to whole octaves.
double NoteFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Buffer Pluck(double frequency, double seconds, double brightness, std::uint32_t seed) {
    // Karplus-Strong: a burst of noise circulating in a delay line that is gently low-passed.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kSampleRate / frequency)));
    // One lap of the line is about one cycle: 440 Hz needs 44100 / 440 = 100.2, so 100 samples.
    std::vector<double> line(period);
    std::uint32_t state = seed ? seed : 1;
    double previous = 0;
    for (double& v : line) {
        state = state * 1664525u + 1013904223u;
        // Scales the top 24 bits of the state to -1..1.
        const double noise = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        previous = brightness * noise + (1 - brightness) * previous;  // a darker burst is a softer pluck
        v = previous;
    }
    Buffer out(Frames(seconds));
    size_t at = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t next = (at + 1) % period;
        const double value = line[at];
        // Averaging neighbours dulls the tone lap by lap, and 0.996 makes it die away; high notes
        // have shorter lines and so fade sooner.
        line[at] = 0.996 * 0.5 * (line[at] + line[next]);
        at = next;
        out[i] = static_cast<float>(value * Attack(i, 0.002));
    }
    return out;
}

Buffer Bell(double frequency, double seconds) {
    return Partials(frequency, seconds, 0.004, {{1.0, 0.6, 2.2}, {2.76, 0.22, 4.5}, {5.40, 0.10, 8.0}, {8.93, 0.05, 13.0}});
}

Buffer Marimba(double frequency, double seconds) {
    return Partials(frequency, seconds, 0.002, {{1.0, 0.7, 5.0}, {3.93, 0.18, 18.0}, {9.2, 0.06, 40.0}});
}

Buffer Pad(double frequency, double seconds) {
    Buffer out(Frames(seconds));
    const double rise = seconds * 0.35, fall = seconds * 0.45;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A 2 s note rises until 0.7 s, holds until 1.1 s, then falls to its end.
        const double envelope = std::min({1.0, t / rise, (seconds - t) / fall});
        double v = 0;
        for (double detune : {0.997, 1.0, 1.004}) v += std::sin(kTwoPi * frequency * detune * t);
        v += 0.3 * std::sin(kTwoPi * frequency * 2.0 * t);
        // The sines can add up to 3 * 1 + 0.3 = 3.3 at most, so this keeps the note in -1..1.
        out[i] = static_cast<float>(std::max(0.0, envelope) * v / 3.3);
    }
    return out;
}

}  // namespace sounds
