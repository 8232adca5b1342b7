#pragma once

// Shared by the material and image tests: item info nodes written into a
// generated Character archive, and the generated pixels read back by name.
//
// Materials are cached by item id for the whole process and never dropped,
// so every test uses ids of its own; the generated textures are forgotten
// before and after each test.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../../../support/records_archives.h"
#include "character/look/skins/ai_skin.h"
#include "data/nx/nx_files.h"
#include "render/texture.h"

namespace pq::test {

using Bgra = std::array<uint8_t, 4>;

// An image whose pixel at (x, y) is colour(x, y).
inline NxPixels image_of(uint16_t width, uint16_t height, const std::function<Bgra(int, int)>& colour) {
    NxPixels pixels{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Bgra c = colour(x, y);
            pixels.bgra.insert(pixels.bgra.end(), c.begin(), c.end());
        }
    }
    return pixels;
}

// The 4 bytes of pixel (x, y) of a block width pixels wide.
inline Bgra pixel_at(const std::vector<uint8_t>& pixels, int width, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

class AiSkinFixture : public RecordArchives {
protected:
    void SetUp() override {
        RecordArchives::SetUp();
        forget_generated();
    }
    void TearDown() override {
        forget_generated();
        RecordArchives::TearDown();
    }

    // The info node of an item in the archive being written.
    NxWriter::Node& item(int32_t id) { return writer_.root()[std::to_string(id)]; }
    NxWriter& writer() { return writer_; }
    // Writes the archive and mounts it as the Character archive.
    void mount_items() { mount(writer_, "Character.nx", nx_character); }
    static NxNode info(int32_t id) { return nx_character[std::to_string(id)]; }

    // The pixels registered under a generated texture's name.
    static const std::vector<uint8_t>& registered(const std::string& name) {
        return *Texture::image_cache().at(name).pixels;
    }

private:
    static void forget_generated() {
        std::erase_if(Texture::image_cache(), [](const auto& entry) {
            return entry.first.starts_with("aiskin/") || entry.first.starts_with("test/");
        });
    }

    NxWriter writer_;
};

}  // namespace pq::test
