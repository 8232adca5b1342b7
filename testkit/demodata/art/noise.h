#pragma once

// Deterministic value noise for the procedural art: the same arguments always
// give the same picture, on every machine.

#include <cmath>
#include <cstdint>

namespace pq::demo {

inline uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// 0..1 for an integer lattice point.
inline float lattice(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = hash32(static_cast<uint32_t>(x) * 0x9E3779B1U ^ hash32(static_cast<uint32_t>(y) + seed * 0x85EBCA77U));
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Smooth 2D value noise, 0..1. With a period above 0 it repeats every
// period lattice cells on both axes, so that a tile drawn with it joins its
// neighbours without a seam.
inline float value_noise(float x, float y, uint32_t seed, int32_t period = 0) {
    float fx = std::floor(x);
    float fy = std::floor(y);
    auto ix = static_cast<int32_t>(fx);
    auto iy = static_cast<int32_t>(fy);
    float tx = x - fx;
    float ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const auto wrap = [period](int32_t v) { return period > 0 ? ((v % period) + period) % period : v; };
    float a = lattice(wrap(ix), wrap(iy), seed);
    float b = lattice(wrap(ix + 1), wrap(iy), seed);
    float c = lattice(wrap(ix), wrap(iy + 1), seed);
    float d = lattice(wrap(ix + 1), wrap(iy + 1), seed);
    float top = a + (b - a) * tx;
    float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Fractal sum of octaves, 0..1.
inline float fbm(float x, float y, uint32_t seed, int octaves = 5) {
    float sum = 0;
    float amplitude = 0.5f;
    float norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * value_noise(x, y, seed + static_cast<uint32_t>(i) * 101U);
        norm += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / norm;
}

// A small deterministic random sequence.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761U + 1) {}
    uint32_t next() {
        state_ = hash32(state_ + 0x6D2B79F5U);
        return state_;
    }
    // Uniform in [from, to).
    float uniform(float from, float to) {
        return from + (to - from) * static_cast<float>(next() & 0xFFFFFF) / static_cast<float>(0x1000000);
    }

private:
    uint32_t state_;
};

}  // namespace pq::demo
