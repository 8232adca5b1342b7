// Generated weapon frames: the single upright image turned about its grip to
// the reference weapon's resting angle, the arm's direction or a fixed angle,
// shortened while stabbing, placed on the hand and drawn in one layer.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "character/look/body_draw_info.h"
#include "character/look/procedural_weapon.h"
#include "look_fixture.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;
// The fixture takes the class's name, so tests are listed as ProceduralWeapon.*.
using Weapon = pq::ProceduralWeapon;

constexpr float PI = 3.14159265f;
constexpr float DEG = PI / 180.0f;
constexpr int16_t X = 400;
constexpr int16_t Y = 300;
const P NAVEL(-2, -10);

class ProceduralWeapon : public LookArchives {
protected:
    void SetUp() override {
        LookArchives::SetUp();
        forget();
    }
    void TearDown() override {
        forget();
        LookArchives::TearDown();
    }

    // The generated frames outlive a test; each test starts without them
    // (the fixture empties the measured poses).
    static void forget() {
        std::erase_if(Texture::image_cache(), [](const auto& entry) {
            return entry.first.starts_with("procwpn/") || entry.first.starts_with("aiweapon/");
        });
    }

    // A base body frame with its navel at NAVEL; with a hand, the arm puts it
    // at that offset from the navel.
    static void body_frame(NxWriter& character, const char* stance, int frame,
                           std::optional<NxVector> hand = std::nullopt) {
        auto& node = character.root()["00002000.img"][stance][std::to_string(frame)];
        sprite(node["body"], 20, 30, {10, 25}, {{"navel", {NAVEL.x(), NAVEL.y()}}}, "body");
        if (hand) {
            sprite(node["arm"], 6, 12, {3, 2}, {{"navel", {0, 0}}, {"hand", *hand}}, "arm");
        }
    }

    // A weapon with only a "default" image: 4 x 30, gripped at (2, 26).
    static NxWriter::Node& weapon(NxWriter& character, int32_t id, uint16_t height = 30) {
        auto& item = character.root()["Weapon"]["0" + std::to_string(id) + ".img"];
        item["info"]["attackSpeed"] = 6;
        sprite(item["default"]["weapon"], 4, height, {2, 26}, {{"grip", {2, 26}}});
        return item;
    }

    // A reference sprite: rows 1 and 2 opaque across 20 columns, its grip
    // (origin + hand) at (5, 1); it lies level and points right from the grip.
    static void reference(NxWriter& character, int32_t type, const char* stance, int frame, const char* z) {
        auto& node = character.root()["Weapon"]["0" + std::to_string(type * 10000 + 2000) + ".img"][stance]
                                     [std::to_string(frame)]["weapon"];
        NxPixels pixels{20, 4, std::vector<uint8_t>(20 * 4 * 4, 0)};
        for (int y = 1; y <= 2; ++y) {
            for (int x = 0; x < 20; ++x) {
                const size_t i = (static_cast<size_t>(y) * 20 + static_cast<size_t>(x)) * 4;
                pixels.bgra[i] = 90;
                pixels.bgra[i + 3] = 255;
            }
        }
        node = pixels;
        node["origin"] = NxVector{0, 1};
        node["map"]["hand"] = NxVector{5, 0};
        node["z"] = z;
    }

    Weapon load(int32_t id) {
        return Weapon(nx_character["Weapon"]["0" + std::to_string(id) + ".img"], id, info);
    }

    BodyDrawInfo info;
};

