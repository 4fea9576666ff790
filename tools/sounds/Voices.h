#pragma once
#include <cstdint>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;

// A mono buffer of samples in -1..1 before the final level is set.
using Buffer = std::vector<float>;

// Instruments: each returns one note, already shaped by its envelope.
Buffer Pluck(double frequency, double seconds, double brightness, std::uint32_t seed);  // plucked string
Buffer Bell(double frequency, double seconds);     // soft bell: a few inharmonic partials
Buffer Marimba(double frequency, double seconds);  // struck bar: fundamental and quick overtones
Buffer Pad(double frequency, double seconds);      // slow-swelling detuned sines

// The frequency of a note number (MIDI: 60 is middle C, 69 is A 440 Hz).
double NoteFrequency(int note);

}  // namespace sounds
