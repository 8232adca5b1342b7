#pragma once

// NxWriter: builds an NX (PKG4) archive in memory from a tree of named nodes
// and writes it to a file. Every test archive of the project is made with it.
//
//     #include "nxwrite/nx_writer.h"
//
//     pq::NxWriter w;
//     auto& info = w.root()["Item.img"]["0200"]["info"];   // created on first use
//     info["price"] = 100;                                 // integer (any integral type)
//     info["ratio"] = 1.5;                                 // real
//     info["name"] = "Red Potion";                         // string
//     info["origin"] = pq::NxVector{3, 4};                 // vector
//     info["icon"] = pq::NxPixels::pattern(32, 32, 7);     // bitmap (LZ4-compressed)
//     pq::NxBitmapRef shared = w.bitmap(pq::NxPixels::solid(2, 2, 0, 0, 255));
//     info["a"] = shared;                                  // two nodes, one bitmap id
//     info["b"] = shared;
//     w.root()["Bgm.img"]["Title"] = w.audio(bytes);       // audio (bytes kept as given)
//     w.save("Item.nx");                                   // or w.bytes()
//
// Children are sorted by name at save time exactly as the reader expects
// (bytes compared unsigned, a prefix first). A node may have a value and
// children at once. Names and strings are raw bytes (UTF-8 by convention).
// For damaged-archive tests, raw() stores any type code and value bytes and
// bitmap_block() stores a compressed block as given.
//
// Pixels are 4 bytes each in the order blue, green, red, alpha, rows from the
// top, as the reader decodes them.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pq {

struct NxVector {
    int32_t x = 0;
    int32_t y = 0;
};

// An image to store: width × height × 4 bytes, blue, green, red, alpha.
struct NxPixels {
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> bgra;

    // Every pixel the same colour.
    static NxPixels solid(uint16_t width, uint16_t height, uint8_t blue, uint8_t green, uint8_t red,
                          uint8_t alpha = 255);
    // A deterministic, varied image (neighbours in a row always differ); the
    // same arguments always give the same bytes.
    static NxPixels pattern(uint16_t width, uint16_t height, uint32_t seed);
};

// A bitmap or audio clip stored once in the archive; assign it to any number
// of nodes to share it.
struct NxBitmapRef {
    uint32_t id = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};

struct NxAudioRef {
    uint32_t id = 0;
    uint32_t length = 0;
};

class NxWriter {
public:
    class Node {
    public:
        // The child of that name, created (without a value) on first use.
        Node& operator[](std::string_view name);
        bool has_child(std::string_view name) const { return children_.count(std::string(name)) != 0; }
        size_t child_count() const { return children_.size(); }

        template <typename T>
            requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
        Node& operator=(T value) {
            return integer(static_cast<int64_t>(value));
        }
        Node& operator=(bool value) { return integer(value ? 1 : 0); }
        Node& operator=(double value);
        Node& operator=(std::string_view text);
        Node& operator=(const char* text) { return *this = std::string_view(text); }
        Node& operator=(const std::string& text) { return *this = std::string_view(text); }
        Node& operator=(NxVector vector);
        Node& operator=(const NxPixels& pixels);  // adds a new bitmap
        Node& operator=(NxBitmapRef bitmap);
        Node& operator=(NxAudioRef audio);

        // Removes the value (type none); children stay.
        Node& clear_value() { return raw(0, {}); }
        // Any type code with its 8 value bytes, unchecked. A string type's
        // id, a bitmap's id and so on are not translated.
        Node& raw(uint16_t type, std::array<uint8_t, 8> value);

        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;

    private:
        friend class NxWriter;
        explicit Node(NxWriter* writer) : writer_(writer) {}
        Node& integer(int64_t value);

        NxWriter* writer_;
        uint16_t type_ = 0;
        std::array<uint8_t, 8> value_{};
        std::string text_;  // value of a string node, interned at save time
        bool is_text_ = false;
        std::map<std::string, std::unique_ptr<Node>> children_;
    };

    NxWriter();
    NxWriter(const NxWriter&) = delete;
    NxWriter& operator=(const NxWriter&) = delete;

    Node& root() { return *root_; }

    // Stores an image once (LZ4-compressed) and returns its reference.
    NxBitmapRef bitmap(const NxPixels& pixels);
    // Stores a compressed block exactly as given (for damaged-data tests).
    NxBitmapRef bitmap_block(std::vector<uint8_t> block, uint16_t width, uint16_t height);
    // Stores audio bytes exactly as given.
    NxAudioRef audio(std::vector<uint8_t> bytes);
    NxAudioRef audio(std::string_view bytes) { return audio(std::vector<uint8_t>(bytes.begin(), bytes.end())); }

    // The whole archive. Throws std::length_error when a node has more than
    // 65535 children or the archive has more than 2^32 - 1 nodes.
    std::vector<uint8_t> bytes() const;
    // Writes bytes() to path; throws std::runtime_error when it cannot.
    void save(const std::string& path) const;

private:
    std::unique_ptr<Node> root_;
    std::vector<std::vector<uint8_t>> bitmaps_;  // compressed blocks
    std::vector<std::vector<uint8_t>> audio_;
};

// Writes a bare LZ4 block of pixels, as stored in the archive.
std::vector<uint8_t> nx_compress_block(const std::vector<uint8_t>& pixels);

}  // namespace pq
