#pragma once

#include <cstddef>
#include <cstdint>

// The packet cipher's own byte transform (the layer under AES): three passes
// of two steps each, in place. inverse() undoes forward() for every length.
namespace pq::byte_transform {

// With the fastest implementation that this CPU runs.
void forward(uint8_t* bytes, size_t length);
void inverse(uint8_t* bytes, size_t length);

// The implementations, each giving the same bytes; for tests and benchmarks.
enum class Path { BYTEWISE, SSE2, AVX2 };
bool available(Path path);
// False (and the bytes untouched) when the path is not available here.
bool forward(Path path, uint8_t* bytes, size_t length);
bool inverse(Path path, uint8_t* bytes, size_t length);

}  // namespace pq::byte_transform
