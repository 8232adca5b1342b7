/*
 * Covers the single full-screen effect and the list of effects placed on the map, including the
 * looting skill's hit marks. Frames are given distinct widths, so the width of a drawn quad tells
 * which picture and which frame is showing. Time advances only through update(), 8 ms per step,
 * and the expected step counts follow from the frame delays. An effect is added, waits out its
 * delay, plays once in its layer and is then dropped from the list.
 */
#include "gameplay/map/map_effect_list.h"
#include "gameplay/map/map_screen_effect.h"

#include "scenery_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

// Frames told apart by width, each shown for delay milliseconds.
void frames(NxWriter::Node& node, std::initializer_list<uint16_t> widths, int delay) {
    // Frames are named "0", "1" and so on without gaps, in the order of the widths given.
    int i = 0;
    for (const uint16_t w : widths) {
        auto& frame = node[std::to_string(i++)];
        frame = NxPixels::solid(w, 4, 1, 2, 3);
        frame["delay"] = delay;
    }
}

class EffectsTest : public test::SceneryTest {};

TEST_F(EffectsTest, ScreenEffectPathsResolveUnderEffectImgOrFromTheMapRoot) {
    NxWriter w;
    frames(w.root()["Effect.img"]["quest"]["clear"], {30}, 100);
    frames(w.root()["Obj"]["sign"], {31}, 100);
    // The same path exists under both roots with widths 31 and 32, so a lookup from the wrong root
    // shows up as a wrong width.
    frames(w.root()["Effect.img"]["Obj"]["sign"], {32}, 100);
    nx_map = open(w);

    struct Case {
        const char* path;
        int16_t width;  // 0: nothing shown
    };
    // The "Map/" prefix switches the lookup to the archive's root with no second try:
    // "Map/quest/clear" shows nothing although Effect.img has that effect.
    for (const Case c : {Case{"quest/clear", 30}, Case{"Map/Obj/sign", 31}, Case{"Obj/sign", 32},
                         Case{"Map/quest/clear", 0}, Case{"missing", 0}}) {
        const MapScreenEffect effect(c.path);
        const auto quads = drawn([&] { effect.draw(); });
        if (c.width == 0) {
            EXPECT_TRUE(quads.empty()) << c.path;
            continue;
        }
        ASSERT_EQ(quads.size(), 1u) << c.path;
        EXPECT_EQ(quads[0].width(), c.width);
        EXPECT_EQ(quads[0].left, 640);
        EXPECT_EQ(quads[0].top, 250);
    }
    EXPECT_TRUE(drawn([] { MapScreenEffect().draw(); }).empty());
}

TEST_F(EffectsTest, ScreenEffectPlaysOnceAtThreeQuartersSpeed) {
    NxWriter w;
    frames(w.root()["Effect.img"]["boom"], {30, 31}, 24);
    nx_map = open(w);
    MapScreenEffect effect("boom");
    // Each step counts as 6 ms instead of 8, so four steps use up the first frame's 24 ms. Seven
    // steps make 42 ms, still inside the second frame, and the eighth reaches 48 ms and ends the
    // effect.
    for (int i = 0; i < 4; ++i) effect.update();  // 24 ms of the effect's time
    EXPECT_EQ(widths([&] { effect.draw(); }), std::vector<int16_t>{31});
    for (int i = 0; i < 3; ++i) effect.update();
    EXPECT_FALSE(effect.is_finished());
    effect.update();
    EXPECT_TRUE(effect.is_finished());
    EXPECT_TRUE(drawn([&] { effect.draw(); }).empty());
}