TEST_F(ProceduralWeapon, RestsAtTheReferencePose) {
    NxWriter character;
    body_frame(character, "stand1", 0);
    body_frame(character, "stand1", 1);
    weapon(character, 1302999);
    reference(character, 130, "stand1", 0, "weaponOverBody");
    mount_character(character);
    info.init();

    Weapon w = load(1302999);
    ASSERT_TRUE(w.is_valid());
    ASSERT_EQ(w.get_weapon_type(), 130);
    // Frame 1 has no reference sprite and borrows frame 0's.
    for (uint8_t frame : {0, 1}) {
        const auto p = w.placement(Stance::STAND1, frame);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->angle, PI / 2, 1e-5) << "level, pointing right";
        EXPECT_EQ(p->layer, ClothingLayer::WEAPON_OVER_BODY);
        EXPECT_FLOAT_EQ(p->length, 1.0f);
        // Mean column 1.5 less the offset 0.5; the grip 5/19 of the way up
        // from the last row 29.
        EXPECT_EQ(p->grip, P(1, 21));
        EXPECT_EQ(p->anchor, NAVEL + P(6, -4));
    }
    const WeaponPose pose = weapon_reference_pose(130, Stance::STAND1, 0, true);
    EXPECT_NEAR(pose.fraction, 5.0f / 19.0f, 1e-5);
    EXPECT_NEAR(pose.offset, 0.5f, 1e-5);

    w.draw(Stance::STAND1, ClothingLayer::WEAPON_OVER_HAND, 0, DrawParams(P(X, Y)));
    EXPECT_TRUE(drawn().empty()) << "only the reference's layer draws";
    w.draw(Stance::STAND1, ClothingLayer::WEAPON_OVER_BODY, 0, DrawParams(P(X, Y)));
    EXPECT_EQ(drawn().size(), 1u);
}

TEST_F(ProceduralWeapon, RestsAtTheTypeAngleWithoutAReference) {
    NxWriter character;
    body_frame(character, "stand1", 0, NxVector{3, 4});
    weapon(character, 1302999);
    weapon(character, 1432999);
    weapon(character, 1702999);
    mount_character(character);
    info.init();

    struct Case {
        int32_t id;
        float degrees;
        P grip;
    };
    const Case cases[] = {
        {1302999, 22.0f, {2, 26}},
        {1432999, 40.0f, {2, 6}},  // spears rest held 20 px higher
        {1702999, 24.0f, {2, 26}},
    };
    for (const Case& c : cases) {
        const auto p = load(c.id).placement(Stance::STAND1, 0);
        ASSERT_TRUE(p) << c.id;
        EXPECT_NEAR(p->angle, c.degrees * DEG, 1e-5) << c.id;
        EXPECT_EQ(p->layer, ClothingLayer::WEAPON_OVER_HAND) << c.id;
        EXPECT_EQ(p->grip, c.grip) << c.id;
        EXPECT_EQ(p->anchor, NAVEL + P(3, 4)) << c.id << ": the arm's hand";
    }
}

