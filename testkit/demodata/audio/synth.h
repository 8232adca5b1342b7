#pragma once

// A tiny synthesiser for the demo sounds: notes of simple wave shapes with a
// pitch glide, an attack, an exponential decay and optional vibrato, mixed
// into 16-bit mono PCM and wrapped as a WAV file.

#include <cstdint>
#include <vector>

namespace pq::demo {

enum class Wave { SINE, TRIANGLE, SQUARE, NOISE, BELL };

struct Note {
    float start = 0;      // seconds
    float length = 0.1f;  // seconds
    float from_hz = 440;  // pitch at the start (the low-pass cutoff for NOISE)
    float to_hz = 440;    // pitch at the end, glided exponentially
    Wave wave = Wave::SINE;
    float gain = 0.5f;
    float attack = 0.004f;  // seconds
    float decay = 0;        // per second: amplitude exp(-decay * t)
    float vibrato_hz = 0;
    float vibrato_depth = 0;  // fraction of the pitch
};

inline constexpr int demo_sample_rate = 22050;

// Mixes the notes into a clip of the given length (seconds; 0 = up to the
// end of the last note). With wrap on, what sounds past the end is added at
// the start, so the clip loops without a seam.
std::vector<int16_t> synthesize(const std::vector<Note>& notes, float length = 0, bool wrap = false,
                                int sample_rate = demo_sample_rate);

// A RIFF WAVE file of 16-bit mono PCM.
std::vector<uint8_t> wav_file(const std::vector<int16_t>& samples, int sample_rate = demo_sample_rate);

// The frequency of a note given in semitones from A4 (440 Hz).
float semitone(float steps_from_a4);

}  // namespace pq::demo
