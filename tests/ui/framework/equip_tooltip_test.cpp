/*
 * Checks the equipment tooltip from its text helpers up to the drawn box and its handling by the
 * game state. A test may first build small NX archives in memory; it then puts pieces into the
 * inventory of a fake host, which the tooltip reads through the UI. Setting a parent and a slot
 * selects the piece, and the tests compare the resulting card as plain "label=value" strings. The
 * packed integers that carry bonus percents, kept shares and reforge stars are built by small
 * helpers, so the expected texts also pin down the bit layout. Archives and inventory are filled
 * before the tooltip is given its slot.
 */
#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "ui/framework/equip_tooltip.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_element.h"
#include "ui/framework/ui_state_game.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace test {
namespace {

// The player as the equipment tooltip reads it: a level and an inventory.
class EquipHost : public UIHost {
public:
    int32_t player_level() override { return level; }
    // Turning has_player off takes away only the inventory; player_level still answers with the
    // level field.
    const Inventory* player_inventory() override { return has_player ? &inventory : nullptr; }

    // The requirement tests lean on this 30: a piece asking for 30 shows no requirement, while 31
    // and 40 do.
    int32_t level = 30;
    bool has_player = true;
    Inventory inventory;
};

// The bonus word: own EXP and gold percents and the reforge share counts.
constexpr int32_t bonus_word(uint32_t exp, uint32_t gold, uint32_t a, uint32_t b) {
    // EXP sits in bits 0 to 8, gold in 9 to 17, the upgrade count a from bit 18 and the kept count
    // b from bit 24. Nothing is masked, so an EXP above 511 would spill into gold, and an a above
    // 63 into b. For example (0, 6, 4, 2) gives 3072 + 1048576 + 33554432 = 34606080.
    return static_cast<int32_t>(exp | (gold << 9) | (a << 18) | (b << 24));
}

constexpr uint64_t reforge_bits(uint64_t count, uint64_t max) {
    // Count takes bits 54 to 58 and max bits 59 to 63, so each holds 0 to 31. The parameters are
    // 64 bits wide because shifting a 32-bit value this far is undefined. The bits below 54 stay
    // zero for the caller to fill.
    return (count << 54) | (max << 59);
}

// Stats that are not listed stay 0, and a stat listed twice keeps its last value.
EquipStats stats(std::initializer_list<std::pair<EquipStat, int32_t>> values) {
    EquipStats out{};
    for (const auto& [stat, value] : values)
        out[static_cast<size_t>(stat)] = value;
    return out;
}

// "label=value", or "label=*lit/total" for the star row.
std::vector<std::string> row_texts(const ::pq::EquipTooltip::Content& content) {
    std::vector<std::string> out;
    for (const auto& row : content.rows) {
        // A star total above 0 marks the star row; its value text is ignored. With a total of 0
        // the row is written as ordinary text, whatever stars_filled holds.
        if (row.stars_total > 0)
            out.push_back(row.label + "=*" + std::to_string(row.stars_filled) + "/" + std::to_string(row.stars_total));
        else
            out.push_back(row.label + "=" + row.value);
    }
    return out;
}

// The fixture has the same name as the class under test and hides it inside the tests, so the real
// tooltip must be written ::pq::EquipTooltip.
class EquipTooltip : public WidgetTest {
protected:
    // The host is handed to the UI, which outlives a single test. The raw pointer is taken before
    // the move, because owned is null afterwards.
    void SetUp() override {
        WidgetTest::SetUp();
        auto owned = std::make_unique<EquipHost>();
        host = owned.get();
        UI::get().set_host(std::move(owned));
    }
    // The host is removed before the base fixture shuts down, so no later test meets this test's
    // player.
    void TearDown() override {
        UI::get().set_host(nullptr);
        WidgetTest::TearDown();
    }

    void add(InventoryType tab, int16_t slot, int32_t id, const EquipStats& values, uint8_t level = 0,
             int32_t word = 0, uint64_t bits = 0) {
        host->inventory.add_equip(tab, slot, id, false, 0, 7, level, values, "", 0, 0, 0, word, bits);
    }

