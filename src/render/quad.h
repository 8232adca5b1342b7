#pragma once

#include "render/color.h"

#include <cmath>
#include <cstdint>

namespace pq {

// An atlas rectangle in texels: left, right, top, bottom.
struct AtlasRect {
    int16_t left = 0;
    int16_t right = 0;
    int16_t top = 0;
    int16_t bottom = 0;

    bool operator==(const AtlasRect&) const = default;
};

// One textured or flat quad as the vertex buffer holds it: four vertices of
// int16 x, y, u, v and float r, g, b, a, in the order left-top, left-bottom,
// right-bottom, right-top. v = 0 marks an untextured vertex.
struct Quad {
    struct Vertex {
        int16_t x;
        int16_t y;
        int16_t u;
        int16_t v;
        float r;
        float g;
        float b;
        float a;
    };

    Vertex vertices[4];

    Quad() = default;
    Quad(int16_t left, int16_t right, int16_t top, int16_t bottom, const AtlasRect& tex, const Color& color,
         float angle)
        : vertices{{left, top, tex.left, tex.top, color.r(), color.g(), color.b(), color.a()},
                   {left, bottom, tex.left, tex.bottom, color.r(), color.g(), color.b(), color.a()},
                   {right, bottom, tex.right, tex.bottom, color.r(), color.g(), color.b(), color.a()},
                   {right, top, tex.right, tex.top, color.r(), color.g(), color.b(), color.a()}} {
        if (angle != 0.0f) {
            rotate(left, right, top, bottom, angle);
        }
    }

private:
    // Turns the corners about the integer centre to whole pixels; the texture
    // coordinates stay.
    void rotate(int16_t left, int16_t right, int16_t top, int16_t bottom, float angle) {
        const int32_t cx = (left + right) / 2;
        const int32_t cy = (top + bottom) / 2;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        for (Vertex& v : vertices) {
            const float dx = static_cast<float>(v.x - cx);
            const float dy = static_cast<float>(v.y - cy);
            v.x = static_cast<int16_t>(cx + static_cast<int32_t>(std::lround(dx * c - dy * s)));
            v.y = static_cast<int16_t>(cy + static_cast<int32_t>(std::lround(dy * c + dx * s)));
        }
    }
};

static_assert(sizeof(Quad::Vertex) == 24);
static_assert(sizeof(Quad) == 96);

}  // namespace pq
