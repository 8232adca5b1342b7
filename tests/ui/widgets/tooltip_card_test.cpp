/*
 * Checks the texts and numbers that feed an equipment tooltip, and then the card itself. The
 * helper tests run tables of ids and speeds through the functions, with a small archive standing
 * behind the bonus values. The card tests fill a TooltipCard, call update_height and then draw it
 * at (100, 100); without the height step nothing is drawn. Expected positions build on a 12-pixel
 * margin and a 68-pixel head, so the part below the head starts at y 180.
 */
#include "ui/widgets/tooltip_card.h"

#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

TEST(EquipKindTextTest, FixedRangesAndTitleCase) {
    struct Case {
        int32_t id;
        const char* type;
        const char* expected;
    };
    // The number id / 10000 decides first: 1302000 and 1309999 both give 130 and so the same fixed
    // text, whatever the type string says. For 100 there is no fixed text and the type is put in
    // title case. A space or hyphen starts a new word, while the bytes of a non-ASCII letter are
    // left as they are and do not: the Z after it becomes small.
    const Case cases[] = {
        {1302000, "WEAPON", "Sword (close range)"},
        {1309999, "", "Sword (close range)"},
        {1032000, "EARRINGS", "Earrings"},
        {1112000, "RING", "Ring (wear only one)"},
        {1122000, "X", "Amulet"},
        {1132000, "X", "Belt"},
        {1382000, "STAFF", "Staff (magic)"},
        {1452000, "BOW", "Bow (long range)"},
        {1012000, "FACE ACCESSORY", "Face Accessory"},
        {1002000, "PET GEAR", "Pet Gear"},
        {1002000, "ONE-HANDED SWORD", "One-Handed Sword"},
        {1002000, "a  b", "A  B"},
        {1002000, "", ""},
        {1002000, "MOUNT2 X\xC3\x89Z", "Mount2 X\xC3\x89z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equip_kind_text(c.id, c.type), c.expected) << c.id << " " << c.type;
    }
}

class EquipBonusTest : public test::WidgetTest {};

TEST_F(EquipBonusTest, ValuesFromTheEquipmentsOwnNode) {
    NxWriter w;
    // Equipment is filed by category and by its id padded to eight digits, so both levels must
    // match what the lookup builds from the id.
    auto& info = w.root()["Cap"]["01002000.img"]["info"];
    info["quillSpeedSteps"] = 2;
    info["quillExpPct"] = 15;
    info["price"] = 1;
    // Written as a string on purpose: the value must be read as the number 7 all the same.
    w.root()["Weapon"]["01302000.img"]["info"]["quillGoldPct"] = "7";
    // The archive has to be in place before the first lookup, because a value read earlier would
    // be kept and hide it.
    nx_character = open(w, "Character.nx");

    struct Case {
        int32_t id;
        EquipBonusKind kind;
        int32_t expected;
    };
    // A missing property, an equipment id without a node and ids outside the range all give 0, so
    // a caller can't tell "no bonus" from "unknown item".
    const Case cases[] = {
        {1002000, EquipBonusKind::SPEED_STEPS, 2}, {1002000, EquipBonusKind::EXP_PCT, 15},
        {1002000, EquipBonusKind::GOLD_PCT, 0},    {1302000, EquipBonusKind::GOLD_PCT, 7},
        {1002001, EquipBonusKind::EXP_PCT, 0},     {999999, EquipBonusKind::EXP_PCT, 0},
        {2000123, EquipBonusKind::EXP_PCT, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equip_bonus_value(c.id, c.kind), c.expected) << c.id << " " << static_cast<int>(c.kind);
    }
    // Ids outside the equipment range are answered without any lookup.
    EXPECT_FALSE(ItemData::is_cached(2000123));
    EXPECT_FALSE(ItemData::is_cached(999999));

    // Values once read are remembered for the run.
    nx_character = NxNode();
    // With the archive node emptied, a new lookup would give 0; 15 shows that the value came from
    // memory.
    EXPECT_EQ(equip_bonus_value(1002000, EquipBonusKind::EXP_PCT), 15);
}

TEST(AttackSpeedTextTest, Words) {
    struct Case {
        int speed;
        const char* expected;
    };
    // The cases sit on both sides of each limit: 1 to 4 is fast, 5 and 6 normal, 7 and above slow.
    // Zero and below give no text.
    const Case cases[] = {{-1, ""}, {0, ""}, {1, "Fast"}, {4, "Fast"}, {5, "Normal"},
                          {6, "Normal"}, {7, "Slow"}, {20, "Slow"}};
    for (const Case& c : cases) {
        EXPECT_EQ(attack_speed_text(c.speed), c.expected) << c.speed;
    }
}

using P = Point<int16_t>;
using Names = std::vector<std::string>;

class TooltipCardTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        NxWriter w;
        auto& item = w.root()["UIToolTip.img"]["Item"];
        // Nine equal pieces of 10 by 10 make the frame's size easy to work out, since the centre
        // is tiled in steps of 10.
        for (const char* piece : {"c", "e", "ne", "n", "nw", "w", "sw", "s", "se"}) {
            test::put_picture(item["Frame2"][piece], 10, 10);
        }
        test::put_picture(item["ItemIcon"]["base"], 72, 72);
        test::put_picture(item["Star"]["on"], 12, 12);
        test::put_picture(item["Star"]["off"], 12, 12);
        test::put_picture(item["FlaskBar"]["track"], 224, 10);
        test::put_picture(item["FlaskBar"]["frame"], 224, 10);
        test::put_picture(item["FlaskBar"]["hp"], 1, 6);
        test::put_picture(item["FlaskBar"]["mp"], 1, 6);
        // The origin at (0, 32) is the icon's bottom left corner, so the icon is drawn upwards
        // from its pivot.
        test::put_picture(w.root()["icon"], 32, 32, 0, 32);
        nx_ui = open(w, "UI.nx");
        const NxNode i = nx_ui["UIToolTip.img"]["Item"];
        name(i["ItemIcon"]["base"], "base");
        name(i["Star"]["on"], "on");
        name(i["Star"]["off"], "off");
        for (const char* n : {"track", "frame", "hp", "mp"}) {
            name(i["FlaskBar"][n], n);
        }
        // Of the nine frame pieces just the centre gets a name. The other eight show up as "?",
        // which is how pictures() knows to leave them out.
        name(i["Frame2"]["c"], "centre");
        name(nx_ui["icon"], "icon");
        card = TooltipCard();  // built again now that the art is there
    }

    // Pictures of the card without the frame's border pieces.
    Names pictures() {
        Names out;
        for (const auto& d : drawn_pictures()) {
            if (d.name != "?") {
                out.push_back(d.name);
            }
        }
        return out;
    }

    // Searches every drawn quad, so it also finds the plain "box" quads that the card uses as
    // separator lines.
    std::vector<test::DrawnQuad> named(const std::string& which) {
        std::vector<test::DrawnQuad> out;
        for (const auto& d : drawn()) {
            if (d.name == which) {
                out.push_back(d);
            }
        }
        return out;
    }

    TooltipCard card;
};