    // Borrowed: ownership went to the UI in SetUp. Use it only between SetUp and TearDown.
    EquipHost* host = nullptr;
};

// The value is the total, the upgrade is the part of it above the data default, and kept is the
// part of the upgrade that stays. A zero upgrade drops the brackets, a zero kept part drops the
// second number, and a kept part equal to the upgrade shortens to one number. For {10, 15, 20} the
// upgrade is cut to 10 and then kept to 10, hence "+10% kept". A negative value leaves no room for
// an upgrade, so -5 with 3 prints bare.
TEST_F(EquipTooltip, FormatStatValue) {
    struct Case {
        int32_t value;
        int32_t upgrade;
        int32_t kept;
        const char* suffix;
        const char* expected;
    };
    const Case cases[] = {
        {57, 7, 3, "", "57 (+7, 3 kept)"},
        {57, 7, 0, "", "57 (+7)"},
        {57, 7, 7, "", "57 (+7 kept)"},
        {57, 0, 3, "", "57"},
        {5, 2, 1, "%", "5% (+2%, 1% kept)"},
        // The upgrade is taken within 0..value, the kept part within 0..upgrade.
        {10, 15, 20, "%", "10% (+10% kept)"},
        {10, -3, 1, "", "10"},
        {12, 4, -2, "", "12 (+4)"},
        {-5, 3, 0, "", "-5"},
        {0, 0, 0, "", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_stat_value(c.value, c.upgrade, c.kept, c.suffix), c.expected)
            << c.value << " " << c.upgrade << " " << c.kept;
}

// The kept part is upgrade * b / a, rounded down, with b limited to a: 10 * 1 / 3 gives 3, and 9
// of 4 counts as all 20. A count a of 0 must not divide, and a negative upgrade keeps nothing. The
// last case multiplies 2147483647 by 63, which needs more than 32 bits on the way although the
// result fits.
TEST_F(EquipTooltip, KeptShareAndOwnBonusPercents) {
    struct Case {
        int32_t word;
        int32_t upgrade;
        int32_t kept;
    };
    const Case cases[] = {
        {bonus_word(0, 0, 4, 2), 20, 10}, {bonus_word(0, 0, 4, 9), 20, 20}, {bonus_word(0, 0, 3, 1), 10, 3},
        {bonus_word(0, 0, 0, 2), 20, 0},  {bonus_word(0, 0, 4, 0), 20, 0},  {bonus_word(0, 0, 4, 2), 0, 0},
        {bonus_word(0, 0, 4, 2), -8, 0},  {bonus_word(0, 0, 63, 63), 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        const Equip piece(1302199, 0, "", 0, 0, 0, EquipStats{}, 0, 0, c.word, 0);
        EXPECT_EQ(kept_share(piece, c.upgrade), c.kept) << c.word << " " << c.upgrade;
    }
    // The piece's own 9-bit percents; without archives the data value is 0.
    const Equip own(1302199, 0, "", 0, 0, 0, EquipStats{}, 0, 0, bonus_word(511, 12, 0, 0), 0);
    // 511 fills the whole EXP field and 12 lies directly above it, so the word is 6655. Reading
    // back both numbers shows that neither field picks up bits of its neighbour.
    EXPECT_EQ(equip_bonus_percent(own, EquipBonusKind::EXP_PCT), 511);
    EXPECT_EQ(equip_bonus_percent(own, EquipBonusKind::GOLD_PCT), 12);
}

// Follows one piece through both archives and both packed words. Attack 57 over the data's 50 is
// an upgrade of 7, and with 2 of 4 kept that is 7 * 2 / 4 = 3. Max HP 120 over 100 gives 20 with
// 10 kept, and gold 6 over 0 gives 6 with 3 kept. The crit chance row comes from ACCURACY and
// shows its upgrade without a kept part.
TEST_F(EquipTooltip, StatLinesOfAnUpgradedReforgedWeapon) {
    NxWriter character;
    auto& info = character.root()["Weapon"]["01302101.img"]["info"];
    // The player's level is 30, so this requirement is not met and its line appears.
    info["reqLevel"] = 40;
    info["incPAD"] = 50;
    info["incMHP"] = 100;
    info["attackSpeed"] = 4;
    nx_character = open(character, "Character.nx");
    NxWriter strings;
    // The string archive uses the bare id, while the character archive pads it to eight digits.
    strings.root()["Eqp.img"]["Eqp"]["Weapon"]["1302101"]["name"] = "Test Blade";
    strings.root()["Eqp.img"]["Eqp"]["Weapon"]["1302101"]["desc"] = "A plain blade.";
    nx_string = open(strings, "String.nx");

    add(InventoryType::EQUIP, 4, 1302101,
        stats({{EquipStat::ATTACK, 57}, {EquipStat::MAXHP, 120}, {EquipStat::ACCURACY, 5}, {EquipStat::STR, 9},
               {EquipStat::JUMP, 3}, {EquipStat::HANDS, 2}}),
        3, bonus_word(0, 6, 4, 2), 3 | reforge_bits(2, 5));

    ::pq::EquipTooltip tooltip;
    tooltip.set_equip(Tooltip::SHOP, 4);
    const auto& content = tooltip.main_content();
    EXPECT_EQ(content.name, "Test Blade +3");
    EXPECT_EQ(content.subtitle, "Sword (close range)");
    EXPECT_EQ(content.subtitle_color, Text::LIGHT_BLUE);
    EXPECT_EQ(content.requirement, "Requires level 40");
    EXPECT_EQ(content.description, "A plain blade.");
    // STR, hands and jump are never shown.
    EXPECT_EQ(row_texts(content),
              (std::vector<std::string>{"Weapon Attack=57 (+7, 3 kept)", "Attack Speed=Fast", "Crit Chance=+5% (+5%)",
                                        "Max HP=+120 (+20, 10 kept)", "Gold=+6% (+6%, 3% kept)", "Upgrades=3 / 10",
                                        "Reforged=*2/5"}));
    EXPECT_FALSE(tooltip.has_compare());
    EXPECT_GT(tooltip.main_height(), 68);
}

// Brackets depend on the difference from the archive's value, not on the value itself. In the
// second case the piece's 8 percent EXP over the data's 5 leaves "+3%", and Move Speed has no row
// because the piece has 0 although the data says 4. The attack speed steps come from the data
// alone.
TEST_F(EquipTooltip, RowsOfPlainNegativeAndBonusValues) {
    NxWriter character;
    auto& info = character.root()["Cap"]["01002101.img"]["info"];
    info["incMHP"] = 100;
    info["incSpeed"] = 4;
    info["quillExpPct"] = 5;
    info["quillSpeedSteps"] = 1;
    character.root()["Cap"]["01002102.img"]["info"]["quillSpeedSteps"] = 2;
    nx_character = open(character, "Character.nx");

    struct Case {
        int32_t id;
        EquipStats values;
        int32_t word;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // Max HP at its data default: no brackets; the data's EXP percent
        // stands in for the piece's own 0.
        {1002101,
         stats({{EquipStat::MAXHP, 100}, {EquipStat::SPEED, 4}}),
         0,
         {"Max HP=+100", "Attack Speed=+1 step", "Move Speed=+4%", "EXP=+5%", "Upgrades=0 / 10"}},
        // The piece's own EXP percent wins over the data's.
        {1002101,
         stats({{EquipStat::MAXHP, 100}}),
         bonus_word(8, 0, 0, 0),
         {"Max HP=+100", "Attack Speed=+1 step", "EXP=+8% (+3%)", "Upgrades=0 / 10"}},
        // Negative values keep their sign, behind the "+" where a row has one.
        {1002102,
         stats({{EquipStat::ATTACK, -3}, {EquipStat::MAXMP, -10}, {EquipStat::AVOID, -2}}),
         0,
         {"Weapon Attack=-3", "Crit Damage=+-2%", "Max MP=+-10", "Attack Speed=+2 steps", "Upgrades=0 / 10"}},
        // Nothing at all: only the upgrade count; no EXP row with both 0.
        {1002103, EquipStats{}, 0, {"Upgrades=0 / 10"}},
    };
    int16_t slot = 1;
    for (const Case& c : cases) {
        add(InventoryType::EQUIP, slot, c.id, c.values, 0, c.word);
        ::pq::EquipTooltip tooltip;
        tooltip.set_equip(Tooltip::ITEMINVENTORY, slot);
        EXPECT_EQ(row_texts(tooltip.main_content()), c.rows) << slot;
        // This test opens no string archive, so the card has no name; the rows are built all the
        // same.
        EXPECT_EQ(tooltip.main_content().name, "") << slot;
        ++slot;
    }
}

// Only the hat and the bottom have archive data here, yet all six cards name their kind: it
// follows from the item id.
TEST_F(EquipTooltip, KindsAndTheLevelRequirement) {
    NxWriter character;
    character.root()["Cap"]["01002111.img"]["info"]["reqLevel"] = 30;
    character.root()["Pants"]["01062111.img"]["info"]["reqLevel"] = 31;
    nx_character = open(character, "Character.nx");

    struct Case {
        int32_t id;
        const char* kind;
        const char* requirement;
    };
    const Case cases[] = {
        {1002111, "Hat", ""},  // level 30 meets 30
        {1062111, "Bottom", "Requires level 31"},
        {1032111, "Earrings", ""},
        {1382111, "Staff (magic)", ""},
        {1052111, "Overall", ""},
        {1142111, "Medal", ""},
    };
    int16_t slot = 1;
    for (const Case& c : cases) {
        add(InventoryType::EQUIP, slot, c.id, EquipStats{});
        ::pq::EquipTooltip tooltip;
        tooltip.set_equip(Tooltip::SHOP, slot);
        EXPECT_EQ(tooltip.main_content().subtitle, c.kind) << c.id;
        EXPECT_EQ(tooltip.main_content().subtitle_color, Text::LIGHT_BLUE) << c.id;
        EXPECT_EQ(tooltip.main_content().requirement, c.requirement) << c.id;
        ++slot;
    }
    // Without a player the level is 0: any positive requirement shows.
    host->level = 0;
    ::pq::EquipTooltip tooltip;
    // Slot 1 still holds the hat that showed no requirement at level 30, so only the player's
    // level has changed.
    tooltip.set_equip(Tooltip::SHOP, 1);
    EXPECT_EQ(tooltip.main_content().requirement, "Requires level 30");
}

// The star row needs a max above 0 and either a count above 0 or at least 10 upgrades. Level 9
// with 0 of 5 stars ends on the upgrade row, and level 10 with the same bits shows "*0/5". Level
// 12 with a max of 0 has no star row, and its "12 / 10" shows that the upgrade count is not cut to
// 10.
TEST_F(EquipTooltip, ReforgeStarsNeedCountOrFullUpgrades) {
    struct Case {
        uint8_t level;
        uint64_t bits;
        const char* last_row;
    };
    const Case cases[] = {
        {9, reforge_bits(0, 5), "Upgrades=9 / 10"},
        {10, reforge_bits(0, 5), "Reforged=*0/5"},
        {2, reforge_bits(1, 5), "Reforged=*1/5"},
        {12, reforge_bits(0, 0), "Upgrades=12 / 10"},
        {0, reforge_bits(31, 31), "Reforged=*31/31"},
    };
    int16_t slot = 1;
    for (const Case& c : cases) {
        add(InventoryType::EQUIP, slot, 1072121, EquipStats{}, c.level, 0, c.bits);
        ::pq::EquipTooltip tooltip;
        tooltip.set_equip(Tooltip::ITEMINVENTORY, slot);
        const auto rows = row_texts(tooltip.main_content());
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back(), c.last_row) << static_cast<int>(c.level);
        ++slot;
    }
}

// The parent picks the inventory tab. EQUIPINVENTORY reads the worn pieces, so slot 2 is empty
// there, while ITEMINVENTORY, SHOP and TRADECENTER read the carried ones. Only ITEMINVENTORY adds
// a second card, and only when something is worn in the place the carried piece would take. Empty,
// zero and negative slots give an empty card.
TEST_F(EquipTooltip, WhichPieceEachParentShows) {
    // A sword carried in slot 2, another worn in the weapon slot (11).
    add(InventoryType::EQUIP, 2, 1302131, stats({{EquipStat::ATTACK, 20}}));
    add(InventoryType::EQUIPPED, 11, 1302132, stats({{EquipStat::ATTACK, 30}}), 1);
    // A cap carried in slot 3, nothing worn on the head.
    add(InventoryType::EQUIP, 3, 1002131, stats({{EquipStat::DEFENSE, 4}}));

    struct Case {
        Tooltip::Parent parent;
        int16_t slot;
        const char* main_first_row;  // "" for an empty card
        bool compare;
    };
    // Without archives the data defaults are 0: every point is an upgrade.
    const Case cases[] = {
        {Tooltip::ITEMINVENTORY, 2, "Weapon Attack=20 (+20)", true},
        {Tooltip::ITEMINVENTORY, 3, "Weapon Def=4 (+4)", false},
        {Tooltip::SHOP, 2, "Weapon Attack=20 (+20)", false},
        {Tooltip::EQUIPINVENTORY, 11, "Weapon Attack=30 (+30)", false},
        {Tooltip::EQUIPINVENTORY, 2, "", false},
        {Tooltip::TRADECENTER, 2, "Weapon Attack=20 (+20)", false},
        {Tooltip::TRADECENTER, 10002, "", false},
        {Tooltip::EVENT, 2, "", false},
        {Tooltip::ITEMINVENTORY, 9, "", false},
        {Tooltip::ITEMINVENTORY, 0, "", false},
        {Tooltip::ITEMINVENTORY, -2, "", false},
    };
    for (const Case& c : cases) {
        ::pq::EquipTooltip tooltip;
        tooltip.set_equip(c.parent, c.slot);
        const auto rows = row_texts(tooltip.main_content());
        // The empty check must come first, since front() on an empty vector is undefined.
        EXPECT_EQ(rows.empty() ? "" : rows.front(), std::string(c.main_first_row)) << c.parent << " " << c.slot;
        EXPECT_EQ(tooltip.has_compare(), c.compare) << c.parent << " " << c.slot;
        // An empty card still has the single width of 248. With a comparison the box is 500 wide,
        // two such widths plus 4.
        EXPECT_EQ(tooltip.box_size().x(), c.compare ? 500 : 248) << c.parent << " " << c.slot;
    }

    ::pq::EquipTooltip tooltip;
    tooltip.set_equip(Tooltip::ITEMINVENTORY, 2);
    EXPECT_EQ(tooltip.compare_content().subtitle, "Equipped now");
    EXPECT_EQ(tooltip.compare_content().subtitle_color, Text::GOLD);
    // The worn sword has no archive entry, so its attack speed reads "Normal" and all 30 points
    // count as upgrade.
    EXPECT_EQ(row_texts(tooltip.compare_content()),
              (std::vector<std::string>{"Weapon Attack=30 (+30)", "Attack Speed=Normal", "Upgrades=1 / 10"}));

    // No player: nothing to show.
    host->has_player = false;
    ::pq::EquipTooltip none;
    none.set_equip(Tooltip::ITEMINVENTORY, 2);
    EXPECT_TRUE(none.main_content().rows.empty());
}

// The shop gives the single box and the item inventory the wide one with the comparison, so both
// widths are placed and drawn.
TEST_F(EquipTooltip, TheBoxStaysInsideTheScreen) {
    add(InventoryType::EQUIP, 1, 1302141, stats({{EquipStat::ATTACK, 20}}));
    add(InventoryType::EQUIPPED, 11, 1302142, stats({{EquipStat::ATTACK, 30}}));
    const Point<int16_t> screen = ui_screen_size();

    for (const Tooltip::Parent parent : {Tooltip::SHOP, Tooltip::ITEMINVENTORY}) {
        ::pq::EquipTooltip tooltip;
        tooltip.set_equip(parent, 1);
        const Point<int16_t> box = tooltip.box_size();
        EXPECT_EQ(box.y(), tooltip.main_height() + 24);
        // Asked for the bottom-right corner, the box moves left and up by its own size, so its far
        // edges land exactly on the screen's. The casts are needed because int16_t subtraction
        // yields int.
        EXPECT_EQ(tooltip.place(screen), Point<int16_t>(static_cast<int16_t>(screen.x() - box.x()),
                                                        static_cast<int16_t>(screen.y() - box.y())))
            << parent;
        // A box that just fits is left where it is: touching the right edge is not overflow.
        EXPECT_EQ(tooltip.place({static_cast<int16_t>(screen.x() - box.x()), 10}),
                  Point<int16_t>(static_cast<int16_t>(screen.x() - box.x()), 10));
        // Near the top-left corner nothing is pushed right or down.
        EXPECT_EQ(tooltip.place({0, 0}), Point<int16_t>(0, 0));
        EXPECT_EQ(tooltip.place({-20, -5}), Point<int16_t>(-20, -5));

        // The frame drawn at the corner ends inside the screen.
        new_frame();
        tooltip.draw(screen);
        int16_t right = 0;
        int16_t bottom = 0;
        for (const DrawnQuad& quad : drawn()) {
            right = std::max(right, quad.right);
            bottom = std::max(bottom, quad.bottom);
        }
        // Without this check a tooltip that draws nothing would pass the two limits below.
        EXPECT_GT(right, 0) << parent;
        EXPECT_LE(right, screen.x()) << parent;
        EXPECT_LE(bottom, screen.y()) << parent;
    }
}

// The state starts with no windows, and the last draw, after the clear, yields no quads. The quads
// counted before it therefore all belong to the tooltip.
TEST_F(EquipTooltip, TheGameStateShowsAndClearsIt) {
    add(InventoryType::EQUIP, 1, 1302151, stats({{EquipStat::ATTACK, 20}}));
    add(InventoryType::EQUIPPED, 11, 1302152, stats({{EquipStat::ATTACK, 30}}));
    UIStateGame state(std::span<const UIStateGame::StartWindow>{});

    state.show_equip(Tooltip::ITEMINVENTORY, 1);
    ASSERT_EQ(state.get_tooltip(), &state.get_equip_tooltip());
    EXPECT_EQ(state.get_tooltip_parent(), Tooltip::ITEMINVENTORY);
    // A reference to the state's own tooltip, so the checks after each show and clear see its
    // current content.
    const ::pq::EquipTooltip& tooltip = state.get_equip_tooltip();
    const int16_t height = tooltip.main_height();
    const Point<int16_t> box = tooltip.box_size();

    // Shown every frame, the box keeps its size and draws the same quads.
    new_frame();
    state.draw(1.0f, {100, 100});
    const size_t quads = drawn().size();
    EXPECT_GT(quads, 0u);
    for (int i = 0; i < 5; ++i) {
        state.show_equip(Tooltip::ITEMINVENTORY, 1);
        new_frame();
        state.draw(1.0f, {100, 100});
        EXPECT_EQ(drawn().size(), quads);
    }
    EXPECT_EQ(tooltip.main_height(), height);
    EXPECT_EQ(tooltip.box_size(), box);

    // Slot 0 passes through but leaves the shown tooltip; another owner's
    // clear leaves it too.
    state.show_equip(Tooltip::SHOP, 0);
    EXPECT_EQ(state.get_tooltip(), &tooltip);
    EXPECT_EQ(state.get_tooltip_parent(), Tooltip::ITEMINVENTORY);
    state.show_equip(Tooltip::ITEMINVENTORY, 1);
    // A clear takes effect only when its parent matches the one that showed the tooltip; here the
    // item inventory owns it.
    state.clear_tooltip(Tooltip::SHOP);
    EXPECT_EQ(state.get_tooltip(), &tooltip);

    state.clear_tooltip(Tooltip::ITEMINVENTORY);
    EXPECT_EQ(state.get_tooltip(), nullptr);
    // Clearing also resets the tooltip itself, slot and rows, and not just the state's pointer to
    // it.
    EXPECT_EQ(tooltip.get_slot(), 0);
    EXPECT_TRUE(tooltip.main_content().rows.empty());
    new_frame();
    state.draw(1.0f, {100, 100});
    EXPECT_TRUE(drawn().empty());

    // Shown again after the clear, the card is built afresh.
    state.show_equip(Tooltip::ITEMINVENTORY, 1);
    EXPECT_EQ(tooltip.main_height(), height);
}

}  // namespace
}  // namespace test
}  // namespace pq
