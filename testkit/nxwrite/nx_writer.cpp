/*
 * Builds an archive in memory as a tree of named nodes and serialises it in one pass. Assigning to
 * a node stores a type code and eight value bytes, except that text stays with the node until
 * bytes() gives it a string id. Bitmaps and audio clips go into lists owned by the writer, and
 * nodes hold indexes into those lists. bytes() flattens the tree, interns strings, fixes the
 * position of each section, then fills the buffer; each stage needs the sizes found by the one
 * before. save() writes that buffer to disk.
 */
#include "nxwrite/nx_writer.h"
#include "nxwrite/utf8_path.h"

#include <lz4.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

namespace pq {

namespace {

// Copies the value in the machine's byte order. memcpy is used because some targets are not
// aligned for their type, such as the 8-byte offset at position 20 of the header. The caller must
// have sized the buffer already.
template <typename T>
void put(std::vector<uint8_t>& out, size_t at, T value) {
    std::memcpy(out.data() + at, &value, sizeof value);
}

void copy(std::vector<uint8_t>& out, size_t at, const void* from, size_t size) {
    if (size > 0) {
        std::memcpy(out.data() + at, from, size);
    }
}

// Packs a node's eight value bytes. A 4-byte first value leaves room for second: 3 and 4 fill
// bytes 0-3 and 4-7. With an 8-byte integer or double, second is ignored.
template <typename T>
std::array<uint8_t, 8> value_bytes(T first, uint32_t second = 0) {
    std::array<uint8_t, 8> bytes{};
    std::memcpy(bytes.data(), &first, sizeof first);
    if constexpr (sizeof(T) <= 4) {
        std::memcpy(bytes.data() + 4, &second, 4);
    }
    return bytes;
}

}  // namespace

NxPixels NxPixels::solid(uint16_t width, uint16_t height, uint8_t blue, uint8_t green, uint8_t red, uint8_t alpha) {
    NxPixels pixels{width, height, {}};
    // Widening before the multiplication keeps the product out of int, which large 16-bit
    // dimensions would overflow.
    pixels.bgra.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.bgra.size(); i += 4) {
        pixels.bgra[i] = blue;
        pixels.bgra[i + 1] = green;
        pixels.bgra[i + 2] = red;
        pixels.bgra[i + 3] = alpha;
    }
    return pixels;
}

NxPixels NxPixels::pattern(uint16_t width, uint16_t height, uint32_t seed) {
    NxPixels pixels{width, height, {}};
    pixels.bgra.resize(static_cast<size_t>(width) * height * 4);
    size_t i = 0;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // The casts keep the low 8 bits, so values wrap at 256. With seed 7, the pixel at x=1,
            // y=2 gets 8, 55, 94 and 219.
            pixels.bgra[i++] = static_cast<uint8_t>(x + seed);
            pixels.bgra[i++] = static_cast<uint8_t>(y * 3 + seed * 7);
            pixels.bgra[i++] = static_cast<uint8_t>((x ^ y) + seed * 13);
            pixels.bgra[i++] = static_cast<uint8_t>(x * y + seed * 31);
        }
    }
    return pixels;
}

std::vector<uint8_t> nx_compress_block(const std::vector<uint8_t>& pixels) {
    // LZ4 takes sizes as int; this limit keeps the casts below in range.
    if (pixels.size() > static_cast<size_t>(LZ4_MAX_INPUT_SIZE)) {
        throw std::length_error("bitmap too large to compress");
    }
    // A buffer of the worst-case size means compression cannot run out of room, even on pixels
    // that do not shrink.
    std::vector<uint8_t> block(static_cast<size_t>(LZ4_compressBound(static_cast<int>(pixels.size()))));
    int written = LZ4_compress_default(reinterpret_cast<const char*>(pixels.data()), reinterpret_cast<char*>(block.data()),
                                       static_cast<int>(pixels.size()), static_cast<int>(block.size()));
    if (written <= 0 && !pixels.empty()) {
        throw std::runtime_error("LZ4 compression failed");
    }
    // Drops the unused tail, since the block's size is later written as its length in the archive.
    block.resize(static_cast<size_t>(written > 0 ? written : 0));
    return block;
}

NxWriter::Node& NxWriter::Node::operator[](std::string_view name) {
    // try_emplace leaves an existing child alone, so repeated lookups reach the same node.
    // Children live on the heap, so a reference to one stays valid while siblings are added.
    auto [it, added] = children_.try_emplace(std::string(name));
    if (added) {
        it->second.reset(new Node(writer_));
    }
    return *it->second;
}

