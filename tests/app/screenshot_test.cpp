#include "app/screenshot.h"

#include "../support/app_temp_dir.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdint>
#include <vector>

namespace pq {
namespace {

// The framebuffer keeps the alpha that blending left behind (translucent
// interface art over the map); the screenshot shows the pixels as the
// window does, opaque, with their colours and rows as read.
TEST(ScreenshotFile, PixelsAreOpaqueWithTheirColoursAndRowsTopFirst) {
    test::AppTempDir dir;
    const int32_t width = 3;
    const int32_t height = 2;
    // Bottom row first, as OpenGL reads it back.
    const std::vector<uint8_t> bottom_up = {
        10, 20, 30, 208, 40, 50, 60, 0,   70, 80, 90, 255,     // bottom row
        1,  2,  3,  1,   4,  5,  6, 128, 7,  8,  9,  208,      // top row
    };
    const auto path = write_screenshot("shots", width, height, bottom_up.data(), 0);
    ASSERT_FALSE(path.empty());

    int w = 0, h = 0, channels = 0;
    stbi_uc* png = stbi_load(path.string().c_str(), &w, &h, &channels, 0);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(channels, 4);
    const std::vector<uint8_t> expected = {
        1,  2,  3,  255, 4,  5,  6,  255, 7,  8,  9,  255,
        10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255,
    };
    EXPECT_EQ(std::vector<uint8_t>(png, png + expected.size()), expected);
    stbi_image_free(png);
}

}  // namespace
}  // namespace pq