TEST_F(ProceduralWeapon, FixedPosesByStance) {
    NxWriter character;
    for (const char* stance : {"rope", "prone"}) {
        body_frame(character, stance, 0, NxVector{3, 4});
    }
    body_frame(character, "stabO1", 0);
    body_frame(character, "stabO1", 1);
    body_frame(character, "swingO1", 0, NxVector{10, -10});
    for (int f = 0; f < 3; ++f) {
        body_frame(character, "swingO2", f);
    }
    // Type 130 has a reference, but only for the first stab frame; type 133
    // has none.
    weapon(character, 1302999);
    weapon(character, 1332999);
    reference(character, 130, "stabO1", 0, "weapon");
    mount_character(character);
    info.init();

    const P made_up = NAVEL + P(6, -4);  // no hand point in the frame
    struct Case {
        int32_t id;
        Stance stance;
        uint8_t frame;
        ClothingLayer layer;
        float angle;
        P anchor;
        float length;
    };
    const Case cases[] = {
        {1332999, Stance::ROPE, 0, ClothingLayer::BACK_WEAPON, 28 * DEG, NAVEL, 1.0f},
        {1332999, Stance::PRONE, 0, ClothingLayer::WEAPON_OVER_HAND, -88 * DEG, NAVEL + P(3, 4), 1.0f},
        {1332999, Stance::STABO1, 0, ClothingLayer::WEAPON_OVER_HAND, 75 * DEG, made_up, 0.9f},
        {1332999, Stance::STABO1, 1, ClothingLayer::WEAPON_OVER_HAND, 95 * DEG, made_up, 0.78f},
        {1302999, Stance::STABO1, 0, ClothingLayer::WEAPON_OVER_HAND, PI / 2, made_up, 0.9f},
        {1302999, Stance::STABO1, 1, ClothingLayer::WEAPON_OVER_HAND, 95 * DEG, made_up, 0.78f},
        // Hand 10 px right of and above the navel: up and to the right.
        {1332999, Stance::SWINGO1, 0, ClothingLayer::WEAPON_OVER_HAND, PI / 4, NAVEL + P(10, -10), 1.0f},
        {1332999, Stance::SWINGO2, 0, ClothingLayer::WEAPON_OVER_HAND, -50 * DEG, made_up, 1.0f},
        {1332999, Stance::SWINGO2, 1, ClothingLayer::WEAPON_OVER_HAND, 60 * DEG, made_up, 1.0f},
        {1332999, Stance::SWINGO2, 2, ClothingLayer::WEAPON_OVER_HAND, 120 * DEG, made_up, 1.0f},
    };
    for (const Case& c : cases) {
        const auto p = load(c.id).placement(c.stance, c.frame);
        ASSERT_TRUE(p);
        const std::string what = std::to_string(c.id) + " " + std::string(stance_name(c.stance)) + " " +
                                 std::to_string(c.frame);
        EXPECT_EQ(p->layer, c.layer) << what;
        EXPECT_NEAR(p->angle, c.angle, 1e-5) << what;
        EXPECT_EQ(p->anchor, c.anchor) << what;
        EXPECT_FLOAT_EQ(p->length, c.length) << what;
        EXPECT_EQ(p->grip, P(2, 26)) << what;
    }
}

TEST_F(ProceduralWeapon, ClimbingNeverAsksTheReference) {
    NxWriter character;
    body_frame(character, "rope", 0);
    weapon(character, 1302999);
    reference(character, 130, "rope", 0, "weaponOverBody");
    mount_character(character);
    info.init();

    Weapon w = load(1302999);
    w.draw(Stance::ROPE, ClothingLayer::WEAPON_OVER_BODY, 0, DrawParams(P(X, Y)));
    w.draw(Stance::ROPE, ClothingLayer::BACK_WEAPON, 0, DrawParams(P(X, Y)));
    EXPECT_TRUE(weapon_pose_table().empty());
    // The grip lands on the navel.
    const Texture t = w.get_frame(Stance::ROPE, 0, 0.0f, 1.0f, P());
    ASSERT_TRUE(t.is_valid());
    const P corner = P(X, Y) + NAVEL - t.get_origin();
    EXPECT_EQ(drawn(), (std::vector<Box>{{corner.x(), corner.y(), t.width(), t.height()}}));
}

TEST_F(ProceduralWeapon, FacingRightMirrorsWeaponAndEffect) {
    NxWriter character;
    body_frame(character, "swingO1", 0, NxVector{10, -10});
    auto& item = weapon(character, 1302999);
    auto& effect = item["default"]["weapon"]["effect"];
    effect["0"] = NxPixels::solid(12, 2, 0, 0, 255);
    effect["0"]["origin"] = NxVector{0, 0};
    mount_character(character);
    info.init();

    Weapon w = load(1302999);
    w.draw(Stance::SWINGO1, ClothingLayer::WEAPON_OVER_HAND, 0, DrawParams(P(X, Y), false));
    const std::vector<Quad> left = gl().quads();
    drawn();
    w.draw(Stance::SWINGO1, ClothingLayer::WEAPON_OVER_HAND, 0, DrawParams(P(X, Y), true));
    const std::vector<Quad> right = gl().quads();
    ASSERT_EQ(left.size(), 2u);  // the weapon, then the effect
    ASSERT_EQ(right.size(), 2u);
    // The second drawing is the first one mirrored about the look's position:
    // the anchor's dx mirrored, the effect turned the other way.
    for (std::size_t q = 0; q < 2; ++q) {
        for (int v = 0; v < 4; ++v) {
            const Quad::Vertex& a = left[q].vertices[v];
            const Quad::Vertex& b = right[q].vertices[v];
            EXPECT_NEAR(a.x + b.x, 2 * X, 1) << "quad " << q << " vertex " << v;
            EXPECT_NEAR(a.y, b.y, 1) << "quad " << q << " vertex " << v;
        }
    }
    // The effect is really turned (not level).
    EXPECT_NE(left[1].vertices[0].y, left[1].vertices[3].y);
}

