#include "render/graphics_gl.h"
#include "render/upscale.h"

#include "../support/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace pq {
namespace {

using Image = std::vector<uint32_t>;

// Images that exercise the likeness test from every side.
struct Kind {
    const char* name;
    std::function<uint32_t(std::mt19937&, int x, int y)> pixel;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"random", [](std::mt19937& rng, int, int) { return static_cast<uint32_t>(rng()); }},
        {"flat", [](std::mt19937&, int, int) { return 0xC0806040u; }},
        // A grey with small noise: sums of differences fall on both sides of 40.
        {"near",
         [](std::mt19937& rng, int, int) {
             uint32_t p = 0;
             for (int shift = 0; shift < 32; shift += 8) p |= (0x70u + rng() % 24) << shift;
             return p;
         }},
        // Three colours in blobs: many corners blend.
        {"palette",
         [](std::mt19937& rng, int, int) {
             static const uint32_t colours[] = {0xFF102030u, 0xFF112233u, 0xFFE0D0C0u};
             return colours[rng() % 3];
         }},
        // One colour whose alpha switches along a diagonal, with soft steps.
        {"alpha edges",
         [](std::mt19937& rng, int x, int y) {
             const uint32_t alpha = (x + y) % 7 < 3 ? 0x00u : (rng() % 4 == 0 ? 0x20u : 0xFFu);
             return (alpha << 24) | 0x00336699u;
         }},
        // Flat blocks of unlike colours: whole vector steps where only the
        // row above or only the row below differs, beside steps where both do.
        {"blocks",
         [](std::mt19937&, int x, int y) {
             static const uint32_t colours[] = {0xFF204060u, 0xFFE0C0A0u, 0x00000000u};
             return colours[(x / 11 + (y / 3) * 5) % 3];
         }},
        // Extremes in every byte: the saturating differences and the halves
        // at 0 and 255.
        {"extremes", [](std::mt19937& rng, int, int) { return rng() % 2 == 0 ? 0xFFFFFFFFu : 0x00000000u; }},
    };
    return all;
}

Image make_image(const Kind& kind, int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    Image image(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image[static_cast<size_t>(y * w + x)] = kind.pixel(rng, x, y);
    }
    return image;
}

const uint8_t* bytes(const Image& image) {
    return reinterpret_cast<const uint8_t*>(image.data());
}

// The doubled image, in a buffer whose rows are padded by pad pixels that
// must stay untouched.
constexpr uint32_t GUARD = 0xDEADBEEFu;

Image doubled(UpscaleKernel kernel, const Image& image, int w, int h, int pad) {
    const size_t stride = static_cast<size_t>(2 * w + pad);
    Image out(stride * static_cast<size_t>(2 * h), GUARD);
    upscale_image(kernel, bytes(image), w, h, out.data(), stride);
    return out;
}

struct Size {
    int w;
    int h;
};

// Every width from 1 to 40 crosses the vector widths (4 and 8 pixels) and
// the steps' left-over pixels; the rest are 1 x N, N x 1 and real sizes.
std::vector<Size> sizes() {
    std::vector<Size> out;
    for (int w = 1; w <= 40; ++w) out.push_back({w, w % 5 + 1});
    for (Size s : {Size{1, 1}, Size{1, 17}, Size{1, 64}, Size{17, 1}, Size{64, 1}, Size{90, 60}, Size{127, 9},
                   Size{257, 3}}) {
        out.push_back(s);
    }
    return out;
}

TEST(UpscaleKernelTest, VectorKernelsMatchTheScalarReference) {
    std::vector<UpscaleKernel> kernels = {UpscaleKernel::AUTO};
    for (UpscaleKernel k : {UpscaleKernel::SSE2, UpscaleKernel::AVX2}) {
        if (upscale_kernel_available(k)) kernels.push_back(k);
    }
    uint32_t seed = 1;
    for (const Kind& kind : kinds()) {
        for (const Size size : sizes()) {
            const Image image = make_image(kind, size.w, size.h, seed++);
            for (const int pad : {0, 3}) {
                const Image expected = doubled(UpscaleKernel::SCALAR, image, size.w, size.h, pad);
                for (UpscaleKernel k : kernels) {
                    ASSERT_EQ(doubled(k, image, size.w, size.h, pad), expected)
                        << kind.name << " " << size.w << "x" << size.h << " pad " << pad << " kernel "
                        << static_cast<int>(k);
                }
            }
        }
    }
}

TEST(UpscaleKernelTest, AutoPicksAnAvailableKernel) {
    for (int w : {1, 8, 63, 64, 90, 1024}) {
        const UpscaleKernel k = upscale_kernel_for(w);
        EXPECT_NE(k, UpscaleKernel::AUTO);
        EXPECT_TRUE(upscale_kernel_available(k)) << w;
    }
}

// The atlas writes the doubled image straight into its bordered buffer: the
// upload must be the scalar doubling with its edges repeated once.
class UpscaleUploadTest : public test::RenderTest {};

Image bordered(const Image& image, int w, int h) {
    Image out(static_cast<size_t>(w + 2) * static_cast<size_t>(h + 2));
    for (int y = 0; y < h + 2; ++y) {
        for (int x = 0; x < w + 2; ++x) {
            const int sx = std::clamp(x - 1, 0, w - 1);
            const int sy = std::clamp(y - 1, 0, h - 1);
            out[static_cast<size_t>(y * (w + 2) + x)] = image[static_cast<size_t>(sy * w + sx)];
        }
    }
    return out;
}

TEST_F(UpscaleUploadTest, UploadIsTheBorderedScalarDoubling) {
    backend().keep_pixels = true;
    const Kind& palette = kinds()[3];
    uint64_t id = 1;
    for (const Size size : {Size{1, 1}, Size{1, 9}, Size{9, 1}, Size{13, 7}, Size{90, 60}}) {
        for (const bool excluded : {false, true}) {
            const Image image = make_image(palette, size.w, size.h, static_cast<uint32_t>(id));
            if (excluded) gl().exclude_from_upscale(id);
            gl().upload_pixels(id++, static_cast<int16_t>(size.w), static_cast<int16_t>(size.h), bytes(image));
            const int w = excluded ? size.w : 2 * size.w;
            const int h = excluded ? size.h : 2 * size.h;
            const Image expected =
                bordered(excluded ? image : doubled(UpscaleKernel::SCALAR, image, size.w, size.h, 0), w, h);
            const auto& upload = backend().uploads.back();
            ASSERT_EQ(upload.w, w + 2);
            ASSERT_EQ(upload.h, h + 2);
            Image got(expected.size());
            ASSERT_EQ(upload.pixels.size(), got.size() * 4);
            std::memcpy(got.data(), upload.pixels.data(), upload.pixels.size());
            EXPECT_EQ(got, expected) << size.w << "x" << size.h << (excluded ? " not doubled" : "");
        }
    }
}

TEST_F(UpscaleUploadTest, PublicUpscaleMatchesEveryKernel) {
    const Image image = make_image(kinds()[2], 37, 11, 5);
    gl().set_upscale_kernel(UpscaleKernel::SCALAR);
    const uint32_t* scalar = gl().upscale(bytes(image), 37, 11);
    const Image expected(scalar, scalar + 74 * 22);
    gl().set_upscale_kernel(UpscaleKernel::AUTO);
    const uint32_t* vector = gl().upscale(bytes(image), 37, 11);
    EXPECT_EQ(Image(vector, vector + 74 * 22), expected);
}

}  // namespace
}  // namespace pq
