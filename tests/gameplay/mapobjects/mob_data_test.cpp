/*
 * Checks what a mob takes from its image and its spawn data, and what it draws from them. The
 * MobData tests write images, mount them and read the mob's stance, size, scale and reach. The
 * MobDraw tests record one frame on the graphics backend and pick out quads by size, texture and
 * height. AuraDrawing adds cold marks, sent as packets to the shared AuraManager, which is reset
 * around each test because the marks live outside the mob.
 */
#include "gameplay/mapobjects/mob.h"

#include "gameplay/custom_skills/aura_manager.h"
#include "net/packet_reader.h"

#include "render/graphics_gl.h"

#include "../../support/render_fixture.h"
#include "mob_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pq {
namespace {

using test::MobFixture;

// Two quads that differ only by size tell the art apart.
Point<int16_t> drawn_size(const Mob& mob) {
    return mob.get_animation().get_dimensions();
}

using MobData = MobFixture;

TEST_F(MobData, AMoveOnlyImageStandsWithItsMoveArt) {
    // The image has no stand frames. The stance must remain STAND while the art comes from move,
    // and 30 x 60 identifies that art.
    auto& image = images.image(100100);
    image["info"]["level"] = 3;
    demo::put_mob_frames(image["move"], images.frames(30, 60));
    mount();
    const auto mob = make(100100, 0, Mob::STAND);
    EXPECT_EQ(mob->get_stance(), Mob::STAND);
    EXPECT_EQ(drawn_size(*mob), Point<int16_t>(30, 60));
}

TEST_F(MobData, StanceBytesFromTheWire) {
    images.walker(100100);
    mount();
    struct Case {
        uint8_t byte;
        uint8_t stance;
        bool facing_right;
    };
    // The low bit gives the side: even bytes face right, odd ones left. The rest picks the stance,
    // so 0 and 1 are both MOVE. 12 ends up as STAND.
    const Case cases[] = {{0, Mob::MOVE, true}, {1, Mob::MOVE, false}, {5, Mob::STAND, false},
                          {12, Mob::STAND, true}, {9, Mob::HIT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        const auto mob = make(100100, 0, c.byte);
        EXPECT_EQ(mob->get_stance(), c.stance);
        EXPECT_EQ(mob->is_facing_right(), c.facing_right);
    }
}

TEST_F(MobData, ALinkTakesTheLinkedArtAndAttacksButKeepsItsOwnStatsAndName) {
    auto& base = images.image(100100);
    base["info"]["level"] = 1;
    demo::put_mob_frames(base["stand"], images.frames(70, 80));
    demo::put_mob_attack(base["attack1"], images.frames(70, 80), demo::MobAttackInfo{{-50, -20}, {0, 0}});
    images.name(100100, "Base");
    auto& linked = images.image(100200);
    linked["info"]["link"] = 100100;
    linked["info"]["level"] = 33;
    linked["info"]["PADamage"] = 12;
    // The linked mob has stand art of its own, 10 x 10, so a drawn size of 70 x 80 proves that the
    // link wins.
    demo::put_mob_frames(linked["stand"], images.frames(10, 10));
    images.name(100200, "Linked");
    mount();

    const auto mob = make(100200);
    EXPECT_EQ(drawn_size(*mob), Point<int16_t>(70, 80));
    EXPECT_EQ(mob->get_attacks().size(), 1u);
    EXPECT_EQ(mob->get_level(), 33);
    EXPECT_EQ(mob->get_name(), "Linked");
    EXPECT_EQ(mob->get_attacks()[0].damage, 12);  // the mob's own PADamage
}

TEST_F(MobData, ABattleMonsterIsScaledToItsStandHeight) {
    struct Case {
        uint16_t height;
        float scale;
    };
    // The scale is 170 / height, held between 1 and 4. Height 85 gives 2, height 30 would give
    // 5.67 and is cut to 4, and height 200 would give 0.85 and is raised to 1.
    const Case cases[] = {{85, 2.0f}, {30, 4.0f}, {170, 1.0f}, {200, 1.0f}};
    for (const Case& c : cases)
        demo::put_mob_frames(images.image(100000 + c.height)["stand"], images.frames(20, c.height));
    mount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_FLOAT_EQ(make(100000 + c.height, 0, Mob::STAND, {}, Mob::BATTLE_TEAM)->get_scale(), c.scale);
        // The same image without the battle team stays unscaled.
        EXPECT_FLOAT_EQ(make(100000 + c.height, 0, Mob::STAND, {}, 0)->get_scale(), 1.0f);
    }
}

// A box from the archive reaching past 8192 px, scaled four times, runs past
// 16 bits: it must still span both sides of the monster, not wrap.
TEST_F(MobData, AScaledUpBattleMonsterKeepsItsWholeWideBoxInReach) {
    std::vector<demo::MobFrame> frames = images.frames(20, 30);
    for (demo::MobFrame& frame : frames) {
        frame.lt = {-10000, -30};
        frame.rb = {10000, 0};
    }
    demo::put_mob_frames(images.image(100130)["stand"], frames);
    mount();
    const auto mob = make(100130, 0, Mob::STAND, {}, Mob::BATTLE_TEAM);
    ASSERT_FLOAT_EQ(mob->get_scale(), 4.0f);
    struct Case {
        const char* name;
        Rectangle<int16_t> box;
        bool reached;
    };
    // Scaled by 4, the box runs from x -40000 to 40000 and up to y -120. Both far boxes lie inside
    // that width, close to the 16-bit limits, and the third ends 1 px above the top.
    const Case cases[] = {
        {"far left", {-32768, -30000, -10, 0}, true},
        {"far right", {30000, 32767, -10, 0}, true},
        {"above the scaled box", {-100, 100, -32768, -121}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mob->is_in_range(c.box), c.reached) << c.name;
}

TEST_F(MobData, AMobWithoutArtDrawsAndStepsNothingButStillDies) {
    images.image(100100)["info"]["level"] = 4;
    mount();
    const auto mob = make(100100, 1);
    EXPECT_EQ(drawn_size(*mob), Point<int16_t>(0, 0));
    for (int i = 0; i < 50; ++i) step(*mob);
    EXPECT_EQ(mob->get_position(), Point<int16_t>(0, 0));
    mob->kill(1);  // no death art: it fades out instead
    int8_t layer = 0;
    // Removal has to come within 60 steps, which is 480 ms of game time. The loop stops at the
    // first REMOVE, so the mob is not stepped after it.
    for (int i = 0; i < 60 && layer != MapObject::REMOVE; ++i) layer = step(*mob);
    EXPECT_EQ(layer, MapObject::REMOVE);
}

// The quads of one mob drawn at (400, 300) on the recording backend.
class MobDraw : public MobFixture {
protected:
    void SetUp() override {
        MobFixture::SetUp();
        // The probe is a member, not a running test, so googletest does not call its SetUp.
        render.SetUp();
        ASSERT_TRUE(render.start(test::default_font_paths()));
        images.walker(100100, 10);
        images.walker(Mob::MONUMENT, 10);
        mount();
    }

    // An empty TestBody makes the fixture class concrete, and the using lines open its protected
    // functions to MobDraw.
    struct Probe : test::RenderTest {
        void TestBody() override {}
        using RenderTest::SetUp;
        using RenderTest::start;
    };

    std::vector<Quad> drawn(const Mob& mob) {
        // Starts a new frame, so the list holds the quads of this draw alone. It is returned by
        // value and survives the next frame.
        GraphicsGL::get().begin_frame();
        mob.draw(0.0, 0.0, 1.0f);
        return GraphicsGL::get().quads();
    }

    static bool is_body(const Quad& q) {
        // Vertices 0 and 2 are opposite corners. The width is taken as an absolute value because a
        // mirrored body has its x coordinates swapped.
        return std::abs(q.vertices[2].x - q.vertices[0].x) == 40 && q.vertices[2].y - q.vertices[0].y == 50;
    }
    // A quad with v at 0 in both corners counts as a plain coloured one, such as the HP bar.
    static bool textured(const Quad& q) { return q.vertices[0].v != 0 || q.vertices[2].v != 0; }

    std::unique_ptr<Mob> at_400_300(int32_t id = 100100) { return make(id, 0, Mob::STAND, {400, 300}); }

    Probe render;
};

TEST_F(MobDraw, AFrozenMobIsDrawnTwiceWithTheWordOverItsHead) {
    // The second round adds ORANGE before FREEZE and expects the same result, so the freeze takes
    // precedence over the orange tint.
    for (const bool orange : {false, true}) {
        SCOPED_TRACE(orange);
        const auto mob = at_400_300();
        if (orange)
            mob->apply_status(Mob::ORANGE, 0, {});
        mob->apply_status(Mob::FREEZE, 0, {});
        const std::vector<Quad> quads = drawn(*mob);
        std::vector<Quad> bodies;
        bool word_over_head = false;
        for (const Quad& q : quads) {
            if (is_body(q))
                bodies.push_back(q);
            else if (textured(q) && q.vertices[0].y >= 250 - 18 && q.vertices[0].y < 250)
                word_over_head = true;  // the word hangs from 18 px over the head (y 250)
        }
        ASSERT_EQ(bodies.size(), 2u);
        // The first body is drawn in its plain colour and the second, over it, in the freeze tint.
        EXPECT_FLOAT_EQ(bodies[0].vertices[0].b, 1.0f);
        EXPECT_FLOAT_EQ(bodies[0].vertices[0].r, 1.0f);
        EXPECT_FLOAT_EQ(bodies[1].vertices[0].r, 0.5f);
        EXPECT_FLOAT_EQ(bodies[1].vertices[0].g, 0.7f);
        EXPECT_TRUE(word_over_head);
    }
    // With ORANGE alone there is one body, and it carries the tint itself.
    const auto thawed = at_400_300();
    thawed->apply_status(Mob::ORANGE, 0, {});
    const std::vector<Quad> quads = drawn(*thawed);
    const auto body = std::find_if(quads.begin(), quads.end(), is_body);
    ASSERT_NE(body, quads.end());
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(), is_body), 1);
    EXPECT_FLOAT_EQ(body->vertices[0].g, 0.45f);
}

