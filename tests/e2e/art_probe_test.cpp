// The screenshot search of the end-to-end probes on made-up pictures: the
// wanted ratio only drops places that cannot reach it, so the answer stays
// the plain search's wherever some place reaches it.

#include "../support/map_ground_archive.h"
#include "art_probe.h"
#include "nxwrite/nx_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace pq {
namespace {

using e2e::ArtSpot;
using e2e::Picture;

constexpr int ART_W = 24;
constexpr int ART_H = 16;
// The picture's origin, inside it: the search reports the origin's place.
constexpr int ORIGIN_X = 5;
constexpr int ORIGIN_Y = 3;

// A colour per point that no shifted copy repeats (unlike a gradient, where
// a place one pixel off still matches nearly everywhere).
uint32_t noise(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h & 0xFFFFFF;
}

class ArtSearch : public ::testing::Test {
protected:
    void SetUp() override {
        NxPixels pixels{ART_W, ART_H, {}};
        for (int y = 0; y < ART_H; ++y) {
            for (int x = 0; x < ART_W; ++x) {
                const uint32_t c = noise(x, y, 1);
                pixels.bgra.insert(pixels.bgra.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                                                       static_cast<uint8_t>(c >> 16), 255});
            }
        }
        NxWriter writer;
        writer.root()["art"] = pixels;
        writer.root()["art"]["origin"] = NxVector{ORIGIN_X, ORIGIN_Y};
        art = archives.open(writer, "Art.nx")["art"];
        clear_shot();
    }

    // A shot of noise that shows no copy of the picture.
    void clear_shot() {
        shot.width = 160;
        shot.height = 90;
        shot.pixels.clear();
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                shot.pixels.push_back(noise(x, y, 2));
    }

    // Draws the picture with its origin at (x, y), clipped to the shot; the
    // top damaged_rows rows get colours of their own.
    void draw(int x, int y, int damaged_rows = 0) {
        for (int j = 0; j < ART_H; ++j) {
            for (int i = 0; i < ART_W; ++i) {
                const int sx = x - ORIGIN_X + i;
                const int sy = y - ORIGIN_Y + j;
                if (sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height)
                    shot.pixels[static_cast<size_t>(sy * shot.width + sx)] =
                        j < damaged_rows ? noise(i, j, 3) : noise(i, j, 1);
            }
        }
    }

    ArtSpot search(double wanted) const { return e2e::find_art(shot, art, 0, 0, shot.width, shot.height, wanted); }

    test::GeneratedArchives archives;
    NxNode art;
    Picture shot;
};

TEST_F(ArtSearch, TheWantedRatioKeepsEveryAnswerThatReachesIt) {
    struct Case {
        const char* name;
        // Copies drawn in this order (a later one may cover an earlier one).
        std::vector<std::array<int, 3>> copies;  // origin x, origin y, damaged rows
        // Where the plain search finds the picture, and about how well.
        int x;
        int y;
        double ratio;
    };
    const Case cases[] = {
        {"one clean copy", {{70, 40, 0}}, 70, 40, 1.0},
        // The first full match in reading order is the answer, as it is for
        // the plain search (none after it can beat it).
        {"two clean copies", {{110, 60, 0}, {30, 20, 0}}, 30, 20, 1.0},
        {"a clean copy after a damaged one", {{30, 20, 4}, {110, 60, 0}}, 110, 60, 1.0},
        // Three of the 14 interior rows damaged.
        {"one damaged copy", {{70, 40, 4}}, 70, 40, 0.79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_shot();
        for (const auto& [x, y, damaged] : c.copies)
            draw(x, y, damaged);
        const ArtSpot plain = search(0);
        EXPECT_EQ(plain.x, c.x);
        EXPECT_EQ(plain.y, c.y);
        EXPECT_NEAR(plain.match.ratio(), c.ratio, 0.05) << plain.match.text();
        for (const double wanted : {0.3, 0.6, 0.9, 1.0}) {
            SCOPED_TRACE(wanted);
            const ArtSpot told = search(wanted);
            if (plain.match.ratio() >= wanted + 0.1) {
                EXPECT_EQ(told.x, plain.x);
                EXPECT_EQ(told.y, plain.y);
                EXPECT_EQ(told.match.matched, plain.match.matched);
                EXPECT_EQ(told.match.compared, plain.match.compared);
            } else if (plain.match.ratio() < wanted - 0.1) {
                // No place reaches the ratio: the spot is empty.
                EXPECT_EQ(told.match.compared, 0u) << told.match.text();
                EXPECT_EQ(told.match.ratio(), 0.0);
            }
        }
    }
}

TEST_F(ArtSearch, NothingShownLeavesThePlainSearchLowAndTheToldOneEmpty) {
    const ArtSpot plain = search(0);
    EXPECT_GT(plain.match.compared, 0u);
    EXPECT_LT(plain.match.ratio(), 0.5) << plain.match.text();
    const ArtSpot told = search(0.9);
    EXPECT_EQ(told.match.compared, 0u) << told.match.text();
    EXPECT_EQ(told.x, 0);
    EXPECT_EQ(told.y, 0);
}

TEST_F(ArtSearch, APictureCutByTheShotsEdgeIsFoundOnItsShownPixels) {
    // A third of the picture lies left of the shot.
    draw(ORIGIN_X - 8, 40);
    for (const double wanted : {0.0, 0.9}) {
        SCOPED_TRACE(wanted);
        const ArtSpot spot = e2e::find_art(shot, art, -10, 0, 40, shot.height, wanted);
        EXPECT_EQ(spot.x, ORIGIN_X - 8);
        EXPECT_EQ(spot.y, 40);
        EXPECT_EQ(spot.match.ratio(), 1.0) << spot.match.text();
    }
}

}  // namespace
}  // namespace pq
