/*
 * Renders notes to samples and packs samples into a WAV byte buffer. synthesize adds each note
 * into a shared buffer of doubles, and only when all are mixed does it limit and round to 16 bits,
 * so overlapping notes cannot overflow on the way. Pitched waves come from shape, noise from a
 * filtered random sequence.
 */
#include "demodata/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "demodata/art/noise.h"

namespace pq::demo {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Lowest byte first, as RIFF requires: 0x12345678 becomes 78 56 34 12.
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put_tag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

double shape(Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::SINE:
            return std::sin(kTwoPi * p);
        case Wave::TRIANGLE:
            // Starts at its peak (+1 at phase 0, -1 at 0.5), so the attack ramp is what prevents a
            // jump at the note's start.
            return 4 * std::fabs(p - 0.5) - 1;
        case Wave::SQUARE:
            // A softened square: the first three odd harmonics.
            return (std::sin(kTwoPi * p) + std::sin(3 * kTwoPi * p) / 3 + std::sin(5 * kTwoPi * p) / 5) * 0.8;
        case Wave::BELL:
            return std::sin(kTwoPi * p) * 0.7 + std::sin(2.76 * kTwoPi * p) * 0.2 + std::sin(5.4 * kTwoPi * p) * 0.1;
        // Not used for sound: synthesize makes noise itself, because it needs filter state between
        // samples.
        case Wave::NOISE:
            return 0;
    }
    return 0;
}

}  // namespace

float semitone(float steps_from_a4) {
    return 440.0f * std::pow(2.0f, steps_from_a4 / 12.0f);
}

std::vector<int16_t> synthesize(const std::vector<Note>& notes, float length, bool wrap, int sample_rate) {
    float end = length;
    if (end <= 0) {
        for (const Note& n : notes) {
            end = std::max(end, n.start + n.length);
        }
    }
    auto total = static_cast<size_t>(std::ceil(end * static_cast<float>(sample_rate)));
    // At least one sample, so an empty note list gives a single silent sample and the modulo below
    // never divides by zero.
    std::vector<double> mix(std::max<size_t>(total, 1), 0.0);
    uint32_t noise_seed = 1;
    for (const Note& n : notes) {
        auto first = static_cast<size_t>(n.start * static_cast<float>(sample_rate));
        auto count = static_cast<size_t>(n.length * static_cast<float>(sample_rate));
        double phase = 0;
        double low = 0;  // one-pole low-pass state for noise
        // Each note takes a seed, pitched ones too, so inserting a note changes the noise of those
        // after it.
        Random random(noise_seed++);
        const double fade = 0.006 * sample_rate;  // short release against clicks
        for (size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / sample_rate;
            double progress = static_cast<double>(i) / static_cast<double>(std::max<size_t>(count, 1));
            // Equal times cover equal musical intervals: 440 to 880 passes about 622 halfway.
            // from_hz is a divisor and must not be 0.
            double hz = n.from_hz * std::pow(static_cast<double>(n.to_hz) / n.from_hz, progress);
            if (n.vibrato_hz > 0) {
                hz *= 1 + n.vibrato_depth * std::sin(kTwoPi * n.vibrato_hz * t);
            }
            double value;
            if (n.wave == Wave::NOISE) {
                double white = random.uniform(-1, 1);
                double alpha = 1 - std::exp(-kTwoPi * hz / sample_rate);
                low += alpha * (white - low);
                value = low * 1.6;
            } else {
                // Phase is summed step by step, because computing it from t and the current hz
                // would make it jump during glides and vibrato.
                phase += hz / sample_rate;
                value = shape(n.wave, phase);
            }
            // The floor on attack avoids dividing by zero. The last factor counts the samples
            // left: at 22050 Hz the release spans about 132 samples, and the final one is scaled
            // by 1 / 132.3.
            double envelope = n.gain * std::min(1.0, t / std::max(1e-4, static_cast<double>(n.attack))) *
                              std::exp(-n.decay * t) *
                              std::min(1.0, static_cast<double>(count - i) / fade);
            size_t at = first + i;
            if (at >= mix.size()) {
                if (!wrap) {
                    continue;
                }
                // Modulo rather than one subtraction, so a tail longer than the whole clip wraps
                // repeatedly.
                at %= mix.size();
            }
            mix[at] += value * envelope;
        }
    }
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // A gentle limiter keeps chords from clipping.
        double v = std::tanh(mix[i] * 1.1);
        // tanh stays within -1..1, so the peak of 30000 fits int16_t. A mix of 0.5 gives 15016,
        // while 2.0 gives 29272 rather than four times as much.
        samples[i] = static_cast<int16_t>(std::lround(v * 30000));
    }
    return samples;
}

std::vector<uint8_t> wav_file(const std::vector<int16_t>& samples, int sample_rate) {
    std::vector<uint8_t> out;
    auto data_bytes = static_cast<uint32_t>(samples.size() * 2);
    put_tag(out, "RIFF");
    // Counts what follows this field besides the samples: 4 bytes for "WAVE", 24 for the format
    // chunk, 8 for the data header.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, 1);  // mono
    put_u32(out, static_cast<uint32_t>(sample_rate));
    put_u32(out, static_cast<uint32_t>(sample_rate) * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (int16_t s : samples) {
        put_u16(out, static_cast<uint16_t>(s));
    }
    return out;
}

}  // namespace pq::demo
