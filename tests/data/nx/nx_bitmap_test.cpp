/*
 * Stores images and clips with NxWriter, opens the result and compares what NxBitmap and NxAudio
 * return. Pixels are decompressed into one buffer shared by all bitmaps, so a pointer from data()
 * holds its image only until the next decode; several tests depend on that order. Audio is read
 * where it lies and needs no such care. Damaged blocks and nodes of another type must give zeros
 * or empty values instead of errors.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/nx/nx_bitmap.h"
#include "data/nx/nx_node.h"
#include "nx_test_archive.h"

namespace pq {
namespace {

// The test bodies are classes derived from this one, so they can still call open() through the
// protected base.
class NxBitmapTest : public ::testing::Test, protected test::NxArchiveTest {};

// Returns a copy, which stays valid when a later decode overwrites the shared buffer. A bitmap
// without data gives an empty vector.
std::vector<uint8_t> decode(const NxBitmap& bitmap) {
    const uint8_t* pixels = bitmap.data();
    if (pixels == nullptr) {
        return {};
    }
    return {pixels, pixels + bitmap.length()};
}

// Also true for an empty vector, so callers check the size as well.
bool all_zero(const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes) {
        if (b != 0) {
            return false;
        }
    }
    return true;
}

TEST_F(NxBitmapTest, PixelsRoundTripAtEverySize) {
    // The last size needs 2048 * 2048 * 4 = 16777216 bytes, twice the 8 MiB the buffer starts
    // with.
    const uint16_t sides[][2] = {{1, 1}, {2, 3}, {17, 5}, {300, 1}, {2048, 2048}};
    NxWriter w;
    for (const auto& side : sides) {
        // The width doubles as the pattern's third argument, so the expected pixels can be rebuilt
        // below from the sides alone.
        w.root()[std::to_string(side[0]) + "x" + std::to_string(side[1])] = NxPixels::pattern(side[0], side[1], side[0]);
    }
    NxNode root = open(w);
    for (const auto& side : sides) {
        NxBitmap bitmap = root[std::to_string(side[0]) + "x" + std::to_string(side[1])].get_bitmap();
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap.width(), side[0]);
        EXPECT_EQ(bitmap.height(), side[1]);
        EXPECT_EQ(bitmap.length(), uint32_t{side[0]} * side[1] * 4);
        EXPECT_TRUE(decode(bitmap) == NxPixels::pattern(side[0], side[1], side[0]).bgra) << side[0] << "x" << side[1];
    }
}

TEST_F(NxBitmapTest, BufferGrowsForLargeImagesAndIsReused) {
    NxWriter w;
    w.root()["big"] = NxPixels::solid(2048, 2048, 1, 2, 3, 4);
    w.root()["small"] = NxPixels::pattern(10, 10, 1);
    NxNode root = open(w);

    const uint8_t* big = root["big"].get_bitmap().data();
    ASSERT_NE(big, nullptr);
    // The buffer must exceed the 16777216 pixel bytes by at least 32.
    EXPECT_GE(nx_decode_buffer().size(), 2048u * 2048 * 4 + 32);
    EXPECT_EQ(big, nx_decode_buffer().data());

    // After this call the big image is gone; the old pointer serves only as an address to compare.
    const uint8_t* small = root["small"].get_bitmap().data();
    EXPECT_EQ(small, big);  // same storage, overwritten by the second image
    EXPECT_EQ(std::memcmp(small, NxPixels::pattern(10, 10, 1).bgra.data(), 400), 0);
}

TEST_F(NxBitmapTest, DecodeBufferStartsAt8MiB) {
    // A lower bound, because the buffer is shared by the whole process and a test that ran earlier
    // may already have grown it.
    EXPECT_GE(nx_decode_buffer().size(), size_t{8} * 1024 * 1024);
}

TEST_F(NxBitmapTest, DamagedOrShortBlocksDecodeToZeros) {
    NxWriter w;
    std::vector<uint8_t> good = nx_compress_block(NxPixels::pattern(16, 16, 3).bgra);
    std::vector<uint8_t> garbage(good.size(), 0xFF);
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // A valid block for fewer pixels than the node says.
    std::vector<uint8_t> shorter = nx_compress_block(NxPixels::solid(16, 8, 9, 9, 9, 9).bgra);

    // bitmap_block stores the bytes as given and takes the size separately, so block and node can
    // disagree.
    w.root()["good"] = w.bitmap_block(good, 16, 16);
    w.root()["garbage"] = w.bitmap_block(garbage, 16, 16);
    w.root()["cut"] = w.bitmap_block(cut, 16, 16);
    w.root()["empty"] = w.bitmap_block({}, 16, 16);
    w.root()["shorter"] = w.bitmap_block(shorter, 16, 16);
    NxNode root = open(w);

    for (const char* name : {"garbage", "cut", "empty"}) {
        // Fill the buffer with a real image first: nothing of it may show through.
        decode(root["good"].get_bitmap());
        std::vector<uint8_t> pixels = decode(root[name].get_bitmap());
        EXPECT_EQ(pixels.size(), 16u * 16 * 4) << name;
        EXPECT_TRUE(all_zero(pixels)) << name;
    }

    // The good image fills all 1024 bytes first, so leftovers would show in the half the short
    // block doesn't reach.
    decode(root["good"].get_bitmap());
    std::vector<uint8_t> pixels = decode(root["shorter"].get_bitmap());
    ASSERT_EQ(pixels.size(), 16u * 16 * 4);
    // The block holds 16 * 8 * 4 = 512 bytes. Those are kept, and bytes 512 to 1023 must be zero.
    EXPECT_EQ(pixels[0], 9);
    EXPECT_EQ(pixels[16 * 8 * 4 - 1], 9);
    EXPECT_TRUE(all_zero({pixels.begin() + 16 * 8 * 4, pixels.end()}));
}

TEST_F(NxBitmapTest, SharedBitmapsHaveOneIdentity) {
    NxWriter w;
    NxBitmapRef shared = w.bitmap(NxPixels::solid(3, 3, 0, 0, 255));
    w.root()["a"] = shared;
    w.root()["b"] = shared;
    // Same pixels but stored a second time: identity follows the stored block, not its content.
    w.root()["c"] = NxPixels::solid(3, 3, 0, 0, 255);
    NxNode root = open(w);
    NxBitmap a = root["a"].get_bitmap();
    NxBitmap b = root["b"].to_bitmap();
    NxBitmap c = root["c"].get_bitmap();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a, c);
    EXPECT_NE(a.id(), c.id());
    // Exactly one direction may hold, as ordered containers require of two different keys.
    EXPECT_TRUE((a < c) != (c < a));
}

TEST_F(NxBitmapTest, NonBitmapNodesGiveTheEmptyBitmap) {
    NxWriter w;
    w.root()["int"] = 3;
    NxNode root = open(w);
    // Three ways to have no bitmap: a node of another type, a node that doesn't exist, and the
    // root.
    for (NxNode node : {root["int"], root["missing"], root}) {
        NxBitmap bitmap = node.get_bitmap();
        EXPECT_FALSE(bitmap);
        EXPECT_EQ(bitmap.width(), 0);
        EXPECT_EQ(bitmap.height(), 0);
        EXPECT_EQ(bitmap.length(), 0u);
        EXPECT_EQ(bitmap.id(), 0u);
        EXPECT_EQ(bitmap.data(), nullptr);
    }
    EXPECT_EQ(NxBitmap{}.data(), nullptr);
}

TEST_F(NxBitmapTest, AudioBytesRoundTripInPlace) {
    std::vector<uint8_t> clip(5000);
    for (size_t i = 0; i < clip.size(); ++i) {
        // The cast keeps the low byte: i = 8 gives 255, and i = 9 gives 286, stored as 30.
        clip[i] = static_cast<uint8_t>(i * 31 + 7);
    }
    NxWriter w;
    NxAudioRef ref = w.audio(clip);
    w.root()["clip"] = ref;
    w.root()["again"] = ref;
    w.root()["empty"] = w.audio(std::vector<uint8_t>{});
    w.root()["int"] = 1;
    NxNode root = open(w);

    NxAudio audio = root["clip"].to_audio();
    ASSERT_TRUE(audio);
    ASSERT_EQ(audio.length(), clip.size());
    EXPECT_EQ(std::vector<uint8_t>(audio.data(), audio.data() + audio.length()), clip);
    // Equal addresses show that both accessors point at the same bytes and that neither makes a
    // copy.
    EXPECT_EQ(root["clip"].get_audio().data(), audio.data());
    EXPECT_EQ(root["again"].to_audio(), audio);
    EXPECT_EQ(root["again"].to_audio().id(), audio.id());
    EXPECT_EQ(root["empty"].to_audio().length(), 0u);
    EXPECT_FALSE(root["int"].to_audio());
    EXPECT_EQ(root["int"].to_audio().length(), 0u);
}

}  // namespace
}  // namespace pq
