/*
 * Checks mists and doors both as single objects and through MapMists and MapDoors, which hold them
 * by oid. The map classes queue a spawn record until update builds it; a later removal just hides
 * the object, and a further record with the same oid shows the old one again. The fixture puts the
 * art into nx_skill and nx_map before a mist or door is built. Drawing is judged by the corners,
 * widths or number of the recorded quads.
 */
#include "gameplay/mapobjects/door.h"
#include "gameplay/mapobjects/map_doors.h"
#include "gameplay/mapobjects/map_mists.h"
#include "gameplay/mapobjects/mist.h"

#include "../map/scenery_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// Skills with mist art: 2111003 as a tile (211.img), 12345678 as an effect
// (1234.img), 2111004 with a 1 x 1 picture; the door art in Map.nx. The
// pictures are told apart by their width and have their origin top-left.
class MistArt : public test::SceneryTest {
protected:
    static constexpr uint16_t TILE = 30;
    static constexpr uint16_t EFFECT = 34;
    static constexpr uint16_t DOOR = 38;

    void SetUp() override {
        SceneryTest::SetUp();
        NxWriter skill;
        skill.root()["211.img"]["skill"]["2111003"]["tile"]["0"]["0"] = picture(TILE, 6);
        // A 1 x 1 picture counts as no art, so a mist of this skill must stay invisible although
        // its node exists.
        skill.root()["211.img"]["skill"]["2111004"]["tile"]["0"]["0"] = picture(1, 1);
        skill.root()["1234.img"]["skill"]["12345678"]["effect"]["0"] = picture(EFFECT, 6);
        nx_skill = open(skill);
        NxWriter map;
        map.root()["MapHelper.img"]["portal"]["game"]["portal"]["0"] = picture(DOOR, 6);
        nx_map = open(map);
    }

    std::vector<P> corners(const std::function<void()>& draw) {
        std::vector<P> out;
        for (const test::SceneQuad& q : drawn(draw)) out.emplace_back(q.left, q.top);
        return out;
    }

    Physics physics;
};

using Mists = MistArt;
using Doors = MistArt;

TEST_F(Mists, AWideAreaDrawsFourCopiesAtItsPoints) {
    const Mist mist(1, 7, P(100, 50), P(300, 150), 2111003, 1, 0);
    ASSERT_TRUE(mist.is_visible());
    // The middle of the area is (200, 100), and the view offset moves it to (210, 120), the first
    // copy. The others lie 50 px left, 50 px right and 25 px above it.
    EXPECT_EQ(corners([&] { mist.draw(10, 20, 1.0f); }),
              (std::vector<P>{P(210, 120), P(160, 120), P(260, 120), P(210, 95)}));
}

TEST_F(Mists, CopiesFollowTheWidthAndCornersMayComeInEitherOrder) {
    struct Case {
        int16_t width;
        int32_t copies;
    };
    // The cases sit on the limits: four copies above a width of 180, two from 81 to 180, and one
    // for 80 or less, even for an area without any width.
    for (const Case c : {Case{200, 4}, Case{181, 4}, Case{180, 2}, Case{81, 2}, Case{80, 1}, Case{0, 1}}) {
        const P lt(-40, 10);
        const P rb(static_cast<int16_t>(-40 + c.width), 90);
        const Mist::Copies forward = Mist::copy_points(lt, rb);
        EXPECT_EQ(forward.count, c.copies) << "width " << c.width;
        // Tries the corners swapped, then the other diagonal, bottom-left with top-right; both
        // must be put in order and give the same points.
        for (const auto& [a, b] : {std::pair{rb, lt}, std::pair{P(lt.x(), rb.y()), P(rb.x(), lt.y())}}) {
            const Mist::Copies other = Mist::copy_points(a, b);
            EXPECT_EQ(other.count, forward.count);
            EXPECT_EQ(other.points, forward.points);
        }
    }
    // Corners at the ends of the 16-bit range do not wrap.
    const Mist::Copies far = Mist::copy_points(P(-32768, -32768), P(32767, 32767));
    // The width is 65535, which in 16 bits would turn into -1 and give one copy. The middle is
    // (-32768 + 32767) / 2 = -1 / 2, cut to 0.
    EXPECT_EQ(far.count, 4);
    EXPECT_EQ(far.points[0], P(0, 0));
}