NxWriter::Node& NxWriter::Node::integer(int64_t value) {
    return raw(1, value_bytes(value));
}

NxWriter::Node& NxWriter::Node::operator=(double value) {
    return raw(2, value_bytes(value));
}

NxWriter::Node& NxWriter::Node::operator=(std::string_view text) {
    // raw() clears the text state, so it has to run before the text is set. The value bytes stay
    // zero because bytes() writes a string id in their place.
    raw(3, {});
    text_ = std::string(text);
    is_text_ = true;
    return *this;
}

NxWriter::Node& NxWriter::Node::operator=(NxVector vector) {
    // The cast keeps the bit pattern of a negative y: -1 is stored as four 0xFF bytes.
    return raw(4, value_bytes(vector.x, static_cast<uint32_t>(vector.y)));
}

NxWriter::Node& NxWriter::Node::operator=(const NxPixels& pixels) {
    return *this = writer_->bitmap(pixels);
}

NxWriter::Node& NxWriter::Node::operator=(NxBitmapRef bitmap) {
    // Width takes the low half and height the high half: 32 by 16 gives 0x00100020. The id comes
    // before this in the value bytes.
    uint32_t size = static_cast<uint32_t>(bitmap.width) | (static_cast<uint32_t>(bitmap.height) << 16);
    return raw(5, value_bytes(bitmap.id, size));
}

NxWriter::Node& NxWriter::Node::operator=(NxAudioRef audio) {
    return raw(6, value_bytes(audio.id, audio.length));
}

// The setters all end up here. Resetting the text state matters when a string node is given
// another kind of value; otherwise bytes() would still write a string id over it.
NxWriter::Node& NxWriter::Node::raw(uint16_t type, std::array<uint8_t, 8> value) {
    type_ = type;
    value_ = value;
    text_.clear();
    is_text_ = false;
    return *this;
}

NxWriter::NxWriter() : root_(new Node(this)) {}

NxBitmapRef NxWriter::bitmap(const NxPixels& pixels) {
    // A wrong pixel count has to be caught before compression, because the stored block no longer
    // shows the size it came from.
    if (pixels.bgra.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) {
        throw std::invalid_argument("pixel block does not match its width and height");
    }
    return bitmap_block(nx_compress_block(pixels.bgra), pixels.width, pixels.height);
}

NxBitmapRef NxWriter::bitmap_block(std::vector<uint8_t> block, uint16_t width, uint16_t height) {
    // Blocks are only appended, so the index returned as id stays valid and matches the block's
    // place in the offset table.
    bitmaps_.push_back(std::move(block));
    return {static_cast<uint32_t>(bitmaps_.size() - 1), width, height};
}

NxAudioRef NxWriter::audio(std::vector<uint8_t> bytes) {
    // The length must be read before the move gives the bytes away. It travels in the node's
    // value, as audio data is written without a length prefix.
    auto length = static_cast<uint32_t>(bytes.size());
    audio_.push_back(std::move(bytes));
    return {static_cast<uint32_t>(audio_.size() - 1), length};
}