TEST_F(TooltipCardTest, EmptyCardDrawsNothing) {
    EXPECT_TRUE(card.empty());
    card.draw({100, 100});
    EXPECT_TRUE(drawn().empty());
    // A name makes the card non-empty, but its height is still 0 and draw goes by that.
    card.set_name("Hat");
    card.draw({100, 100});
    EXPECT_TRUE(drawn().empty());  // no height until computed
}

TEST_F(TooltipCardTest, NameOnlyCardIsTheIconArea) {
    card.set_name("Hat");
    card.set_icon(Texture(nx_ui["icon"]));
    card.update_height();
    // The outer size adds 12 pixels on each side: 68 + 24 = 92, and 224 + 24 = 248.
    EXPECT_EQ(card.height(), 68);
    EXPECT_EQ(card.outer_height(), 92);
    EXPECT_EQ(card.width(), 248);
    card.draw({100, 100});
    EXPECT_EQ(pictures(), (Names{"centre", "base", "icon"}));
    // Frame anchored at (224, 186): 234 wide -> 250 (23 tiles and two more), 80 high.
    auto centre = named("centre");
    ASSERT_EQ(centre.size(), 1u);
    // The anchor is the middle of the frame's bottom edge, so half the width goes to the left, 224
    // - 125 = 99, and the whole height upwards, 186 - 80 = 106.
    EXPECT_EQ(centre[0].left_top(), P(224 - 125, 186 - 80));
    EXPECT_EQ(centre[0].width(), 250);
    EXPECT_EQ(centre[0].height(), 80);
    EXPECT_EQ(named("base")[0].left_top(), P(112, 112));
    // The icon at double size with its (shifted) pivot at (114, 178).
    auto icon = named("icon")[0];
    EXPECT_EQ(icon.width(), 64);
    EXPECT_EQ(icon.height(), 64);
    EXPECT_EQ(icon.bottom, 178);
    EXPECT_EQ(named("box").size(), 0u);  // no separator
}