TEST_F(MobDraw, TheLevelTagIsColouredByTheGapToThePlayer) {
    struct Case {
        int16_t player_level;  // the mob is level 10
        Color colour;
    };
    // The gap is the mob's level minus the player's. For INT16_MIN it is 10 + 32768 = 32778, which
    // in 16 bits would wrap to -32758 and come out grey instead of red.
    const Case cases[] = {
        {15, {182.0f / 255.0f, 182.0f / 255.0f, 190.0f / 255.0f, 1.0f}},  // gap -5: grey
        {14, {1.0f, 1.0f, 1.0f, 1.0f}},                                     // gap -4: white
        {7, {1.0f, 170.0f / 255.0f, 70.0f / 255.0f, 1.0f}},                 // gap 3: orange
        {5, {1.0f, 170.0f / 255.0f, 70.0f / 255.0f, 1.0f}},                 // gap 5: orange
        {4, {1.0f, 120.0f / 255.0f, 120.0f / 255.0f, 1.0f}},                // gap 6: red
        {INT16_MIN, {1.0f, 120.0f / 255.0f, 120.0f / 255.0f, 1.0f}},        // gap past 16 bits: red
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_level);
        Mob::target().player_level = c.player_level;
        const auto mob = at_400_300();
        const std::vector<Quad> quads = drawn(*mob);
        // The mob's feet are at y 300, so the first textured quad from there down that is not the
        // body belongs to the tag.
        const auto glyph = std::find_if(quads.begin(), quads.end(),
                                        [](const Quad& q) { return textured(q) && !is_body(q) && q.vertices[0].y >= 300; });
        ASSERT_NE(glyph, quads.end());
        EXPECT_NEAR(glyph->vertices[0].r, c.colour.r(), 1e-4);
        EXPECT_NEAR(glyph->vertices[0].g, c.colour.g(), 1e-4);
        EXPECT_NEAR(glyph->vertices[0].b, c.colour.b(), 1e-4);
    }
}