std::vector<uint8_t> NxWriter::bytes() const {
    // Nodes in breadth-first order, so that each node's children are
    // consecutive records; the map already holds them in name order.
    struct Entry {
        const Node* node;
        const std::string* name;
        uint32_t first_child = 0;
    };
    static const std::string root_name;
    std::vector<Entry> order{{root_.get(), &root_name}};
    // The vector grows while it is walked, so entries are reached by index; a reference held
    // across push_back could dangle.
    for (size_t i = 0; i < order.size(); ++i) {
        const Node* node = order[i].node;
        if (node->children_.size() > 0xFFFF) {
            throw std::length_error("a node has more than 65535 children");
        }
        if (order.size() + node->children_.size() > 0xFFFFFFFFu) {
            throw std::length_error("too many nodes");
        }
        // The children are about to be appended, so the first one lands at the current size. A
        // root with two children gets 1, and its first child, visited next, gets 3.
        order[i].first_child = static_cast<uint32_t>(order.size());
        for (const auto& [name, child] : node->children_) {
            order.push_back({child.get(), &name});
        }
    }

    std::vector<const std::string*> strings;
    // The keys are views into node names and texts, which the tree keeps alive and unchanged
    // during this call. Equal strings share one id, whether they serve as a name or as a value.
    std::unordered_map<std::string_view, uint32_t> string_ids;
    auto intern = [&](const std::string& text) {
        auto [it, added] = string_ids.try_emplace(text, static_cast<uint32_t>(strings.size()));
        if (added) {
            if (text.size() > 0xFFFF) {
                throw std::length_error("a string is longer than 65535 bytes");
            }
            strings.push_back(&text);
        }
        return it->second;
    };

    const size_t node_offset = 52;

    // Node records (string ids assigned as they are met).
    std::vector<uint8_t> nodes(order.size() * 20);
    // This loop must finish before the section offsets are computed, because it decides how many
    // strings there are.
    for (size_t i = 0; i < order.size(); ++i) {
        const Entry& e = order[i];
        size_t at = i * 20;
        put<uint32_t>(nodes, at + 0, intern(*e.name));
        // A node without children gets 0 here, not the index recorded during the walk, which
        // belongs to some other node or lies past the end.
        put<uint32_t>(nodes, at + 4, e.node->children_.empty() ? 0 : e.first_child);
        put<uint16_t>(nodes, at + 8, static_cast<uint16_t>(e.node->children_.size()));
        put<uint16_t>(nodes, at + 10, e.node->type_);
        if (e.node->is_text_) {
            put<uint32_t>(nodes, at + 12, intern(e.node->text_));
            put<uint32_t>(nodes, at + 16, 0);
        } else {
            std::memcpy(nodes.data() + at + 12, e.node->value_.data(), 8);
        }
    }

    // Each table holds 8-byte offsets and starts where the previous one ends. With one node, one
    // string and no media, strings start at 72, both other tables at 80, and data at 80.
    const size_t string_offsets = node_offset + order.size() * 20;
    const size_t bitmap_offsets = string_offsets + strings.size() * 8;
    const size_t audio_offsets = bitmap_offsets + bitmaps_.size() * 8;
    size_t data_at = audio_offsets + audio_.size() * 8;

    // These sums must mirror the writing loops below: strings have a 2-byte length, bitmaps a
    // 4-byte length, audio none. A difference would make those loops write past the buffer or
    // leave a gap.
    size_t total = data_at;
    for (const std::string* s : strings) {
        total += 2 + s->size();
    }
    for (const auto& b : bitmaps_) {
        total += 4 + b.size();
    }
    for (const auto& a : audio_) {
        total += a.size();
    }

    std::vector<uint8_t> out(total);
    put<uint32_t>(out, 0, 0x34474B50);
    put<uint32_t>(out, 4, static_cast<uint32_t>(order.size()));
    put<uint64_t>(out, 8, node_offset);
    put<uint32_t>(out, 16, static_cast<uint32_t>(strings.size()));
    put<uint64_t>(out, 20, string_offsets);
    put<uint32_t>(out, 28, static_cast<uint32_t>(bitmaps_.size()));
    put<uint64_t>(out, 32, bitmap_offsets);
    put<uint32_t>(out, 40, static_cast<uint32_t>(audio_.size()));
    put<uint64_t>(out, 44, audio_offsets);
    copy(out, node_offset, nodes.data(), nodes.size());

    for (size_t i = 0; i < strings.size(); ++i) {
        put<uint64_t>(out, string_offsets + i * 8, data_at);
        put<uint16_t>(out, data_at, static_cast<uint16_t>(strings[i]->size()));
        copy(out, data_at + 2, strings[i]->data(), strings[i]->size());
        data_at += 2 + strings[i]->size();
    }
    for (size_t i = 0; i < bitmaps_.size(); ++i) {
        put<uint64_t>(out, bitmap_offsets + i * 8, data_at);
        put<uint32_t>(out, data_at, static_cast<uint32_t>(bitmaps_[i].size()));
        copy(out, data_at + 4, bitmaps_[i].data(), bitmaps_[i].size());
        data_at += 4 + bitmaps_[i].size();
    }
    for (size_t i = 0; i < audio_.size(); ++i) {
        put<uint64_t>(out, audio_offsets + i * 8, data_at);
        copy(out, data_at, audio_[i].data(), audio_[i].size());
        data_at += audio_[i].size();
    }
    return out;
}

void NxWriter::save(const std::string& path) const {
    // The archive is built before the file is opened, so a length error leaves an existing file
    // untouched instead of truncated.
    std::vector<uint8_t> data = bytes();
    std::ofstream out(utf8_path(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Closing flushes buffered data, so a late write failure, such as a full disk, shows in the
    // stream state tested next.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace pq