// Skill.nx with the looting skill's hit marks: variant i is (20 + i) wide.
class LootHitTest : public EffectsTest {
protected:
    void open_skill(bool variants, bool first_hit, bool effect_node, bool teleport) {
        NxWriter skill;
        auto& node = skill.root()["421.img"]["skill"]["4211006"];
        if (variants) {
            // 5000 ms is longer than the two seconds a drop is held back, so marks from before the
            // wait are still in the list when the tests count them.
            frames(node["hit"]["1"], {21}, 5000);
            frames(node["hit"]["2"], {22}, 5000);
        }
        if (first_hit) frames(node["hit"]["0"], {20}, 5000);
        if (effect_node) frames(node["effect"], {40}, 5000);
        nx_skill = open(skill);
        NxWriter effect;
        if (teleport) frames(effect.root()["BasicEff.img"]["Teleport"], {50}, 5000);
        // Assigned even when it is empty, so a Teleport picture from an earlier call cannot serve
        // as a fallback.
        nx_effect = open(effect);
    }

    MapEffectList list;
};

TEST_F(LootHitTest, VariantByDropIdWithItsFallbacks) {
    open_skill(true, true, true, true);
    struct Case {
        int32_t oid;
        int16_t width;
    };
    // The widths fit the remainder of the id's absolute value divided by 9: 18 and 27 give 0, 10
    // and -10 give 1, 11 gives 2. For 13 it is 4, which has no mark in this archive, so the first
    // mark is used.
    for (const Case c : {Case{18, 20}, Case{27, 20}, Case{10, 21}, Case{-10, 21}, Case{11, 22}, Case{13, 20}}) {
        list.clear();
        list.add_skill_loot_hit(Point<int16_t>(100, 100), c.oid, 0);
        EXPECT_EQ(widths([&] { list.draw(7, 0.0, 0.0, 1.0f); }), std::vector<int16_t>{c.width}) << c.oid;
    }

    struct Fallback {
        bool first_hit;
        bool effect_node;
        bool teleport;
        int16_t width;
    };
    // The order of fallbacks is the first hit mark, the skill's own effect, the Teleport effect,
    // then nothing.
    for (const Fallback f : {Fallback{false, true, true, 40}, Fallback{false, false, true, 50},
                             Fallback{false, false, false, 0}}) {
        open_skill(false, f.first_hit, f.effect_node, f.teleport);
        // clear() must also forget the held-back drops: each of these cases uses drop 5 again and
        // would otherwise be refused.
        list.clear();
        list.add_skill_loot_hit(Point<int16_t>(100, 100), 5, 0);
        if (f.width == 0) {
            EXPECT_TRUE(list.effects().empty());
            EXPECT_EQ(list.cooldown(5), 0);  // nothing shown, nothing held back
        } else {
            EXPECT_EQ(widths([&] { list.draw(7, 0.0, 0.0, 1.0f); }), std::vector<int16_t>{f.width});
        }
    }
}

TEST_F(LootHitTest, OneHitPerDropEveryTwoSeconds) {
    open_skill(true, true, true, true);
    list.add_skill_loot_hit(Point<int16_t>(0, 0), 18, 0);
    list.add_skill_loot_hit(Point<int16_t>(0, 0), 18, 0);
    list.add_skill_loot_hit(Point<int16_t>(0, 0), 27, 0);  // another drop
    EXPECT_EQ(list.effects().size(), 2u);
    // The wait is 250 steps of 8 ms. After 249 one step is left and the drop is still refused, so
    // the count stays at 2.
    for (int i = 0; i < 249; ++i) list.update();
    list.add_skill_loot_hit(Point<int16_t>(0, 0), 18, 0);
    EXPECT_EQ(list.effects().size(), 2u);
    list.update();
    EXPECT_EQ(list.cooldown(18), 0);
    list.add_skill_loot_hit(Point<int16_t>(0, 0), 18, 0);
    EXPECT_EQ(list.effects().size(), 3u);

    // Drop id 0 is never held back.
    list.add_skill_loot_hit(Point<int16_t>(0, 0), 0, 0);
    list.add_skill_loot_hit(Point<int16_t>(0, 0), 0, 0);
    EXPECT_EQ(list.effects().size(), 5u);

    // A delayed hit waits, a negative delay starts at once.
    list.clear();
    list.add_skill_loot_hit(Point<int16_t>(0, 0), 1, 30);
    list.add_skill_loot_hit(Point<int16_t>(0, 0), 2, -5);
    EXPECT_EQ(list.effects()[0].delay, 30);
    EXPECT_EQ(list.effects()[1].delay, 0);
    // The wait starts when the hit is added, not when its delay runs out, so it is still the full
    // 250 here.
    EXPECT_EQ(list.cooldown(1), 250);
}