TEST_F(ProceduralWeapon, EachFrameIsMadeOnce) {
    NxWriter character;
    body_frame(character, "stand1", 0);
    body_frame(character, "stand1", 1);
    weapon(character, 1302999);
    mount_character(character);
    info.init();

    const auto made = [] {
        return std::count_if(Texture::image_cache().begin(), Texture::image_cache().end(),
                             [](const auto& entry) { return entry.first.starts_with("procwpn/1302999/"); });
    };
    Weapon w = load(1302999);
    for (int round = 0; round < 2; ++round) {
        for (std::size_t layer = 0; layer < CLOTHING_LAYER_COUNT; ++layer) {
            w.draw(Stance::STAND1, static_cast<ClothingLayer>(layer), 0, DrawParams(P(X, Y)));
        }
    }
    EXPECT_EQ(drawn().size(), 2u);
    EXPECT_EQ(made(), 1);
    w.draw(Stance::STAND1, ClothingLayer::WEAPON_OVER_HAND, 1, DrawParams(P(X, Y)));
    EXPECT_EQ(made(), 2);

    // The first request decides the frame; later angles change nothing.
    const Texture first = w.get_frame(Stance::STAND1, 0, 1.0f, 0.5f, P());
    EXPECT_EQ(first.get_pixel_id(), w.get_frame(Stance::STAND1, 0, -2.0f, 1.0f, P(1, 1)).get_pixel_id());

    // A copy shares the source pixels and the frames; another look with the
    // same weapon makes its own frames from the pixels registered already.
    const Weapon copy = w;
    EXPECT_EQ(copy.get_pixels().get(), w.get_pixels().get());
    Weapon other = load(1302999);
    EXPECT_NE(other.get_pixels().get(), w.get_pixels().get());
    EXPECT_EQ(other.get_frame(Stance::STAND1, 0, 0.3f, 1.0f, P(2, 26)).get_pixel_id(), first.get_pixel_id());
    EXPECT_EQ(made(), 2);
}

TEST_F(ProceduralWeapon, UnusableImagesDrawNothing) {
    NxWriter character;
    body_frame(character, "stand1", 0);
    weapon(character, 1302998, 300);  // too long to turn within 256 x 256
    character.root()["Weapon"]["01302997.img"]["default"]["weapon"] = "not an image";
    mount_character(character);
    info.init();

    Weapon too_long = load(1302998);
    ASSERT_TRUE(too_long.is_valid());
    for (int round = 0; round < 2; ++round) {
        too_long.draw(Stance::STAND1, ClothingLayer::WEAPON_OVER_HAND, 0, DrawParams(P(X, Y)));
    }
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(too_long.get_frame(Stance::STAND1, 0, 0.0f, 0.1f, P()).is_valid()) << "stored empty";

    for (Weapon w : {Weapon(), load(1302997), load(1302996)}) {
        EXPECT_FALSE(w.is_valid());
        EXPECT_FALSE(w.placement(Stance::STAND1, 0));
        w.draw(Stance::STAND1, ClothingLayer::WEAPON_OVER_HAND, 0, DrawParams(P(X, Y)));
        EXPECT_TRUE(drawn().empty());
    }
}

}  // namespace
}  // namespace pq::look_test
