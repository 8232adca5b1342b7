/*
 * Generates 16-bit WAV streams in memory and wraps them in the header an archive puts before its
 * audio. The put helpers append to the vector in order, so the calls in make_wav spell out the
 * file layout.
 */
#include "audio_wav.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace pq::test {

namespace {

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Lowest byte first, as RIFF requires: 22050 is 0x5622 and becomes 22 56 00 00.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void put_tag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> make_wav(const WavSpec& spec) {
    const auto channels = static_cast<uint32_t>(spec.channels);
    // Two bytes per sample. The default spec gives 4410 data bytes, a RIFF size of 4446 and a
    // stream of 4454 bytes.
    const uint32_t data_bytes = spec.frames * channels * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    put32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(spec.rate));
    put32(out, static_cast<uint32_t>(spec.rate) * channels * 2);
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    put_tag(out, "data");
    put32(out, data_bytes);
    for (uint32_t f = 0; f < spec.frames; ++f) {
        const double t = static_cast<double>(f) / spec.rate;
        const double value = spec.amplitude * std::sin(2.0 * std::numbers::pi * spec.frequency * t);
        // Scaling by 32767 keeps both peaks within int16_t for amplitudes up to 1.
        const auto sample = static_cast<int16_t>(std::lround(value * 32767.0));
        for (uint32_t c = 0; c < channels; ++c) put16(out, static_cast<uint16_t>(sample));
    }
    return out;
}

std::vector<uint8_t> with_audio_header(const std::vector<uint8_t>& stream) {
    // One allocation of the final size: growing a fixed-size vector by insert
    // trips g++ 12's -Warray-bounds false positive at -O2.
    std::vector<uint8_t> out(AUDIO_HEADER_SIZE + stream.size(), 0x5A);
    // The first 82 bytes keep the 0x5A filler; an empty stream yields the header alone.
    std::copy(stream.begin(), stream.end(), out.begin() + AUDIO_HEADER_SIZE);
    return out;
}

void use_dummy_audio_driver() {
    // The final 0 leaves a value already in the environment alone. SDL reads the variable when it
    // opens audio, so call this first.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace pq::test