TEST_F(EffectsTest, ListEffectsWaitTheirDelayThenPlayOnceInTheirLayer) {
    NxWriter w;
    frames(w.root()["hook"], {10, 11}, 8);
    frames(w.root()["leap"], {12}, 16);
    nx_map = open(w);

    MapEffectList list;
    // A missing node is refused with false and leaves no entry behind.
    EXPECT_FALSE(list.add(nx_map["missing"], Point<int16_t>(0, 0), 7, false, 0));
    EXPECT_TRUE(list.add(nx_map["hook"], Point<int16_t>(5, 6), 7, false, 20));
    EXPECT_TRUE(list.add(nx_map["leap"], Point<int16_t>(100, 6), 3, true, 0));
    EXPECT_TRUE(drawn([&] { list.draw(7, 0.0, 0.0, 1.0f); }).empty());  // waiting

    // 20 -> 12 -> 4 -> 0: shown after three steps, still on its first frame.
    for (int i = 0; i < 3; ++i) list.update();
    const auto quads = drawn([&] { list.draw(7, 10.7, -1.2, 1.0f); });
    ASSERT_EQ(quads.size(), 1u);
    // The overshoot of the last waiting step does not skip a frame, and the hook's first frame
    // still shows.
    EXPECT_EQ(quads[0].width(), 10);
    EXPECT_EQ(quads[0].left, 15);  // truncated view offset
    // 6 - 1.2 = 4.8 comes out as 4, just as 5 + 10.7 = 15.7 came out as 15.
    EXPECT_EQ(quads[0].top, 4);
    // The leap ended after two steps; the hook is still there.
    EXPECT_TRUE(drawn([&] { list.draw(3, 0.0, 0.0, 1.0f); }).empty());
    EXPECT_EQ(list.effects().size(), 1u);
    // Each hook frame lasts 8 ms, exactly one step, so this step shows the second frame and the
    // next one removes the effect.
    list.update();
    EXPECT_EQ(widths([&] { list.draw(7, 0.0, 0.0, 1.0f); }), std::vector<int16_t>{11});
    list.update();
    EXPECT_TRUE(list.effects().empty());
    for (int32_t layer = 0; layer < 8; ++layer) {
        EXPECT_TRUE(drawn([&] { list.draw(layer, 0.0, 0.0, 1.0f); }).empty());
    }
}

TEST_F(EffectsTest, EffectsShowOnlyInTheirOwnLayerAndRemovalKeepsOrder) {
    NxWriter w;
    frames(w.root()["short"], {10}, 8);
    frames(w.root()["long1"], {20}, 1000);
    frames(w.root()["long2"], {21}, 1000);
    nx_map = open(w);
    MapEffectList list;
    list.add(nx_map["long1"], Point<int16_t>(0, 0), 7, false, 0);
    list.add(nx_map["short"], Point<int16_t>(0, 0), 7, false, 0);
    list.add(nx_map["long2"], Point<int16_t>(0, 0), 7, false, 0);
    list.add(nx_map["long2"], Point<int16_t>(0, 0), 2, false, 0);
    EXPECT_EQ(widths([&] { list.draw(7, 0.0, 0.0, 1.0f); }), (std::vector<int16_t>{20, 10, 21}));
    // One step ends the 8 ms effect in the middle of the list. The other two must keep their
    // order, since effects are drawn in the order they were added and a swap would change which
    // one lies on top.
    list.update();
    EXPECT_EQ(widths([&] { list.draw(7, 0.0, 0.0, 1.0f); }), (std::vector<int16_t>{20, 21}));
    EXPECT_EQ(widths([&] { list.draw(2, 0.0, 0.0, 1.0f); }), (std::vector<int16_t>{21}));
    list.clear();
    EXPECT_TRUE(list.effects().empty());
}

}  // namespace
}  // namespace pq
