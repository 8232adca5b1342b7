/*
 * Checks which worn items give an effect, how an item's settings change the drawing and where the
 * pictures land. Tests write caps into one archive and effect pictures into another, call
 * mount_all, pass a table of worn ids to load and look at what draw_back and draw_front produce.
 * The pictures differ in width, so a list of widths tells which effects were drawn and in what
 * order. update advances the animations and also the drag offset that layer_params adds to a
 * position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <string>
#include <vector>

#include "character/look/body_draw_info.h"
#include "character/look/effects/equip_effects.h"
#include "render/effect_layer.h"

#include "../look_fixture.h"

namespace pq::look_test {
namespace {

using P = Point<int16_t>;
// The fixture takes the class's name so that every case reports as EquipEffects.*.
using Effects = pq::EquipEffects;

constexpr int32_t RING_A = 1112000;
constexpr int32_t RING_B = 1112001;
// No test writes an ItemEff.img node for this id, so it stands for a ring without art.
constexpr int32_t RING_NO_EFFECT = 1112002;

// Frames of solid pictures whose widths tell them apart, origin at the bottom left.
void frames(NxWriter::Node& node, const std::vector<uint16_t>& widths, int32_t delay = 16) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto& frame = node[std::to_string(i)];
        // Origin (0, 4) puts the bottom left corner on the position: drawn at (100, 200), the box
        // starts at (100, 196).
        sprite(frame, widths[i], 4, {0, 4});
        frame["delay"] = delay;
    }
}

// The "info" node of an equipment item in its category folder.
NxWriter::Node& info(NxWriter& character, int32_t id) {
    // 1112000 / 10000 = 111 goes to "Ring" and other ids to "Cap", so 1002001 becomes
    // Cap/01002001.img/info.
    const char* category = id / 10000 == 111 ? "Ring" : "Cap";
    return character.root()[category]["0" + std::to_string(id) + ".img"]["info"];
}

class EquipEffects : public LookArchives {
protected:
    void TearDown() override {
        // mount_all sets nx_effect. It is emptied here so that a following test does not start
        // with this test's pictures.
        nx_effect = NxNode();
        LookArchives::TearDown();
    }

    void mount_all() {
        // Tests finish writing both archives before this call; nodes are not added afterwards.
        mount_character(character);
        nx_effect = mount(effect, "Effect.nx");
    }

    // A cap whose "effect" names CharEff.img/<width>, a one-frame effect of that width.
    NxWriter::Node& cap_with_effect(int32_t id, uint16_t width) {
        // A text without a "/" is looked up in CharEff.img, so the width serves as both the node's
        // name and the picture's mark. The returned info node lets the caller add further settings
        // to the same item.
        frames(effect.root()["CharEff.img"][std::to_string(width)], {width});
        auto& node = info(character, id);
        node["effect"] = std::to_string(width);
        return node;
    }

    static Effects::WornItems worn(std::initializer_list<std::pair<int, int32_t>> items) {
        // Value initialisation sets the slots to 0, meaning nothing worn, so a test names just the
        // slots it fills.
        Effects::WornItems slots{};
        for (const auto& [slot, id] : items) {
            slots[static_cast<std::size_t>(slot)] = id;
        }
        return slots;
    }

    // The widths drawn behind, then in front of, the character.
    std::vector<int> back_widths(const Effects& effects, const EffectDrawContext& context = at({100, 200})) {
        effects.draw_back(context, 1.0f);
        return widths();
    }
    std::vector<int> front_widths(const Effects& effects, const EffectDrawContext& context = at({100, 200})) {
        effects.draw_front(context, 1.0f);
        return widths();
    }
    std::vector<int> widths() {
        std::vector<int> result;
        // Keeps the drawing order, which the tests on priority and blending depend on.
        for (const Box& box : drawn()) {
            result.push_back(box.width);
        }
        return result;
    }

    static EffectDrawContext at(P position) {
        EffectDrawContext context;
        context.position = position;
        return context;
    }

    NxWriter character;
    NxWriter effect;
};

TEST_F(EquipEffects, PriorityKeepsTheFirstThree) {
    struct Item { int slot; int32_t id; uint16_t width; int32_t priority; };
    struct Case { std::vector<Item> items; std::vector<int> kept; };
    // In the first case the four priorities are 5, 0, 5 and 9. Sorted from high to low that gives
    // 24, then 21 and 23, whose tie is settled by slot order, and 22 is dropped. With three items
    // or fewer nothing has to be dropped and no sorting takes place.
    const Case cases[] = {
        {{{2, 1002001, 21, 5}, {4, 1002002, 22, 0}, {6, 1002003, 23, 5}, {8, 1002004, 24, 9}}, {24, 21, 23}},
        // Three keep slot order whatever their priority.
        {{{3, 1002005, 25, 1}, {5, 1002006, 26, 9}, {7, 1002007, 27, 5}}, {25, 26, 27}},
        // -1 sorts below 0.
        {{{2, 1002008, 28, -1}, {4, 1002009, 29, 0}, {6, 1002010, 30, 0}, {8, 1002011, 31, 0}}, {29, 30, 31}},
        // Priorities are 16-bit: 65536 is 0 and 65535 is -1.
        {{{2, 1002012, 32, 65535}, {4, 1002013, 33, 65536}, {6, 1002014, 34, 0}, {8, 1002015, 35, 0}},
         {33, 34, 35}},
    };
    // All cases share one archive, so ids and widths must not repeat between them.
    for (const auto& c : cases) {
        for (const Item& item : c.items) {
            cap_with_effect(item.id, item.width)["effectPrio"] = item.priority;
        }
    }
    mount_all();
    for (const auto& c : cases) {
        Effects::WornItems slots{};
        for (const Item& item : c.items) {
            slots[static_cast<std::size_t>(item.slot)] = item.id;
        }
        Effects effects;
        effects.load(slots);
        EXPECT_EQ(back_widths(effects), c.kept);
        // Frames that are not split into a back and a front picture are drawn behind the
        // character.
        EXPECT_TRUE(front_widths(effects).empty());
    }

    Effects none;
    none.load(Effects::WornItems{});
    EXPECT_EQ(none.get_item_effect_id(), 0);
    EXPECT_FALSE(none.get_set_effect().has_layers());
    EXPECT_TRUE(none.get_effects().empty());
    EXPECT_TRUE(back_widths(none).empty());
    // The drag offset builds up even when no effect is worn. Moving right pulls it to the left, so
    // it turns negative.
    none.update(10.0, 0.0);
    EXPECT_LT(none.get_drag_x(), 0.0f);
}

TEST_F(EquipEffects, EffectNodeNames) {
    frames(effect.root()["SetEff.img"]["37"], {41});
    frames(effect.root()["Deep.img"]["a/b"], {42});  // the rest after the first "/" is one name
    frames(info(character, 1002020)["effect"], {43});  // not a text: the node itself
    // The part before the "/" is the image's name without its ending: "SetEff/37" leads to node 37
    // of SetEff.img.
    info(character, 1002021)["effect"] = "SetEff/37";
    info(character, 1002022)["effect"] = "Deep/a/b";
    info(character, 1002023)["effect"] = "Nowhere/37";
    info(character, 1002024)["effect"] = "404";
    info(character, 1002025)["other"] = 1;  // no "effect" at all
    frames(effect.root()["CharEff.img"][""], {44});
    info(character, 1002026)["effect"] = "";  // the empty name of CharEff.img
    mount_all();

    struct Case { int32_t id; std::vector<int> drawn; };
    // An unknown image, a name missing from CharEff.img, an item without an "effect" and an id
    // with no node at all draw nothing, and loading them must not fail.
    const Case cases[] = {{1002020, {43}}, {1002021, {41}}, {1002022, {42}}, {1002023, {}},
                          {1002024, {}},   {1002025, {}},   {1002026, {44}}, {1002999, {}}};
    for (const auto& c : cases) {
        Effects effects;
        effects.load(worn({{5, c.id}}));
        EXPECT_EQ(back_widths(effects), c.drawn) << c.id;
    }
}

TEST_F(EquipEffects, SetEffectFollowsTheCapOnly) {
    // Set pictures lie one level deeper, under "effect".
    frames(effect.root()["SetEff.img"]["37"]["effect"], {37});
    frames(effect.root()["SetEff.img"]["100"]["effect"], {50, 51});
    mount_all();

    struct Case { Effects::WornItems worn; std::vector<int> drawn; };
    // No node is written for these caps, so the set follows from the cap's id alone: 1002940 gives
    // set 37 and 1002959 gives set 100. Slot 1 is the cap slot.
    const Case cases[] = {
        {worn({{1, 1002940}}), {37}},
        {worn({{1, 1002959}}), {50}},
        {worn({{1, 1002000}}), {}},
        {worn({}), {}},
        {worn({{5, 1002940}}), {}},  // only the cap slot counts
    };
    for (const auto& c : cases) {
        Effects effects;
        effects.load(c.worn);
        EXPECT_EQ(back_widths(effects), c.drawn);
    }
    // Each load restarts the set effect; unplaced and unmirrored whatever the context.
    Effects effects;
    effects.load(worn({{1, 1002959}}));
    // Two updates move the animation from the 50 wide picture to the 51 wide one. The later load
    // has to bring 50 back.
    effects.update(0, 0);
    effects.update(0, 0);
    EXPECT_EQ(back_widths(effects), std::vector<int>{51});
    effects.load(worn({{1, 1002959}}));
    EffectDrawContext context = at({100, 200});
    context.facing_right = true;
    effects.draw_back(context, 1.0f);
    // Mirrored about its origin, the picture would cover x from 50 to 100. It starts at 100, so
    // facing right has no influence on it.
    EXPECT_EQ(drawn(), (std::vector<Box>{{100, 196, 50, 4}}));
}

TEST_F(EquipEffects, ItemEffectFromTheFirstRing) {
    frames(effect.root()["ItemEff.img"][std::to_string(RING_A)], {61, 62});
    frames(effect.root()["ItemEff.img"][std::to_string(RING_B)], {63});
    mount_all();

    struct Case { Effects::WornItems worn; int32_t id; };
    // Slots are tried from low to high and the first ring with art wins. RING_NO_EFFECT in slot 13
    // is passed over for slot 16, and RING_B in slot 12 comes before RING_A in slot 13. A negative
    // id does not match the ring of the same number, so the search goes on to slot 16.
    const Case cases[] = {
        {worn({{13, RING_A}, {16, RING_B}}), RING_A},
        {worn({{13, RING_NO_EFFECT}, {16, RING_B}}), RING_B},
        {worn({{12, RING_B}, {13, RING_A}}), RING_B},
        {worn({{14, RING_A}}), 0},  // not a ring slot
        {worn({{15, -RING_A}, {16, RING_A}}), RING_A},
        {worn({}), 0},
    };
    for (const auto& c : cases) {
        Effects effects;
        effects.load(c.worn);
        EXPECT_EQ(effects.get_item_effect_id(), c.id);
        // The id and the layers have to agree: a nonzero id is reported just when there is
        // something to draw.
        EXPECT_EQ(effects.get_item_effect().has_layers(), c.id != 0);
    }

    // The same ring winning again keeps its animation running.
    Effects effects;
    effects.load(worn({{13, RING_A}}));
    // After two updates the 62 wide picture shows. A restart by the second load would bring back
    // 61, which is how the check below tells the two apart.
    effects.update(0, 0);
    effects.update(0, 0);
    effects.load(worn({{13, RING_A}}));
    EXPECT_EQ(back_widths(effects), std::vector<int>{62});

    // A server-set effect stays until a load without a ring effect clears it.
    effects.set_item_effect(RING_B);
    EXPECT_EQ(effects.get_item_effect_id(), RING_B);
    EXPECT_EQ(back_widths(effects), std::vector<int>{63});
    effects.load(worn({{13, RING_NO_EFFECT}}));
    EXPECT_EQ(effects.get_item_effect_id(), 0);
    EXPECT_TRUE(back_widths(effects).empty());

    // An id without art leaves nothing and reports 0.
    effects.set_item_effect(RING_NO_EFFECT);
    EXPECT_EQ(effects.get_item_effect_id(), 0);
    EXPECT_FALSE(effects.get_item_effect().has_layers());
}

TEST_F(EquipEffects, ConfigurationKeys) {
    // The value's type is part of the case: the same number stored as integer, double or text can
    // be read differently.
    struct Key { const char* name; std::variant<int64_t, double, std::string> value; };
    struct Case {
        std::vector<Key> keys;
        float scale, drag, alpha, red, green, blue;
        int16_t pivot = 0, blend = 0, show = 0;
        bool flip = false;
    };
    // In 0xFF8000 the bytes are red FF, green 80 and blue 00, so green is 128 / 255.
    const float orange = 128.0f / 255.0f;
    // Opacity counts only between 0 and 1 and scale only above 0; other values keep the default of
    // 1. Drag may be 0 or negative, but as text it is ignored. 1e300 does not fit a float and
    // 1e-300 becomes 0 in one, so the limits must hold after conversion too. An integer
    // "effectTintColor" takes precedence over "effectTint". The pivot is cut to 16 bits, 65537
    // giving 1, and flip to 32 bits, 0x100000000 giving false.
    const std::vector<Case> cases = {
        {{}, 1, 1, 1, 1, 1, 1},
        {{{"effectOpacity", 1.5}}, 1, 1, 1, 1, 1, 1},
        {{{"effectOpacity", 0.0}}, 1, 1, 1, 1, 1, 1},
        {{{"effectOpacity", -0.5}}, 1, 1, 1, 1, 1, 1},
        {{{"effectOpacity", 0.5}}, 1, 1, 0.5f, 1, 1, 1},
        {{{"effectOpacity", int64_t{1}}}, 1, 1, 1, 1, 1, 1},
        {{{"effectScale", 0.0}}, 1, 1, 1, 1, 1, 1},
        {{{"effectScale", -2.0}}, 1, 1, 1, 1, 1, 1},
        {{{"effectScale", int64_t{2}}}, 2, 1, 1, 1, 1, 1},
        {{{"effectDrag", std::string("0")}}, 1, 1, 1, 1, 1, 1},
        {{{"effectDrag", int64_t{0}}}, 1, 0, 1, 1, 1, 1},
        {{{"effectDrag", -1.0}}, 1, -1, 1, 1, 1, 1},
        {{{"effectDrag", 2.5}}, 1, 2.5f, 1, 1, 1, 1},
        // Finite doubles that are no finite positive float keep the defaults.
        {{{"effectScale", 1e300}, {"effectDrag", 1e300}}, 1, 1, 1, 1, 1, 1},
        {{{"effectScale", 1e-300}, {"effectDrag", -1e300}, {"effectOpacity", 1e-300}}, 1, 1, 1, 1, 1, 1},
        {{{"effectTintColor", int64_t{0xFF8000}}, {"effectOpacity", 0.25}}, 1, 1, 0.25f, 1, orange, 0},
        // As text the colour is ignored and "effectTint" decides; without a material that is white.
        {{{"effectTintColor", std::string("16744448")}, {"effectTint", int64_t{1}}}, 1, 1, 1, 1, 1, 1},
        {{{"effectTintColor", int64_t{0x0000FF}}, {"effectTint", int64_t{1}}}, 1, 1, 1, 0, 0, 1},
        {{{"effectPivot", int64_t{65537}}, {"effectBlend", int64_t{1}}, {"effectShow", int64_t{2}}},
         1, 1, 1, 1, 1, 1, 1, 1, 2},
        {{{"effectFlip", int64_t{3}}}, 1, 1, 1, 1, 1, 1, 0, 0, 0, true},
        {{{"effectFlip", int64_t{0x100000000}}}, 1, 1, 1, 1, 1, 1, 0, 0, 0, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The cases share one picture, so they differ in their settings alone.
        auto& node = cap_with_effect(1002100 + static_cast<int32_t>(i), 7);
        for (const Key& key : cases[i].keys) {
            // visit passes the value on with its own type, so the node is stored as integer,
            // double or text as the case demands.
            std::visit([&](const auto& value) { node[key.name] = value; }, key.value);
        }
    }
    mount_all();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Effects effects;
        effects.load(worn({{5, 1002100 + static_cast<int32_t>(i)}}));
        // Guards the access to element 0 below. It also shows that bad settings do not remove the
        // effect itself.
        ASSERT_EQ(effects.get_effects().size(), 1u) << i;
        const EquipEffect& e = effects.get_effects()[0];
        EXPECT_FLOAT_EQ(e.scale, c.scale) << i;
        EXPECT_FLOAT_EQ(e.drag, c.drag) << i;
        EXPECT_FLOAT_EQ(e.tint.a(), c.alpha) << i;
        EXPECT_FLOAT_EQ(e.tint.r(), c.red) << i;
        EXPECT_FLOAT_EQ(e.tint.g(), c.green) << i;
        EXPECT_FLOAT_EQ(e.tint.b(), c.blue) << i;
        EXPECT_EQ(e.pivot, c.pivot) << i;
        EXPECT_EQ(e.blend, c.blend) << i;
        EXPECT_EQ(e.show, c.show) << i;
        EXPECT_EQ(e.flip, c.flip) << i;
    }
}

TEST_F(EquipEffects, PlacementByPivotProneAndFacing) {
    // The base body's neck moves by (2, -3) from frame 0 to frame 1 of stand1.
    sprite(character.root()["00002000.img"]["stand1"]["0"]["body"], 20, 30, {10, 25}, {{"neck", {0, -26}}}, "body");
    sprite(character.root()["00002000.img"]["stand1"]["1"]["body"], 20, 30, {10, 25}, {{"neck", {2, -29}}}, "body");
    mount_all();
    // The Effects object is given no body data, so the neck positions come from what
    // body_draw_info() returns. Its init reads nx_character and therefore follows mount_all.
    body_draw_info().init(nx_character);

    // Nothing is loaded or updated: layer_params works from the context and the effect passed in,
    // and without an update the drag adds nothing to the positions.
    Effects effects;
    struct Case { int16_t pivot; bool prone; uint8_t frame; P expected; };
    // Pivot 1 lies 44 above the position in frame 0 and follows the neck from there: frame 1 gives
    // (100 + 2, 156 - 3) = (102, 153). Pivot 2 is the position itself, whatever the frame. Pivot 0
    // lies 20 above, and the unknown 7 is treated like it. When prone, the tested pivots 0 and 1
    // lose their offset.
    const Case cases[] = {
        {1, false, 0, {100, 156}}, {1, false, 1, {102, 153}}, {2, false, 1, {100, 200}},
        {0, false, 1, {100, 180}}, {7, false, 0, {100, 180}}, {1, true, 1, {100, 200}},
        {0, true, 0, {100, 200}},
    };
    for (const auto& c : cases) {
        EquipEffect effect;
        effect.pivot = c.pivot;
        EffectDrawContext context = at({100, 200});
        context.prone = c.prone;
        context.frame = c.frame;
        EXPECT_EQ(effects.layer_params(context, effect).get_position(), c.expected) << c.pivot << " " << c.prone;
        // The centre is expected to move along with the position and not stay at the context's
        // point.
        EXPECT_EQ(effects.layer_params(context, effect).get_center(), c.expected);
    }

    struct FlipCase { bool flip; bool right; float scale; float xscale; };
    // Flip alone mirrors, while flip together with facing right cancels out. Mirroring is carried
    // by the sign of the horizontal scale, so scale 2 becomes -2 there and stays 2 vertically.
    const FlipCase flips[] = {{true, false, 1, -1}, {true, true, 1, 1}, {false, false, 2, 2}, {true, false, 2, -2}};
    for (const auto& c : flips) {
        EquipEffect effect;
        effect.flip = c.flip;
        effect.scale = c.scale;
        effect.tint = Color(1.0f, 0.5f, 0.0f, 0.25f);
        EffectDrawContext context = at({100, 200});
        context.facing_right = c.right;
        const DrawParams params = effects.layer_params(context, effect);
        EXPECT_FLOAT_EQ(params.get_xscale(), c.xscale);
        EXPECT_FLOAT_EQ(params.get_yscale(), c.scale);
        EXPECT_EQ(params.get_color(), effect.tint);
    }
}

TEST_F(EquipEffects, DragTrailsAndSettles) {
    Effects effects;
    // Enough updates for the offset to settle at its limit, which is 8 pixels against the
    // movement.
    for (int i = 0; i < 400; ++i) {
        effects.update(10.0, 0.0);
    }
    EXPECT_NEAR(effects.get_drag_x(), -8.0f, 1e-3f);
    EXPECT_FLOAT_EQ(effects.get_drag_y(), 0.0f);
    float previous = effects.get_drag_x();
    // At rest each update keeps 88 percent of the offset: -8, -7.04, -6.20 and so on, about -4.22
    // after five. The checks further down use effects with this remaining offset.
    for (int i = 0; i < 5; ++i) {
        effects.update(0.0, 0.0);
        EXPECT_NEAR(effects.get_drag_x(), previous * 0.88f, 1e-4f);
        previous = effects.get_drag_x();
    }
    // Falling: up to 6 pixels the other way; a speed that is not a number changes nothing.
    Effects falling;
    for (int i = 0; i < 400; ++i) {
        falling.update(0.0, -20.0);
    }
    EXPECT_NEAR(falling.get_drag_y(), 6.0f, 1e-3f);
    // Each update builds on the previous offset, so a NaN let in once would never leave it again.
    falling.update(std::nan(""), std::nan(""));
    EXPECT_NEAR(falling.get_drag_y(), 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(falling.get_drag_x(), 0.0f);

    // The offset scales by each effect's drag, rounded half away from zero.
    struct Case { float drag; int16_t x; };
    const Case cases[] = {{1.0f, 92}, {0.0f, 100}, {-1.0f, 108}, {0.5f, 96}, {0.1875f, 98}};
    for (const auto& c : cases) {
        EquipEffect effect;
        // This pivot adds no offset of its own, so any distance from x = 100 comes from the drag.
        effect.pivot = EquipEffect::FEET;
        effect.drag = c.drag;
        EXPECT_EQ(effects.layer_params(at({100, 200}), effect).get_position().x(),
                  static_cast<int16_t>(100 + std::lround(c.drag * effects.get_drag_x())))
            << c.drag;
    }
    EquipEffect pinned;
    pinned.pivot = EquipEffect::FEET;
    pinned.drag = 0.0f;
    // A drag of 0 pins the effect to the position even though the shared offset is not zero at
    // this moment.
    EXPECT_EQ(effects.layer_params(at({100, 200}), pinned).get_position(), P(100, 200));
    // A huge multiplier is clamped instead of wrapping round to the other side.
    pinned.drag = 1e30f;
    // The offset is limited to -32768 before it is added, so x becomes -32668, which still fits 16
    // bits.
    EXPECT_EQ(effects.layer_params(at({100, 200}), pinned).get_position().x(), 100 - 32768);
}

TEST_F(EquipEffects, SplitFramesShowRulesAndBlending) {
    // Three frames, each with a picture behind (0) and in front (1).
    auto& split = effect.root()["CharEff.img"]["split"];
    // Widths 10 to 12 mark the back pictures and 20 to 22 the front ones; the last digit is the
    // frame.
    for (int i = 0; i < 3; ++i) {
        sprite(split[std::to_string(i)]["0"], static_cast<uint16_t>(10 + i), 4, {0, 4});
        sprite(split[std::to_string(i)]["1"], static_cast<uint16_t>(20 + i), 4, {0, 4});
    }
    info(character, 1002200)["effect"] = "split";
    cap_with_effect(1002201, 5)["effectShow"] = 1;
    cap_with_effect(1002202, 6)["effectShow"] = 2;
    cap_with_effect(1002203, 8)["effectBlend"] = 1;
    mount_all();

    Effects effects;
    // Three items are all kept in slot order, so the back list starts with the split effect and
    // continues with 5 and 6.
    effects.load(worn({{2, 1002200}, {3, 1002201}, {4, 1002202}}));
    struct Case { bool climbing; bool still; std::vector<int> back; };
    // Show 1 hides the effect while climbing and show 2 hides it unless the character is still.
    // The rules are independent, so climbing while moving hides both and leaves the split effect,
    // whose setting is absent.
    const Case cases[] = {
        {false, true, {10, 5, 6}}, {true, true, {10, 6}}, {false, false, {10, 5}}, {true, false, {10}},
    };
    for (const auto& c : cases) {
        EffectDrawContext context = at({100, 200});
        context.climbing = c.climbing;
        context.still = c.still;
        EXPECT_EQ(back_widths(effects, context), c.back);
        EXPECT_EQ(front_widths(effects, context), std::vector<int>{20});
    }

    // Additive blending is switched on for the one blended effect only.
    Effects blended;
    // The blended item sits in the middle, so its quad has index 1 and the additive range is
    // expected to run from 1 up to, but not including, 2.
    blended.load(worn({{2, 1002201}, {3, 1002203}, {4, 1002202}}));
    EffectDrawContext still = at({100, 200});
    // Needed for 1002202, which shows only when still. Without it there would be two quads and not
    // three.
    still.still = true;
    // Called directly, because back_widths would collect the quads through drawn() before they can
    // be examined here.
    blended.draw_back(still, 1.0f);
    ASSERT_EQ(gl().quads().size(), 3u);
    ASSERT_EQ(gl().additive_ranges().size(), 1u);
    EXPECT_EQ(gl().additive_ranges()[0].first, 1u);
    EXPECT_EQ(gl().additive_ranges()[0].last, 2u);
    // Blending must be switched off again, or whatever is drawn next would be additive as well.
    EXPECT_FALSE(gl().additive_open());
    // Takes the recorded quads away, so none are left over when the test ends.
    drawn();
}

TEST_F(EquipEffects, ItemUseAnimation) {
    frames(effect.root()["ItemEff.img"]["2000000"], {30, 31});            // frames directly
    frames(effect.root()["ItemEff.img"]["2000001"]["0"], {32});           // frames under "0"
    effect.root()["ItemEff.img"]["2000002"]["0"]["x"] = 1;                // "0" holds no frames
    mount_all();

    struct Case { int32_t id; std::size_t added; };
    // An item whose node exists adds one entry, even 2000002, which has no frames to show. An id
    // without a node adds nothing.
    const Case cases[] = {{2000000, 1}, {2000001, 1}, {2000002, 1}, {2000003, 0}};
    for (const auto& c : cases) {
        EffectLayer layer;
        Effects::show_item_use(c.id, layer);
        EXPECT_EQ(layer.size(), c.added) << c.id;
    }
    EffectLayer layer;
    Effects::show_item_use(2000001, layer);
    // The effect has to be in the part drawn above. Width 32 shows that the frames under "0" were
    // found.
    layer.draw_above({50, 60}, 1.0f);
    EXPECT_EQ(widths(), std::vector<int>{32});
}

}  // namespace
}  // namespace pq::look_test