TEST_F(TooltipCardTest, RowsWithoutDescriptionHaveOneSeparator) {
    card.set_name("Hat");
    card.add_row("Attack", "+3", Text::WHITE);
    card.add_row("Defence", "+10", Text::WHITE);
    card.update_height();
    // Each row takes 18 pixels and the block of rows adds 13 once, so two rows give 36 + 13.
    EXPECT_EQ(card.height(), 68 + 36 + 13);
    card.draw({100, 100});
    auto lines = named("box");
    ASSERT_EQ(lines.size(), 1u);
    // b = 100 + 12 + 68 = 180; separator at b + 7.
    EXPECT_EQ(lines[0].left_top(), P(112, 187));
    EXPECT_EQ(lines[0].width(), 224);
    EXPECT_EQ(lines[0].height(), 1);
    EXPECT_NEAR(lines[0].color.a(), 0.35f, 1e-6);
    // Row values end at x + 236.
    int16_t right = 0;
    for (const auto& d : drawn()) {
        if (d.name == "glyph" && d.top > 187) {
            right = std::max(right, d.right);
        }
    }
    EXPECT_LE(right, 336);
    EXPECT_GE(right, 330);
}

TEST_F(TooltipCardTest, DescriptionAddsItsHeightAndASeparator) {
    card.set_name("Hat");
    card.set_subtitle("Cap", Text::ORANGE);
    card.set_description("A plain hat.");
    card.add_row("Attack", "+3", Text::WHITE);
    card.update_height();
    // The description's height depends on the font and on where it wraps, so it is measured with
    // the same style and the inner width of 224.
    Text desc(Text::REGULAR_12, Text::LEFT, Text::OFF_WHITE, "A plain hat.", 224, true);
    // The description adds its height plus 15, then one row its 18 and the row block 13. The
    // subtitle adds nothing, as it lies within the 68 of the head.
    EXPECT_EQ(card.height(), 68 + desc.height() + 15 + 18 + 13);
    card.draw({100, 100});
    auto lines = named("box");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].top, 187);
    // The second separator opens the row block, which starts after the description and its 15
    // pixels. Like the first, it lies 7 below the start of its block.
    EXPECT_EQ(lines[1].top, 180 + desc.height() + 15 + 7);
}

