#pragma once

// The archive the NX benchmarks read: about 200,000 nodes and 2,000 bitmaps,
// shaped like an item archive (200 image nodes of 100 items, each item with
// an info node of seven values), written once per process into a temporary
// folder that is removed at exit.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "nxwrite/nx_writer.h"
#include "nxwrite/temp_folder.h"

namespace pq::bench {

inline constexpr int IMAGE_NODES = 200;
inline constexpr int ITEMS_PER_IMAGE = 100;
inline constexpr int BITMAPS = 2000;

// Buffers hold any int, so the compiler sees no possible truncation.
inline std::string image_name(int image) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d.img", image);
    return text;
}

inline std::string item_name(int image, int item) {
    char text[32];
    std::snprintf(text, sizeof text, "0%03d%04d", image, item * 7);
    return text;
}

// A picture that compresses the way game art does: flat areas, gradients, an
// outline.
inline NxPixels bench_pixels(uint16_t width, uint16_t height, uint32_t seed) {
    NxPixels pixels{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    size_t i = 0;
    const uint32_t w = width;
    const uint32_t h = height;
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            bool inside = x > w / 8 && x < w * 7 / 8 && y > h / 8 && y < h * 7 / 8;
            bool edge = inside && (x == w / 8 + 1 || y == h / 8 + 1);
            pixels.bgra[i++] = static_cast<uint8_t>(edge ? 0 : (x * 2 + seed));
            pixels.bgra[i++] = static_cast<uint8_t>(edge ? 0 : (y * 2 + seed * 3));
            pixels.bgra[i++] = static_cast<uint8_t>(edge ? 0 : ((x + y) / 4 * 16 + seed));
            pixels.bgra[i++] = static_cast<uint8_t>(inside ? 255 : 0);
        }
    }
    return pixels;
}

class BenchFolder {
public:
    BenchFolder() : path_(make_temp_folder("pq_nx_bench")) {}
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline BenchFolder& bench_folder() {
    static BenchFolder folder;
    return folder;
}

// Path of the big archive, written on first use.
inline const std::string& bench_archive() {
    static const std::string path = [] {
        NxWriter w;
        int bitmaps = 0;
        for (int image = 0; image < IMAGE_NODES; ++image) {
            auto& img = w.root()[image_name(image)];
            for (int item = 0; item < ITEMS_PER_IMAGE; ++item) {
                auto& info = img[item_name(image, item)]["info"];
                info["price"] = image * 1000 + item;
                info["slotMax"] = 100;
                info["name"] = "Item " + std::to_string(item);
                info["ratio"] = 0.5 + item;
                info["origin"] = NxVector{item, -item};
                info["reqLevel"] = item % 70;
                if (item % 10 == 0 && bitmaps < BITMAPS) {
                    auto side = static_cast<uint16_t>(32 + (bitmaps % 4) * 32);
                    info["icon"] = bench_pixels(side, side, static_cast<uint32_t>(bitmaps));
                    ++bitmaps;
                } else {
                    info["desc"] = "A plain item.";
                }
            }
        }
        std::string file = bench_folder().file("Bench.nx");
        w.save(file);
        return file;
    }();
    return path;
}

}  // namespace pq::bench