TEST_F(MobDraw, TheHpBarShowsOnlyForALivingMobWithHpLeft) {
    const auto has_bar = [this](const Mob& mob) {
        for (const Quad& q : drawn(mob)) {
            // The bar is recognised as an untextured quad of 50 x 10 px.
            if (!textured(q) && q.vertices[2].x - q.vertices[0].x == 50 && q.vertices[2].y - q.vertices[0].y == 10)
                return true;
        }
        return false;
    };
    const auto shown = at_400_300();
    shown->show_hp(50, 1);
    EXPECT_TRUE(has_bar(*shown));

    const auto monument = at_400_300(Mob::MONUMENT);
    monument->show_hp(50, 1);
    EXPECT_FALSE(has_bar(*monument));

    const auto dying = at_400_300();
    // The HP is shown before the kill, so it is the dying state that hides the bar.
    dying->show_hp(50, 1);
    dying->kill(2);
    EXPECT_FALSE(has_bar(*dying));

    const auto empty = at_400_300();
    empty->show_hp(0, 1);
    EXPECT_FALSE(has_bar(*empty));
}

// The custom skills' cold marks tint the mob's body.
class AuraDrawing : public MobDraw {
protected:
    void SetUp() override {
        MobDraw::SetUp();
        AuraManager::get().reset();
    }
    void TearDown() override {
        AuraManager::get().reset();
        MobDraw::TearDown();
    }
    // Sub-op 6 of the zone packet for a monster.
    static void mark(int32_t oid, int8_t kind, int32_t ms) {
        // The body has 11 bytes: the target type, a 4-byte object id, the kind, a 4-byte duration
        // and the snow flag.
        std::vector<int8_t> body{0};  // a monster
        const auto int32 = [&body](int32_t value) {
            for (int i = 0; i < 4; ++i)
                body.push_back(static_cast<int8_t>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
        };
        int32(oid);
        body.push_back(kind);
        int32(ms);
        body.push_back(0);  // no snow
        PacketReader reader(body.data(), body.size());
        AuraManager::get().handle_mob_status(reader);
    }
    static Quad::Vertex body_colour(const std::vector<Quad>& quads) {
        const auto body = std::find_if(quads.begin(), quads.end(), is_body);
        // If no body was drawn, a default vertex is returned instead of reading the end iterator.
        return body == quads.end() ? Quad::Vertex{} : body->vertices[0];
    }
};

TEST_F(AuraDrawing, AChilledOrFrozenMobIsTintedBlue) {
    const auto mob = at_400_300();
    EXPECT_FLOAT_EQ(body_colour(drawn(*mob)).r, 1.0f);
    // A mark belongs to one object id, so a mark on the next id must leave this mob untinted.
    mark(mob->get_oid() + 1, 1, 8000);
    EXPECT_FLOAT_EQ(body_colour(drawn(*mob)).r, 1.0f) << "another mob's chill";
    for (const int8_t kind : {1, 3}) {
        mark(mob->get_oid(), kind, 8000);
        const Quad::Vertex tinted = body_colour(drawn(*mob));
        EXPECT_FLOAT_EQ(tinted.r, 0.68f) << int{kind};
        EXPECT_FLOAT_EQ(tinted.g, 0.84f) << int{kind};
        EXPECT_FLOAT_EQ(tinted.b, 1.0f) << int{kind};
        // A duration of 0 removes the mark, so kind 3 has to produce the tint by itself and the
        // stun check below starts from an untinted mob.
        mark(mob->get_oid(), kind, 0);
    }
    mark(mob->get_oid(), 2, 8000);
    EXPECT_FLOAT_EQ(body_colour(drawn(*mob)).g, 1.0f) << "a stun mark is no cold";
}

}  // namespace
}  // namespace pq
