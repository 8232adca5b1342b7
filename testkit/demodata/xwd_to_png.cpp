// xwd2png IN.xwd OUT.png [X Y WIDTH HEIGHT]: converts an X window dump (as
// written by `xwd -root`) of a TrueColor screen into a PNG file, optionally
// cut to a rectangle. The demo uses it for its screenshot.

#include <stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The fixed part of the header is 25 * 4 = 100 bytes. The enum names the first 20 fields by
// position, so its order must not change; the last five are loaded but not used.
constexpr size_t kHeaderFields = 25;

// XWDFileHeader fields, in file order (each a big-endian 32-bit value).
enum Field {
    kHeaderSize,
    kFileVersion,
    kPixmapFormat,
    kPixmapDepth,
    kPixmapWidth,
    kPixmapHeight,
    kXoffset,
    kByteOrder,
    kBitmapUnit,
    kBitmapBitOrder,
    kBitmapPad,
    kBitsPerPixel,
    kBytesPerLine,
    kVisualClass,
    kRedMask,
    kGreenMask,
    kBlueMask,
    kBitsPerRgb,
    kColormapEntries,
    kNcolors,
};

uint32_t big_endian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Scales one colour channel to 0..255 from the mask's lowest set bit. With mask 0x3FF00000 the
// shift is 20 and max is 1023, so a stored 512 gives 512 * 255 / 1023 = 127.
uint8_t channel(uint32_t pixel, uint32_t mask) {
    // Without this test a zero mask would keep the loop below from ever finding a set bit.
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1U) == 0) {
        ++shift;
    }
    uint32_t max = mask >> shift;
    uint32_t value = (pixel & mask) >> shift;
    return static_cast<uint8_t>(value * 255U / max);
}

int fail(const std::string& message) {
    std::cerr << "xwd2png: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::cerr << "usage: xwd2png IN.xwd OUT.png [X Y WIDTH HEIGHT]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        return fail(std::string("cannot read ") + argv[1]);
    }
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < kHeaderFields * 4) {
        return fail("file too short for an XWD header");
    }
    uint32_t h[kHeaderFields];
    for (size_t i = 0; i < kHeaderFields; ++i) {
        h[i] = big_endian(file.data() + i * 4);
    }
    if (h[kFileVersion] != 7 || h[kPixmapFormat] != 2) {
        return fail("not a version 7 ZPixmap dump");
    }
    uint32_t bpp = h[kBitsPerPixel];
    if (bpp != 32 && bpp != 24) {
        return fail("only 24- and 32-bit pixels are supported");
    }
    uint64_t width = h[kPixmapWidth];
    uint64_t height = h[kPixmapHeight];
    uint64_t line = h[kBytesPerLine];
    // Pixels start after the header, whose stated size also covers the window name, and after the
    // colour table of 12 bytes an entry.
    uint64_t data = uint64_t{h[kHeaderSize]} + uint64_t{h[kNcolors]} * 12;
    // A row may be longer than its pixels need because of padding, but not shorter. The 64-bit
    // sums cannot wrap here: line is below 2^32 and height at most 2^14.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || line < width * (bpp / 8) ||
        data + line * height > file.size()) {
        return fail("image size does not match the file");
    }
    uint64_t x0 = 0, y0 = 0, w = width, hgt = height;
    if (argc == 7) {
        x0 = std::strtoull(argv[3], nullptr, 10);
        y0 = std::strtoull(argv[4], nullptr, 10);
        w = std::strtoull(argv[5], nullptr, 10);
        hgt = std::strtoull(argv[6], nullptr, 10);
        // The rectangle must be non-empty and end within the image, since the copy loop does no
        // bounds checks of its own. Text that is not a number reads as 0, so it is refused as a
        // width or height.
        if (w == 0 || hgt == 0 || x0 + w > width || y0 + hgt > height) {
            return fail("the rectangle lies outside the image");
        }
    }
    bool lsb_first = h[kByteOrder] == 0;
    uint32_t bytes = bpp / 8;
    std::vector<uint8_t> rgb(static_cast<size_t>(w * hgt * 3));
    size_t out = 0;
    for (uint64_t y = y0; y < y0 + hgt; ++y) {
        // Rows are stepped by the stored line length, not by width * bytes, so padding at the row
        // ends is skipped.
        const uint8_t* row = file.data() + data + y * line;
        for (uint64_t x = x0; x < x0 + w; ++x) {
            const uint8_t* p = row + x * bytes;
            uint32_t pixel = 0;
            for (uint32_t b = 0; b < bytes; ++b) {
                // Builds the pixel value in the dump's own byte order, so the masks fit on any
                // host. For 24-bit pixels the shifts are 0, 8, 16 with the low byte first and 16,
                // 8, 0 otherwise.
                uint32_t shift = lsb_first ? 8 * b : 8 * (bytes - 1 - b);
                pixel |= uint32_t{p[b]} << shift;
            }
            rgb[out++] = channel(pixel, h[kRedMask]);
            rgb[out++] = channel(pixel, h[kGreenMask]);
            rgb[out++] = channel(pixel, h[kBlueMask]);
        }
    }
    if (stbi_write_png(argv[2], static_cast<int>(w), static_cast<int>(hgt), 3, rgb.data(), static_cast<int>(w * 3)) ==
        0) {
        return fail(std::string("cannot write ") + argv[2]);
    }
    return 0;
}
