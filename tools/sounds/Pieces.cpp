#include "Pieces.h"

#include <array>

namespace sounds {
namespace {

constexpr double kMusicSeconds = 8.0;  // four bars at 120 beats a minute
constexpr double kBeat = 0.5;
// Peak levels, as parts of full scale. The mixer adds what plays at once, so the music's peak
// and the loudest cue's together stay under full scale; the cues sit above the music.
constexpr double kMusicPeak = 0.4;
constexpr double kBallPeak = 0.5;
constexpr double kWonPeak = 0.55;
constexpr double kLosePeak = 0.55;
constexpr double kButtonPeak = 0.45;
constexpr double kRefusedPeak = 0.4;

using Chord = std::array<int, 3>;

double Hz(int note) { return NoteFrequency(note); }

Clip Ball() {
    Mix mix(0.5, false);
    mix.Add(0, Bell(Hz(81), 0.5), 1.0);
    mix.Add(0, Pluck(Hz(88), 0.3, 0.5, 7), 0.3);
    return {"Ball", mix.Finish(kBallPeak)};
}

Clip Button() {
    Mix mix(0.18, false);
    mix.Add(0, Marimba(Hz(84), 0.18), 1.0);
    return {"Button", mix.Finish(kButtonPeak)};
}

// A stroke the play area did not take: two short low notes, falling, quieter than a ball.
Clip Refused() {
    Mix mix(0.3, false);
    mix.Add(0, Marimba(Hz(62), 0.14), 1.0);
    mix.Add(0.1, Marimba(Hz(57), 0.2), 0.9);
    return {"Refused", mix.Finish(kRefusedPeak)};
}

Clip Won() {
    Mix mix(1.8, false);
    const int rising[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) mix.Add(0.12 * i, Bell(Hz(rising[i]), 1.8 - 0.12 * i), i == 3 ? 1.0 : 0.7);
    mix.Add(0.36, Pad(Hz(60), 1.44), 0.25);
    return {"Won", mix.Finish(kWonPeak)};
}

Clip Lose() {
    Mix mix(1.6, false);
    const int falling[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i) mix.Add(0.22 * i, Pluck(Hz(falling[i]), 1.6 - 0.22 * i, 0.35, 11u + i), 0.8);
    mix.Add(0.44, Marimba(Hz(48), 1.1), 0.5);
    return {"Lose", mix.Finish(kLosePeak)};
}

// Basic: a marimba arpeggio over a plucked bass, C - Am - F - G.
Clip Basic() {
    const Chord chords[] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int climb[] = {0, 1, 2, 1, 0, 1, 2, 1};  // chord tones, the second half an octave up
    Mix mix(kMusicSeconds, true);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& c = chords[bar];
        const double start = bar * 4 * kBeat;
        for (int step = 0; step < 8; ++step) {
            const int note = c[static_cast<size_t>(climb[step])] + (step >= 4 ? 12 : 0);
            mix.Add(start + step * kBeat / 2, Marimba(Hz(note), 0.6), step % 2 ? 0.45 : 0.6);
        }
        for (int beat : {0, 2}) mix.Add(start + beat * kBeat, Pluck(Hz(c[0] - 12), 1.0, 0.3, 31u + bar), 0.7);
    }
    return {"MusicBasic", mix.Finish(kMusicPeak)};
}

// Space: slow pads under a bell melody in A minor pentatonic, Am - F - C - G.
Clip Space() {
    const Chord chords[] = {{57, 60, 64}, {53, 57, 60}, {48, 55, 64}, {55, 59, 62}};
    const int melody[] = {76, 72, 74, 69, 72, 67, 71, 74};
    Mix mix(kMusicSeconds, true);
    for (int bar = 0; bar < 4; ++bar) {
        for (int note : chords[bar]) mix.Add(bar * 2.0, Pad(Hz(note), 2.6), 0.3);
    }
    for (int i = 0; i < 8; ++i) mix.Add(i * 1.0, Bell(Hz(melody[i]), 1.6), 0.5);
    return {"MusicSpace", mix.Finish(kMusicPeak)};
}

// Beach: a skipping marimba tune over a plucked bass, F - C - Bb - C.
Clip Beach() {
    const Chord chords[] = {{53, 57, 60}, {48, 52, 55}, {46, 50, 53}, {48, 52, 55}};
    const double offbeats[] = {0, 0.75, 1.5, 2.0, 2.75, 3.5};  // in beats: the lilt of the tune
    const int tones[] = {2, 1, 2, 0, 1, 2};
    Mix mix(kMusicSeconds, true);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& c = chords[bar];
        const double start = bar * 4 * kBeat;
        for (int i = 0; i < 6; ++i) mix.Add(start + offbeats[i] * kBeat, Marimba(Hz(c[static_cast<size_t>(tones[i])] + 12), 0.7), 0.55);
        mix.Add(start, Pluck(Hz(c[0] - 12), 1.2, 0.3, 41u + bar), 0.7);
        mix.Add(start + 2 * kBeat, Pluck(Hz(c[2] - 12), 1.0, 0.3, 51u + bar), 0.55);
    }
    return {"MusicBeach", mix.Finish(kMusicPeak)};
}

}  // namespace

std::vector<Clip> Cues() { return {Ball(), Won(), Lose(), Button(), Refused()}; }
std::vector<Clip> ThemeMusic() { return {Basic(), Space(), Beach()}; }

}  // namespace sounds
