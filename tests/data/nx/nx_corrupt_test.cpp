// Damaged archives: every failure is an opening error or an empty value, and
// nothing reads outside the mapping (the sanitizers watch every read here).

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/nx/nx_file.h"
#include "data/nx/nx_format.h"
#include "nx_test_archive.h"

namespace pq {
namespace {

class NxCorruptTest : public ::testing::Test, protected test::NxArchiveTest {
protected:
    std::string open_error(const std::vector<uint8_t>& bytes) {
        try {
            open_bytes(bytes, "Bad.nx");
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "(opened)";
    }
};

template <typename T>
void poke(std::vector<uint8_t>& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

template <typename T>
T peek(const std::vector<uint8_t>& bytes, size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Byte offset of a field of node record i (the writer puts the node table right
// after the header).
size_t node_field(size_t i, size_t field) {
    return NX_HEADER_SIZE + i * NX_NODE_SIZE + field;
}

// Reads every node and value reachable from root, each record once.
size_t walk(NxNode root) {
    std::set<NxNode> seen;
    std::vector<NxNode> todo{root};
    size_t values = 0;
    while (!todo.empty()) {
        NxNode node = todo.back();
        todo.pop_back();
        if (!seen.insert(node).second) {
            continue;
        }
        values += node.name().size() + node.get_string("").size();
        values += static_cast<size_t>(node.get_integer(0) != 0) + static_cast<size_t>(node.get_real(0) != 0);
        values += static_cast<size_t>(node.x() + node.y() != 0);
        NxBitmap bitmap = node.get_bitmap();
        if (const uint8_t* pixels = bitmap.data()) {
            values += pixels[0] + pixels[bitmap.length() > 0 ? bitmap.length() - 1 : 0];
        }
        NxAudio audio = node.to_audio();
        if (audio && audio.length() > 0) {
            values += audio.data()[0] + audio.data()[audio.length() - 1];
        }
        for (NxNode child : node) {
            // Looking a child up by its own name runs the binary search on
            // whatever the damaged names hold.
            values += static_cast<size_t>(node.child_string(child.name()).exists());
            todo.push_back(child);
        }
        values += static_cast<size_t>(node.resolve("a/b").exists());
    }
    return values;
}

// A small archive with every value type: the node table is root, then a, b,
// c (sorted), then their children.
std::vector<uint8_t> sample_archive() {
    NxWriter w;
    w.root()["a"]["int"] = 7;
    w.root()["a"]["real"] = 2.5;
    w.root()["a"]["text"] = "hello";
    w.root()["b"]["vec"] = NxVector{1, 2};
    w.root()["b"]["img"] = NxPixels::pattern(4, 4, 1);
    w.root()["c"]["snd"] = w.audio(std::string("sound bytes"));
    return w.bytes();
}

TEST_F(NxCorruptTest, DamagedHeadersFailToOpenWithAClearMessage) {
    const std::vector<uint8_t> good = sample_archive();
    struct Case {
        const char* what;
        size_t at;
        uint64_t value;
        int width;  // bytes written
        const char* message;
    };
    const Case cases[] = {
        {"no nodes", 4, 0, 4, "Bad.nx is a damaged NX file: there is no root node"},
        {"node table past the end", 8, good.size(), 8, "Bad.nx is a damaged NX file: the node table lies outside the file"},
        {"too many nodes", 4, 0xFFFFFFFF, 4, "Bad.nx is a damaged NX file: the node table lies outside the file"},
        {"huge node offset", 8, ~uint64_t{0}, 8, "Bad.nx is a damaged NX file: the node table lies outside the file"},
        {"string table past the end", 20, good.size() - 4, 8,
         "Bad.nx is a damaged NX file: the string table lies outside the file"},
        {"too many strings", 16, 0x80000000, 4, "Bad.nx is a damaged NX file: the string table lies outside the file"},
        {"bitmap table past the end", 32, uint64_t{1} << 40, 8,
         "Bad.nx is a damaged NX file: the bitmap table lies outside the file"},
        {"audio table past the end", 44, good.size(), 8, "Bad.nx is a damaged NX file: the audio table lies outside the file"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        if (c.width == 4) {
            poke<uint32_t>(bytes, c.at, static_cast<uint32_t>(c.value));
        } else {
            poke<uint64_t>(bytes, c.at, c.value);
        }
        EXPECT_EQ(open_error(bytes), c.message) << c.what;
    }

    std::vector<uint8_t> cut(good.begin(), good.begin() + 30);
    EXPECT_EQ(open_error(cut), "Bad.nx is a damaged NX file: the header is cut short");
}

TEST_F(NxCorruptTest, TablesOfZeroEntriesMayPointAnywhere) {
    NxWriter w;
    w.root()["x"] = 1;
    std::vector<uint8_t> bytes = w.bytes();
    poke<uint64_t>(bytes, 32, ~uint64_t{0});  // bitmap table, 0 bitmaps
    poke<uint64_t>(bytes, 44, ~uint64_t{0});  // audio table, 0 clips
    NxNode root = open_bytes(bytes);
    EXPECT_EQ(root["x"].to_int32(), 1);
}

TEST_F(NxCorruptTest, ChildRangesOutsideTheTableLeaveNoChildren) {
    std::vector<uint8_t> bytes = sample_archive();
    poke<uint32_t>(bytes, node_field(1, 4), 0xFFFFFFF0);  // a: first child far away
    poke<uint16_t>(bytes, node_field(2, 8), 0xFFFF);      // b: more children than records
    NxNode root = open_bytes(bytes);

    for (const char* name : {"a", "b"}) {
        NxNode node = root[name];
        ASSERT_TRUE(node.exists()) << name;
        EXPECT_EQ(node.size(), 0) << name;
        EXPECT_EQ(node.begin(), node.end()) << name;
        EXPECT_FALSE(node["int"].exists()) << name;
        EXPECT_FALSE(node["img"].exists()) << name;
    }
    EXPECT_EQ(root["c"]["snd"].to_audio().length(), 11u);
}

TEST_F(NxCorruptTest, BadStringReferencesReadAsEmpty) {
    std::vector<uint8_t> bytes = sample_archive();
    const uint32_t string_count = peek<uint32_t>(bytes, 16);
    const uint64_t string_table = peek<uint64_t>(bytes, 20);
    // Node records: 0 root, 1 a, 2 b, 3 c, 4 int, 5 real, 6 text, 7 img, 8 vec, 9 snd.
    poke<uint32_t>(bytes, node_field(4, 0), string_count + 5);  // "int": a name id out of range
    const uint32_t real_name = peek<uint32_t>(bytes, node_field(5, 0));
    poke<uint64_t>(bytes, string_table + real_name * 8, bytes.size() - 1);  // "real": record past the end
    const uint32_t hello = peek<uint32_t>(bytes, node_field(6, 12));
    poke<uint16_t>(bytes, peek<uint64_t>(bytes, string_table + hello * 8), 0xFFFF);  // "hello": length past the end
    NxNode root = open_bytes(bytes);
    NxNode a = root["a"];

    ASSERT_EQ(a.size(), 3);
    std::vector<std::string> names;
    for (NxNode child : a) {
        names.push_back(child.name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"", "", "text"}));
    EXPECT_EQ(a.begin().get_integer(), 7);  // the value still reads
    EXPECT_EQ(a["text"].get_string("default"), "default");
    EXPECT_EQ(a["text"].get_integer(3), 3);
    EXPECT_EQ(a["text"].get_real(3.5), 3.5);
}

TEST_F(NxCorruptTest, BadBitmapAndAudioNodesGiveEmptyValues) {
    NxWriter w;
    NxBitmapRef img = w.bitmap(NxPixels::pattern(4, 4, 2));
    for (const char* name : {"bad_id", "big_h", "big_w", "ok"}) {
        w.root()[name] = img;
    }
    NxAudioRef snd = w.audio(std::string("0123456789"));
    for (const char* name : {"snd_id", "snd_length", "snd_ok"}) {
        w.root()[name] = snd;
    }
    std::vector<uint8_t> bytes = w.bytes();
    // Records: 1 bad_id, 2 big_h, 3 big_w, 4 ok, 5 snd_id, 6 snd_length, 7 snd_ok.
    poke<uint32_t>(bytes, node_field(1, 12), 1);
    poke<uint16_t>(bytes, node_field(2, 18), 9000);
    poke<uint16_t>(bytes, node_field(3, 16), 8193);
    poke<uint32_t>(bytes, node_field(5, 12), 1);
    poke<uint32_t>(bytes, node_field(6, 16), 0x7FFFFFFF);
    NxNode root = open_bytes(bytes);

    for (const char* name : {"bad_id", "big_h", "big_w", "snd_id", "snd_length"}) {
        EXPECT_FALSE(root[name].get_bitmap()) << name;
        EXPECT_FALSE(root[name].to_audio()) << name;
    }
    EXPECT_TRUE(root["ok"].get_bitmap());
    EXPECT_TRUE(root["snd_ok"].to_audio());
}

TEST_F(NxCorruptTest, BitmapAndAudioRecordsPastTheEndGiveEmptyValues) {
    NxWriter w;
    w.root()["img"] = NxPixels::pattern(4, 4, 2);
    w.root()["snd"] = w.audio(std::string("0123456789"));
    const std::vector<uint8_t> good = w.bytes();
    const uint64_t bitmap_table = peek<uint64_t>(good, 32);
    const uint64_t audio_table = peek<uint64_t>(good, 44);

    std::vector<uint8_t> long_block = good;
    poke<uint32_t>(long_block, peek<uint64_t>(good, bitmap_table), 0xFFFFFFF0);
    std::vector<uint8_t> far = good;
    poke<uint64_t>(far, bitmap_table, ~uint64_t{0} - 2);
    poke<uint64_t>(far, audio_table, ~uint64_t{0} - 2);
    std::vector<uint8_t> tail = good;
    poke<uint64_t>(tail, bitmap_table, good.size() - 3);  // not even the length fits
    poke<uint64_t>(tail, audio_table, good.size() - 3);   // 10 bytes from 3 before the end

    for (const auto* bytes : {&long_block, &far, &tail}) {
        NxNode root = open_bytes(*bytes);
        EXPECT_FALSE(root["img"].get_bitmap());
        if (bytes != &long_block) {
            EXPECT_FALSE(root["snd"].to_audio());
        }
        files.clear();
    }
}

TEST_F(NxCorruptTest, ArchiveWithoutBitmapsHasNoBitmapValues) {
    NxWriter w;
    w.root()["img"] = NxBitmapRef{0, 4, 4};  // a bitmap node, but nothing stored
    w.root()["snd"] = NxAudioRef{0, 4};
    NxNode root = open(w);
    EXPECT_EQ(root["img"].data_type(), NxNode::BITMAP);
    EXPECT_FALSE(root["img"].get_bitmap());
    EXPECT_FALSE(root["snd"].to_audio());
}

TEST_F(NxCorruptTest, UnknownTypeCodesHaveNoValue) {
    NxWriter w;
    w.root()["odd"].raw(7, {1, 0, 0, 0, 0, 0, 0, 0});
    w.root()["odder"].raw(0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    NxNode root = open(w);
    for (const char* name : {"odd", "odder"}) {
        NxNode node = root[name];
        EXPECT_TRUE(node.exists());
        EXPECT_EQ(node.get_integer(5), 5);
        EXPECT_EQ(node.get_real(5.5), 5.5);
        EXPECT_EQ(node.get_string("d"), "d");
        EXPECT_FALSE(node.get_bool());
        EXPECT_FALSE(node.get_bitmap());
        EXPECT_FALSE(node.to_audio());
        EXPECT_EQ(node.get_vector({4, 4}), (NxNode::Vector{4, 4}));
    }
    EXPECT_EQ(root["odder"].data_type(), 0xFFFF);
}

TEST_F(NxCorruptTest, ChildRangeThatLoopsBackIsHarmless) {
    std::vector<uint8_t> bytes = sample_archive();
    // a's children become root, a, b, c: a is its own child.
    poke<uint32_t>(bytes, node_field(1, 4), 0);
    poke<uint16_t>(bytes, node_field(1, 8), 4);
    NxNode root = open_bytes(bytes);
    EXPECT_EQ(root["a"]["a"]["a"], root["a"]);
    EXPECT_GT(walk(root), 0u);
}

// Every prefix of a valid archive opens with an error or reads safely.
TEST_F(NxCorruptTest, EveryTruncationIsSafe) {
    const std::vector<uint8_t> good = sample_archive();
    size_t opened = 0;
    for (size_t length = 0; length < good.size(); ++length) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(length));
        try {
            NxNode root = open_bytes(cut, "Cut" + std::to_string(length) + ".nx");
            walk(root);
            ++opened;
        } catch (const std::runtime_error&) {
        }
        files.clear();
    }
    EXPECT_GT(opened, 0u);  // cuts inside the data still open
}

// Every single byte set to 0xFF or 0x00 opens with an error or reads safely.
TEST_F(NxCorruptTest, EverySingleByteDamageIsSafe) {
    const std::vector<uint8_t> good = sample_archive();
    for (uint8_t fill : {uint8_t{0xFF}, uint8_t{0x00}, uint8_t{0x80}}) {
        for (size_t at = 0; at < good.size(); ++at) {
            std::vector<uint8_t> bytes = good;
            bytes[at] = fill;
            try {
                walk(open_bytes(bytes, "Flip.nx"));
            } catch (const std::runtime_error&) {
            }
            files.clear();
        }
    }
}

}  // namespace
}  // namespace pq