TEST_F(TooltipCardTest, StarRows) {
    card.set_name("Hat");
    card.add_star_row("Stars", 3, 5);
    // The total is capped at 10 but the filled count is kept as given, so 11 of 12 is stored as 11
    // of 10 and drawn as ten lit stars. Negative counts become 0.
    card.add_star_row("More", 11, 12);
    card.add_star_row("None", 4, 0);
    card.add_star_row("Negative", -2, 4);
    card.update_height();
    ASSERT_EQ(card.get_stars().size(), 4u);
    EXPECT_EQ(card.get_stars()[1].total, 10);
    EXPECT_EQ(card.get_stars()[1].filled, 11);
    EXPECT_EQ(card.get_stars()[2].total, 0);
    EXPECT_EQ(card.get_stars()[3].filled, 0);
    card.draw({100, 100});
    std::vector<test::DrawnQuad> stars;
    for (const auto& d : drawn()) {
        if (d.name == "on" || d.name == "off") {
            stars.push_back(d);
        }
    }
    // The row with a total of 0 stays in the list but adds no star, so the fourth row's stars
    // follow directly at index 15.
    ASSERT_EQ(stars.size(), 5u + 10u + 4u);
    // Stars are 12 wide and stand 14 apart. The last one ends at 324 + 12 = 336, the same right
    // edge that row values have.
    const int16_t xs[] = {268, 282, 296, 310, 324};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(stars[j].left, xs[j]);
        EXPECT_EQ(stars[j].top, 180 + 11 + 6);
        EXPECT_EQ(stars[j].name, j < 3 ? "on" : "off");
    }
    for (int j = 5; j < 15; ++j) {
        EXPECT_EQ(stars[j].name, "on");
        // The second row lies 18 pixels lower, the height of a text row.
        EXPECT_EQ(stars[j].top, 180 + 11 + 18 + 6);
    }
    for (int j = 15; j < 19; ++j) {
        EXPECT_EQ(stars[j].name, "off");
    }
}

TEST_F(TooltipCardTest, FlaskBar) {
    struct Case {
        float fraction;
        bool mp;
        int16_t fill;  // 0: no fill drawn
    };
    // The full bar is 220 pixels, the 224 of the track less 2 on each side. Half gives 110 and 1.7
    // is capped to the full bar. A fraction of 0.001 would be 0.22 pixels but is raised to 2, so a
    // nearly empty flask still looks different from an empty one.
    const Case cases[] = {{0.001f, false, 2}, {0.0f, false, 0}, {0.5f, true, 110}, {1.7f, false, 220}};
    for (const Case& c : cases) {
        new_frame();
        // The card is reused across the cases, so the fraction of the previous case must not show
        // through after clear and set_flask.
        card.clear();
        card.set_name("Flask");
        card.set_flask(c.fraction, c.mp);
        card.update_height();
        EXPECT_EQ(card.height(), 68 + 25);
        EXPECT_LE(card.get_flask_fraction(), 1.0f);
        card.draw({100, 100});
        Names expected = {"centre", "base", "box", "track"};
        if (c.fill > 0) {
            expected.push_back(c.mp ? "mp" : "hp");
        }
        // The frame comes after the fill so that it lies on top; a comparison of names in order
        // catches a swap.
        expected.push_back("frame");
        EXPECT_EQ(pictures(), expected) << c.fraction;
        // Separator at b + 7, then the bar 11 lower.
        EXPECT_EQ(named("box").at(0).top, 187);
        EXPECT_EQ(named("track").at(0).left_top(), P(112, 180 + 11 + 4));
        if (c.fill > 0) {
            auto fill = named(c.mp ? "mp" : "hp").at(0);
            EXPECT_EQ(fill.width(), c.fill);
            EXPECT_EQ(fill.left_top(), P(114, 197));
        }
    }
    // With rows the bar adds 14 and follows the rows.
    card.clear();
    card.set_name("Flask");
    card.add_row("Fill", "1", Text::WHITE);
    card.set_flask(0.5f, false);
    card.update_height();
    // One row gives 18 + 13 = 31. The bar's 14 come on top, less than the 25 it needs when it has
    // to open a block of its own.
    EXPECT_EQ(card.height(), 68 + 31 + 14);
}

TEST_F(TooltipCardTest, ClearKeepsFlaskValuesButHidesTheBar) {
    card.set_name("Flask");
    card.set_flask(0.25f, true);
    card.add_row("a", "b", Text::WHITE);
    card.update_height();
    card.clear();
    EXPECT_TRUE(card.empty());
    EXPECT_TRUE(card.get_stars().empty());
    // The fraction outlives clear, so it can't serve as the sign that a flask is shown. The height
    // of 68 below proves that the bar is gone.
    EXPECT_FLOAT_EQ(card.get_flask_fraction(), 0.25f);
    card.set_name("Other");
    card.update_height();
    EXPECT_EQ(card.height(), 68);
}

}  // namespace
}  // namespace pq
