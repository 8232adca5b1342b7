#pragma once

// What the lookpreview tests share: the demo archives written into a
// temporary folder for each suite, running the command on them and reading
// the PNG it writes back.

#include <gtest/gtest.h>

#include <stb_image.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/demo_archive_copy.h"
#include "../../support/nx_temp_dir.h"
#include "../nx_tool_run.h"

namespace pq::test {

// The colour lookpreview fills the picture with before it draws the look.
constexpr uint32_t PREVIEW_BACKGROUND = 0xDBE5EF;

struct PreviewPng {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // The red, green and blue of pixel (x, y).
    std::array<int, 3> rgb(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // True when pixel (x, y) has the colour (0xRRGGBB) within the tolerance
    // on every channel.
    bool near(int x, int y, uint32_t colour, int tolerance = 12) const {
        const std::array<int, 3> got = rgb(x, y);
        for (size_t i = 0; i < 3; ++i) {
            const int want = static_cast<int>(colour >> (16 - 8 * i) & 0xFF);
            if (std::abs(got[i] - want) > tolerance) return false;
        }
        return true;
    }
};

// An empty image (no pixels) when the file is missing or not a PNG.
inline PreviewPng load_preview_png(const std::string& path) {
    PreviewPng png;
    int channels = 0;
    if (stbi_uc* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4)) {
        png.rgba.assign(data, data + static_cast<size_t>(png.width) * static_cast<size_t>(png.height) * 4);
        stbi_image_free(data);
    }
    return png;
}

class LookPreviewFixture : public ::testing::Test {
protected:
    // The demo set is written once for each suite (it takes a few seconds).
    static void SetUpTestSuite() {
        folder_ = new NxTempDir();
        test::put_demo_archives(folder_->path() / "demo");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // lookpreview with these arguments, as they stand.
    static ToolResult run(const std::string& arguments) {
        // The tool opens a GL window: the Mesa driver keeps a few blocks that
        // LeakSanitizer cannot tell from ours, so the child runs without leak
        // checks, like the client in the window tests.
        return run_tool("ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" " + std::string(PQ_BINARY_DIR) +
                        "/testkit/lookpreview/lookpreview " + arguments);
    }
    // A look is drawn in a GL window, which needs an X display; a refusal
    // and an icon are not.
    static bool can_draw() { return std::getenv("DISPLAY") != nullptr; }
    // A refused call: its arguments, the exit status and a part of the message.
    struct Refusal {
        std::string arguments;
        int status;
        const char* message;
    };
    // Every call is refused as listed, and none leaves a.png behind.
    static void expect_refusals(const std::vector<Refusal>& refusals) {
        for (const Refusal& c : refusals) {
            const ToolResult result = run(c.arguments);
            EXPECT_EQ(result.status, c.status) << c.arguments << "\n" << result.out;
            EXPECT_NE(result.out.find(c.message), std::string::npos) << result.out;
        }
        EXPECT_FALSE(std::filesystem::exists(out("a.png")));
    }
    static std::string demo() { return (folder_->path() / "demo").string(); }
    static std::string out(const std::string& name) { return folder_->file(name); }

    static inline NxTempDir* folder_ = nullptr;
};

}  // namespace pq::test
