// xwd2png: an X window dump of a TrueColor screen becomes a PNG with the same
// pixels, whole or cut to a rectangle; a dump it cannot read is an error.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/nx_temp_dir.h"

namespace pq {
namespace {

struct Pixel {
    uint8_t r, g, b;
};

// The highest byte goes first, so 7 is written as 00 00 00 07. Header fields keep this order even
// when the pixels are stored least significant byte first.
void put_be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

// A version 7 ZPixmap dump: the 25 header fields, a window name, an optional
// colour map, then rows of bytes_per_line bytes (padded past the pixels).
std::vector<uint8_t> xwd(uint32_t width, uint32_t height, const std::vector<Pixel>& pixels, bool lsb_first,
                         uint32_t bits_per_pixel = 32, uint32_t colours = 0) {
    const std::string name = "root";
    uint32_t bytes = bits_per_pixel / 8;
    // Four bytes of padding end each row: five pixels take 5 * 4 + 4 = 24 bytes at 32 bits and 19
    // at 24 bits. A reader that took width times pixel size as the row length would drift from the
    // second row on.
    uint32_t line = width * bytes + 4;
    std::vector<uint8_t> out;
    // The first field is the header's size with the window name and its closing zero, 100 + 4 + 1
    // = 105. The colour map starts there, and the pixels follow it after 12 bytes for each colour.
    const uint32_t header[25] = {
        100 + static_cast<uint32_t>(name.size()) + 1, 7, 2, 24, width, height, 0, lsb_first ? 0U : 1U, 32,
        lsb_first ? 0U : 1U, 32, bits_per_pixel, line, 4, 0xFF0000, 0xFF00, 0xFF, 8, colours, colours, width, height,
        0, 0, 0};
    for (uint32_t field : header) {
        put_be32(out, field);
    }
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(0);
    // Neither this filler (238) nor the row padding (85) occurs in the 5 by 4 sample, so a wrong
    // offset shows up as a wrong colour.
    out.insert(out.end(), static_cast<size_t>(colours) * 12, 0xEE);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const Pixel& p = pixels[y * width + x];
            uint32_t value = (uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b;
            for (uint32_t i = 0; i < bytes; ++i) {
                // Least significant first gives blue, green, red and, at 32 bits, a zero; most
                // significant first uses shifts 24, 16, 8, 0 and puts the zero in front.
                uint32_t shift = lsb_first ? 8 * i : 8 * (bytes - 1 - i);
                out.push_back(static_cast<uint8_t>(value >> shift));
            }
        }
        out.insert(out.end(), line - width * bytes, 0x55);
    }
    return out;
}

// In a 5 by 4 image red differs by column and green by row, so swapped or shifted pixels are
// noticed. Pixel (1, 2) is 50, 140, 29.
std::vector<Pixel> sample(uint32_t width, uint32_t height) {
    std::vector<Pixel> pixels;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            pixels.push_back({static_cast<uint8_t>(10 + x * 40), static_cast<uint8_t>(200 - y * 30),
                              static_cast<uint8_t>(x * 7 + y * 11)});
        }
    }
    return pixels;
}

// Gives the tool's exit code, or -1 when it did not end normally, so a crash cannot pass for the
// error codes 1 and 2.
int run(const std::string& arguments) {
    std::string command = std::string(PQ_BINARY_DIR) + "/testkit/demodata/xwd2png " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void save(const std::string& path, const std::vector<uint8_t>& bytes) {
    test::nx_write_file(path, bytes.data(), bytes.size());
}

TEST(XwdToPng, KeepsEveryPixelInEveryLayout) {
    struct Case {
        const char* name;
        bool lsb_first;
        uint32_t bits_per_pixel;
        uint32_t colours;
    };
    const Case cases[] = {
        {"32 bits, least significant byte first", true, 32, 0},
        {"32 bits, most significant byte first", false, 32, 0},
        {"24 bits", true, 24, 0},
        {"with a colour map before the pixels", true, 32, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::NxTempDir dir;
        const uint32_t width = 5;
        const uint32_t height = 4;
        std::vector<Pixel> pixels = sample(width, height);
        save("in.xwd", xwd(width, height, pixels, c.lsb_first, c.bits_per_pixel, c.colours));
        ASSERT_EQ(run("in.xwd out.png"), 0);
        int w = 0, h = 0, n = 0;
        // The last argument asks for three channels whatever the PNG holds, which is why pixel i
        // starts at byte i * 3.
        unsigned char* png = stbi_load("out.png", &w, &h, &n, 3);
        ASSERT_NE(png, nullptr);
        ASSERT_EQ(w, static_cast<int>(width));
        ASSERT_EQ(h, static_cast<int>(height));
        for (size_t i = 0; i < pixels.size(); ++i) {
            EXPECT_EQ(png[i * 3], pixels[i].r) << i;
            EXPECT_EQ(png[i * 3 + 1], pixels[i].g) << i;
            EXPECT_EQ(png[i * 3 + 2], pixels[i].b) << i;
        }
        stbi_image_free(png);
    }
}

TEST(XwdToPng, CutsToARectangle) {
    test::NxTempDir dir;
    std::vector<Pixel> pixels = sample(5, 4);
    save("in.xwd", xwd(5, 4, pixels, true));
    // The numbers are left, top, width and height. The first pixel out is therefore column 1 of
    // row 2, index 2 * 5 + 1 = 11 in the source.
    ASSERT_EQ(run("in.xwd out.png 1 2 3 2"), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* png = stbi_load("out.png", &w, &h, &n, 3);
    ASSERT_NE(png, nullptr);
    ASSERT_EQ(w, 3);
    ASSERT_EQ(h, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Pixel& p = pixels[static_cast<size_t>((y + 2) * 5 + x + 1)];
            EXPECT_EQ(png[(y * 3 + x) * 3], p.r);
            EXPECT_EQ(png[(y * 3 + x) * 3 + 2], p.b);
        }
    }
    stbi_image_free(png);
}

TEST(XwdToPng, RefusesWhatItCannotRead) {
    test::NxTempDir dir;
    std::vector<uint8_t> good = xwd(5, 4, sample(5, 4), true);
    // The last row ends in 4 padding bytes, so dropping 10 also loses 6 bytes of pixels.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 10);
    std::vector<uint8_t> bad_version = good;
    // Byte 7 is the low byte of the second header field, the version.
    bad_version[7] = 6;
    save("good.xwd", good);
    save("truncated.xwd", truncated);
    save("version.xwd", bad_version);
    save("short.xwd", std::vector<uint8_t>(20, 0));
    EXPECT_EQ(run("truncated.xwd out.png"), 1);
    EXPECT_EQ(run("version.xwd out.png"), 1);
    EXPECT_EQ(run("short.xwd out.png"), 1);
    EXPECT_EQ(run("missing.xwd out.png"), 1);
    EXPECT_EQ(run("good.xwd out.png 3 0 3 2"), 1);  // the rectangle leaves the image
    // A missing output name gets its own code, apart from the 1 for input that cannot be used.
    EXPECT_EQ(run("good.xwd"), 2);
}

}  // namespace
}  // namespace pq