TEST_F(Mists, TheSkillIdFindsItsArt) {
    // The archive name is the id without its last four digits: 2111003 / 10000 = 211 and 12345678
    // / 10000 = 1234. Tile art is returned as the frame folder tile/0, effect art as the effect
    // node itself.
    EXPECT_EQ(Mist::find_art(2111003).name(), "0") << "tile/0";
    EXPECT_EQ(Mist::find_art(2111003)["0"].data_type(), NxNode::BITMAP);
    EXPECT_EQ(Mist::find_art(12345678).name(), "effect");
    EXPECT_FALSE(Mist::find_art(0).exists());
    EXPECT_FALSE(Mist::find_art(-2111003).exists());
    EXPECT_FALSE(Mist::find_art(2111005).exists());

    struct Case {
        int32_t skill;
        std::vector<int16_t> widths;
    };
    for (const Case& c : {Case{2111003, {TILE}}, Case{12345678, {EFFECT}}, Case{0, {}}, Case{2111004, {}}}) {
        const Mist mist(1, 7, P(0, 0), P(10, 10), c.skill, 1, 0);
        EXPECT_EQ(mist.is_visible(), !c.widths.empty()) << c.skill;
        EXPECT_EQ(widths([&] { mist.draw(0, 0, 1.0f); }), c.widths) << c.skill;
    }
}

TEST_F(Mists, TheCullUsesTheLtCorner) {
    // 1280 x 720 view: an lt corner 321 px left of it is culled even though
    // the area reaches well into the view. The wide screen keeps the
    // renderer from clipping copies that lie left of it.
    wide_screen();
    MapMists mists;
    // -320 is the last lt x that is still drawn, so this mist is one pixel too far out and the
    // next one just inside.
    mists.send_spawn({1, 7, P(-321, 100), P(2000, 200), 2111003, 1, 0});
    mists.send_spawn({2, 7, P(-320, 100), P(2000, 200), 2111003, 1, 0});
    mists.update(physics);
    const auto quads = drawn([&] { mists.draw(7, 0, 0, 1.0f); });
    EXPECT_EQ(quads.size(), 4u) << "only mist 2's four copies";
    EXPECT_TRUE(drawn([&] { mists.draw(0, 0, 0, 1.0f); }).empty()) << "mists live in layer 7";
}

TEST_F(Mists, RemoveHidesAndASpawnShowsAgainUnchanged) {
    MapMists mists;
    mists.remove_mist(1);  // before the spawn was built: nothing
    mists.send_spawn({1, 7, P(0, 100), P(40, 200), 2111003, 1, 0});
    mists.update(physics);
    ASSERT_NE(mists.get_mists().get(1), nullptr);
    EXPECT_TRUE(mists.get_mists().get(1)->is_active());
    mists.remove_mist(1);
    mists.remove_mist(1);
    EXPECT_FALSE(mists.get_mists().get(1)->is_active());
    EXPECT_TRUE(drawn([&] { mists.draw(7, 0, 0, 1.0f); }).empty());
    // Same oid, but other corners and another skill: the hidden mist becomes active again and the
    // new data is ignored, so the point (0, 100) and skill 2111003 remain.
    mists.send_spawn({1, 7, P(500, 100), P(540, 200), 12345678, 1, 0});
    mists.update(physics);
    const auto* mist = static_cast<const Mist*>(mists.get_mists().get(1));
    EXPECT_TRUE(mist->is_active());
    EXPECT_EQ(mist->get_skill(), 2111003);
    EXPECT_EQ(mist->get_position(), P(0, 100));
    // Unlike remove_mist, which keeps a hidden mist in the container, clear empties it.
    mists.clear();
    EXPECT_EQ(mists.get_mists().size(), 0u);
}

TEST_F(Doors, TheTownPortalKeepsItsFirstPoint) {
    MapDoors doors;
    doors.send_spawn({MapDoors::TOWN_PORTAL, MapDoors::TOWN_PORTAL, P(100, 200), true});
    doors.update(physics);
    doors.remove_door(MapDoors::TOWN_PORTAL);
    doors.update(physics);
    EXPECT_TRUE(drawn([&] { doors.draw(7, 0, 0, 1.0f); }).empty());
    // The new point is ignored: the hidden door becomes active again at (100, 200), which the view
    // offset (5, 6) turns into (105, 206) below.
    doors.send_spawn({MapDoors::TOWN_PORTAL, MapDoors::TOWN_PORTAL, P(600, 50), true});
    doors.update(physics);
    const auto* door = static_cast<const Door*>(doors.get_doors().get(MapDoors::TOWN_PORTAL));
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->is_active());
    EXPECT_EQ(door->get_position(), P(100, 200));
    EXPECT_EQ(corners([&] { doors.draw(7, 5, 6, 1.0f); }), (std::vector<P>{P(105, 206)}));
    EXPECT_EQ(door->get_layer(), 7);
}

TEST_F(Doors, AMissingArtDrawsNothing) {
    // Emptied before the door is built, so the art can be found neither then nor while drawing.
    nx_map = NxNode();
    const Door door(3, 3, P(10, 10), false);
    EXPECT_TRUE(widths([&] { door.draw(0, 0, 1.0f); }).empty());
}

}  // namespace
}  // namespace pq
