#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pq::test {

// A generated PCM WAV stream: 16-bit samples, a sine tone (or silence when
// amplitude is 0) on every channel.
struct WavSpec {
    int32_t rate = 22050;
    int16_t channels = 1;
    uint32_t frames = 2205;     // 0.1 s at 22050 Hz
    double frequency = 440.0;
    double amplitude = 0.5;     // 0 to 1 of full scale
};

std::vector<uint8_t> make_wav(const WavSpec& spec);

// The bytes as an archive stores an audio value: an 82-byte header that is
// not part of the stream, then the stream.
std::vector<uint8_t> with_audio_header(const std::vector<uint8_t>& stream);

// Length of that header.
inline constexpr std::size_t AUDIO_HEADER_SIZE = 82;

// Points SDL at the silent dummy device unless the caller chose a driver.
void use_dummy_audio_driver();

}  // namespace pq::test
