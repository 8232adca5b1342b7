// The quick slots above the status bar: which keys become slots, their rows
// and places at different widths, the rebuild pace, counts, cooldowns, the
// right-click, the double click over a monster and what an open menu blocks.
#include "ui/windows/hud/ui_status_bar.h"

#include "../../../support/app_temp_dir.h"
#include "../../../support/key_config_archives.h"
#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "app/core/constants.h"
#include "character/inventory/inventory.h"
#include "character/social/skill_book.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_state.h"
#include "features/monster_card/ui_monster_card.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/icon.h"
#include "ui/windows/keys/quick_bar_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace pq {
// Named, not anonymous: the test files compile in batches.
namespace quick_slot_cases {

using namespace test::key_items;

// The saved layout's lines begin with this id, so the file text expected by the right-click test
// changes with it.
constexpr int32_t PLAYER = 101;

// Gives the bar a host with its own inventory and skills and an empty keyboard. The quick bar
// layout, the flasks, the count digits and the Stage outlive a single test, so they are reset both
// before and after each one.
class QuickSlots : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        test::use_key_config_archives();
        reset_quick_bar_layout();
        flask_reset();
        Icon::reload_count_digits();
        test::renew<Stage>();
        ui = std::make_unique<test::UIFixture>();
        auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
        host.oid = PLAYER;
        // The host keeps plain pointers to members declared after ui, which would be destroyed
        // before it. TearDown resets ui explicitly so that the UI goes while both still exist.
        host.inventory = &inventory;
        host.skills = &skills;
        // With no bindings left over, only the keys a test binds itself can become slots.
        UI::get().get_keyboard().clear();
        inventory.set_slotmax(InventoryType::USE, 24);
        // Labels each count glyph "count " plus its character; count_in strips those six
        // characters to get the digits back. The k is needed for shortened flask amounts such as
        // 12k.
        for (char c : std::string("0123456789k"))
            name(nx_ui["Basic.img"]["ItemNo"][std::string(1, c)], std::string("count ") + c);
        name(nx_ui["StatusBar.img"]["quickBar"]["slot"], "slot");
    }
    void TearDown() override {
        ui.reset();
        reset_quick_bar_layout();
        flask_reset();
        Icon::reload_count_digits();
        test::renew<Stage>();
        WidgetTest::TearDown();
    }

    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    // ASSERT_TRUE needs a void function and leaves only this helper, not the calling test. Scale 1
    // makes the width and height given here the UI's own pixels.
    static void screen(int16_t width, int16_t height) {
        ASSERT_TRUE(Constants::get().set_uiscale(1.0f));
        Constants::get().set_viewwidth(width);
        Constants::get().set_viewheight(height);
    }
    static void bind(int32_t key, KeyType type, int32_t action) {
        UI::get().get_keyboard().assign(static_cast<uint8_t>(key), static_cast<uint8_t>(type), action);
    }
    // A tonic on each of the first keys that can become slots.
    static void bind_tonics(int count) {
        // Keys run upwards from 1 and earlier bindings stay, so calls overlap: 5 and then 9 leave
        // 9 bound keys, not 14.
        for (int32_t key = 1; count > 0; ++key) {
            bind(key, KeyType::ITEM, TONIC);
            --count;
        }
    }
    // Replaces the bar instead of updating it, so the slots reflect the current keys and screen at
    // once, without waiting for the rebuild pace. Read what is needed from an earlier bar before
    // calling this again, as its reference no longer holds.
    UIStatusBar& new_bar() {
        ui->state().remove(UIElement::STATUSBAR);
        ui->state().update();
        return *ui->state().put<UIStatusBar>();
    }
    // The count drawn in a slot, read from its glyphs.
    std::string count_in(const UIStatusBar& bar, size_t index) {
        new_frame();
        bar.draw(1.0f);
        const Point<int16_t> corner = bar.quick_slot_position(index);
        std::string text;
        // Glyphs come in drawing order, which makes the digits read left to right. The window is
        // 36 pixels wide while slots are 39 apart, so a neighbour's count stays out of it.
        for (const test::DrawnQuad& quad : drawn())
            if (quad.name.rfind("count ", 0) == 0 && quad.top == corner.y() + 22 && quad.left >= corner.x() &&
                quad.left < corner.x() + 36)
                text += quad.name.substr(6);
        return text;
    }

    std::unique_ptr<test::UIFixture> ui;
    Inventory inventory;
    SkillBook skills;
};

TEST_F(QuickSlots, RowsFollowTheWidth) {
    struct Case {
        int16_t width;
        int keys;
        size_t slots;
        int16_t per_row;
    };
    // A single row is used while the keys fit; otherwise the kept slots are split into two rows of
    // half each. At 1366 a row holds 21, so 22 keys give 11 and 11, and 50 are cut to 42. At 800 a
    // row holds 7, so 20 keys are cut to 14; at 560 it holds 1, so 3 keys leave 2 slots.
    const Case cases[] = {
        {1366, 21, 21, 21}, {1366, 22, 22, 11}, {1366, 30, 30, 15}, {1366, 50, 42, 21},
        {800, 1, 1, 1},     {800, 14, 14, 7},   {800, 20, 14, 7},   {560, 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wide, " + std::to_string(c.keys) + " keys");
        // Bindings pile up across cases: without this, the 50 keys of one case would still be
        // bound in the next, which wants 1.
        UI::get().get_keyboard().clear();
        screen(c.width, 768);
        bind_tonics(c.keys);
        const UIStatusBar& bar = new_bar();
        ASSERT_EQ(bar.get_quick_slots().size(), c.slots);
        EXPECT_EQ(bar.get_slots_per_row(), c.per_row);
        // The lowest key codes are kept.
        EXPECT_EQ(bar.get_quick_slots().front().key, 1);
        // Keys were bound from 1 without gaps, so the last kept key equals the slot count: 50
        // bound keys at 1366 end at key 42.
        EXPECT_EQ(bar.get_quick_slots().back().key, c.slots);
        // The last slot ends 6 pixels from the right edge, in the lower row.
        const Point<int16_t> last = bar.quick_slot_position(c.slots - 1);
        // A slot is 36 pixels wide in a 39 pixel step. At 800 the last one starts at 800 - 3 - 39
        // = 758 and ends at 794, which is 800 - 6.
        EXPECT_EQ(last.x() + 36, c.width - 6);
        EXPECT_EQ(last.y() + 36, 768 - 84 - 2 - 3) << "above the bar with a gap";
    }
}

TEST_F(QuickSlots, TheUpperRowStartsWhereTheLowerOneDoes) {
    screen(1366, 768);
    bind_tonics(5);
    const UIStatusBar& bar = new_bar();
    ASSERT_EQ(bar.get_slots_per_row(), 5);
    screen(800, 600);
    // Nine keys exceed the 7 that fit in a row at 800, so there are two rows of up to 5. The odd
    // slot goes below, leaving the upper row one short at its right end.
    bind_tonics(9);
    const UIStatusBar& two = new_bar();
    ASSERT_EQ(two.get_slots_per_row(), 5);
    // Slots 0..3 above, 4..8 below, both rows from the same x.
    EXPECT_EQ(two.quick_slot_position(0), Point<int16_t>(800 - 3 - 5 * 39, 600 - 164));
    EXPECT_EQ(two.quick_slot_position(3), Point<int16_t>(800 - 3 - 2 * 39, 600 - 164));
    EXPECT_EQ(two.quick_slot_position(4), Point<int16_t>(800 - 3 - 5 * 39, 600 - 164 + 39));
    EXPECT_EQ(two.quick_slot_at(Point<int16_t>(800 - 3 - 5 * 39, 600 - 164)), 0);
    // The far edge still counts as the slot: slot 5 starts at (641, 475), and (677, 511) is a hit.
    // One pixel further right, x = 678, lies in the gap before the next slot.
    EXPECT_EQ(two.quick_slot_at(Point<int16_t>(800 - 3 - 4 * 39 + 36, 600 - 164 + 39 + 36)), 5);
    EXPECT_EQ(two.quick_slot_at(Point<int16_t>(800 - 3 - 4 * 39 + 37, 600 - 164)), -1);
    // x = 758 is the fifth column, which only the lower row fills.
    EXPECT_EQ(two.quick_slot_at(Point<int16_t>(800 - 3 - 39, 600 - 164)), -1) << "the upper row is shorter";
}

TEST_F(QuickSlots, OnlySkillAndItemKeysInRangeBecomeSlots) {
    // The same tonic is bound to codes 0, 91, 92 and 108 to show that the key code alone rules
    // them out, while 107 is accepted. Of the others, 5 has the wrong type, 6 has no item, and 7
    // and 8 hold an item and a skill that get no slot. Only 9 and 107 remain, in key order.
    bind(0, KeyType::ITEM, TONIC);
    bind(91, KeyType::ITEM, TONIC);
    bind(92, KeyType::ITEM, TONIC);
    bind(108, KeyType::ITEM, TONIC);
    bind(5, KeyType::MENU, 1);
    bind(6, KeyType::ITEM, 0);
    bind(7, KeyType::ITEM, ELIXIR);
    bind(8, KeyType::SKILL, PLAIN_SKILL);
    bind(9, KeyType::SKILL, COOLDOWN_SKILL);
    bind(107, KeyType::ITEM, TONIC_2);
    const UIStatusBar& bar = new_bar();
    std::vector<int> keys;
    for (const UIStatusBar::QuickSlot& slot : bar.get_quick_slots())
        keys.push_back(slot.key);
    EXPECT_EQ(keys, (std::vector<int>{9, 107}));
}

TEST_F(QuickSlots, TheTopRisesWithTheRows) {
    screen(800, 600);
    UIStatusBar& none = new_bar();
    // Without slots the top is that of the bar itself, 84 pixels up. One row raises it to 125 and
    // a second adds the 39 pixel step, giving 164.
    EXPECT_EQ(none.get_top(), 600 - 84);
    bind_tonics(1);
    UIStatusBar& one = new_bar();
    EXPECT_EQ(one.get_top(), 600 - 125);
    one.toggle_quickslots();
    EXPECT_EQ(one.get_top(), 600 - 84);
    // quick_slot_position still answers for hidden slots, but the hit test must not, or invisible
    // slots would take clicks.
    EXPECT_EQ(one.quick_slot_at(one.quick_slot_position(0)), -1);
    // Eight keys are one more than a row holds at 800, which forces the second row. The fresh bar
    // shows its slots again, as the toggle belonged to the old one.
    bind_tonics(8);
    EXPECT_EQ(new_bar().get_top(), 600 - 164);
}

TEST_F(QuickSlots, ABoundPotionAppearsWithinNineSteps) {
    UIStatusBar& bar = new_bar();
    bar.update();  // a rebuild
    bind(2, KeyType::ITEM, TONIC);
    // The update above rebuilt the list, so the next eight keep the old, empty one and the ninth
    // picks up the new key.
    for (int step = 0; step < 8; ++step)
        bar.update();
    EXPECT_TRUE(bar.get_quick_slots().empty());
    bar.update();
    ASSERT_EQ(bar.get_quick_slots().size(), 1u);
    EXPECT_EQ(bar.get_quick_slots()[0], (UIStatusBar::QuickSlot{2, 2, TONIC}));
}

TEST_F(QuickSlots, ARightClickHidesTheKeyAtOnce) {
    bind(2, KeyType::ITEM, TONIC);
    bind(3, KeyType::ITEM, TONIC_2);
    UIStatusBar& bar = new_bar();
    ASSERT_EQ(bar.get_quick_slots().size(), 2u);
    // No update follows: the click itself has to rebuild the list, and key 3 moves up to index 0.
    bar.rightclick(bar.quick_slot_position(0) + Point<int16_t>(5, 5));
    ASSERT_EQ(bar.get_quick_slots().size(), 1u);
    EXPECT_EQ(bar.get_quick_slots()[0].key, 3);
    // The fields follow the order of quick_bar_shown's arguments: player 101, key 2, type 2, item
    // 2000000; the closing 0 marks the key as hidden.
    EXPECT_EQ(test::read_file(QUICK_BAR_FILE), "101 2 2 2000000 0\n");
    EXPECT_FALSE(quick_bar_shown(PLAYER, 2, 2, TONIC)) << "the key configuration's eye is closed";
    // Next to the slots nothing happens.
    bar.rightclick(Point<int16_t>(5, 5));
    EXPECT_EQ(bar.get_quick_slots().size(), 1u);
}

TEST_F(QuickSlots, CountsShowTheInventoryAndTheFlasksFill) {
    // Two stacks of one item are summed: 30 + 12 reads 42. TONIC_2 is not carried at all, and its
    // slot shows 0 instead of staying blank.
    inventory.add_item(InventoryType::USE, 1, TONIC, false, 0, 30, "", 0);
    inventory.add_item(InventoryType::USE, 2, TONIC, false, 0, 12, "", 0);
    bind(2, KeyType::ITEM, TONIC);
    bind(3, KeyType::ITEM, TONIC_2);
    bind(4, KeyType::ITEM, HP_FLASK);
    // From the flask the slot shows the stored amount. 12345 is cut to whole thousands, 12k, while
    // 9999 still appears in full.
    flask_set_amounts(12345, 0);
    const UIStatusBar& bar = new_bar();
    ASSERT_EQ(bar.get_quick_slots().size(), 3u);
    EXPECT_EQ(count_in(bar, 0), "42");
    EXPECT_EQ(count_in(bar, 1), "0");
    EXPECT_EQ(count_in(bar, 2), "12k");
    // The bar is neither rebuilt nor updated here, so the amount has to be read while drawing.
    flask_set_amounts(9999, 0);
    EXPECT_EQ(count_in(bar, 2), "9999");
}

TEST_F(QuickSlots, ACooldownShowsItsSecondsThenItsCoverAndMemoryGo) {
    skills.set_skill(COOLDOWN_SKILL, 2, 10, 0);
    bind(30, KeyType::SKILL, COOLDOWN_SKILL);
    const UIStatusBar& bar = new_bar();
    ASSERT_EQ(bar.get_quick_slots().size(), 1u);
    // The icon sits 2 pixels inside the 36 pixel slot and is 32 wide; the covers are recognised by
    // that corner and width.
    const Point<int16_t> icon = bar.quick_slot_position(0) + Point<int16_t>(2, 2);
    // Draws a new frame on each call without any update, so the cooldown labels checked afterwards
    // reflect the seconds the host reports at drawing time.
    const auto covers = [&] {
        new_frame();
        bar.draw(1.0f);
        size_t count = 0;
        for (const test::DrawnQuad& quad : drawn())
            if (quad.name == "box" && quad.left_top() == icon && quad.width() == 32)
                ++count;
        return count;
    };

    host().cooldowns[COOLDOWN_SKILL] = 3;
    EXPECT_EQ(covers(), 2u) << "the dimmed box and the running part";
    EXPECT_EQ(bar.get_cooldown_labels()[0].get_text().get_text(), "3");
    // The longest time is the level's full cooldown (8 s at level 2).
    EXPECT_EQ(bar.get_cooldown_labels()[0].get_maximum(), 8);

    host().cooldowns[COOLDOWN_SKILL] = 0;
    EXPECT_EQ(covers(), 0u);
    // The maximum has to fall back to 0 as well, or the next cooldown would be measured against
    // the old one.
    EXPECT_EQ(bar.get_cooldown_labels()[0].get_maximum(), 0);
}

TEST_F(QuickSlots, AnOpenMenuBlocksTooltipsAndRightClicks) {
    bind(2, KeyType::ITEM, TONIC);
    UIStatusBar& bar = new_bar();
    const Point<int16_t> over = bar.quick_slot_position(0) + Point<int16_t>(10, 10);
    EXPECT_TRUE(bar.is_in_range(over));
    // An open menu makes the hit test fail even over a slot, and the right-click then changes
    // nothing, neither the list nor the saved file.
    bar.toggle_menu();
    EXPECT_EQ(bar.quick_slot_at(over), -1);
    bar.rightclick(over);
    EXPECT_EQ(bar.get_quick_slots().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(QUICK_BAR_FILE));
}

TEST_F(QuickSlots, KeyLabelsNameTheKeys) {
    struct Case {
        uint8_t code;
        const char* label;
    };
    // Digit codes lie two above their digit: 2 reads 0, 3 reads 1 and 11 reads 9. Codes 1, 58 and
    // 91 read as their own number, so code 1 shares its label with code 3. Left and right variants
    // may share one too, as 29 and 85 do.
    const Case cases[] = {
        {1, "1"},       {2, "0"},      {3, "1"},     {11, "9"},      {12, "-"},     {14, "Bksp"},
        {16, "Q"},      {28, "Enter"}, {29, "Ctrl"}, {85, "Ctrl"},   {38, "L"},     {42, "Shift"},
        {43, "\\"},     {50, "M"},     {57, "Spc"},  {58, "58"},     {59, "F1"},    {70, "F12"},
        {73, "PgUp"},   {83, "Del"},   {87, "Alt"},  {93, "Num0"},   {103, "Num."}, {107, "Num/"},
        {91, "91"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIStatusBar::key_label(c.code), c.label) << int(c.code);
}

// A double click on a quick slot over a monster, through the game state.
class QuickSlotCard : public QuickSlots {
protected:
    // The monster under one point of the screen.
    class MobHost : public test::RecordingHost {
    public:
        using RecordingHost::RecordingHost;
        // The point must match exactly, so a card opens only if the bar asks about the cursor's
        // own position and not, say, the slot's corner.
        std::optional<StageMob> find_mob_at(Point<int16_t> at) override {
            return at == mob_at ? mob : std::nullopt;
        }
        Point<int16_t> mob_at;
        std::optional<StageMob> mob;
    };

    void SetUp() override {
        QuickSlots::SetUp();
        auto made = std::make_unique<MobHost>(ui->host);
        // The span of start windows is empty, so the state opens with none of them and the test
        // adds the bar itself.
        made->game_state = [] {
            return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>());
        };
        // The base SetUp set these on the host that is about to be replaced, so the new one needs
        // them again.
        made->oid = PLAYER;
        made->inventory = &inventory;
        made->skills = &skills;
        // Taken before the move, after which UI owns the host and this pointer only borrows it.
        mobs = made.get();
        UI::get().set_host(std::move(made));
        UI::get().change_state(1);
        // The keys come before the bar, which gathers its slots when it is created; bound later,
        // they would wait for a rebuild.
        bind(2, KeyType::ITEM, TONIC);
        bind(3, KeyType::ITEM, TONIC_2);
        bar = UI::get().emplace<UIStatusBar>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->get_quick_slots().size(), 2u);
    }

    Point<int16_t> over_slot(size_t index) const { return bar->quick_slot_position(index) + Point<int16_t>(18, 18); }
    static void double_click(Point<int16_t> at) {
        // doubleclick() takes no position, so the cursor has to be moved first.
        UI::get().send_cursor(at);
        UI::get().doubleclick();
    }
    static UIMonsterCard* card() { return UI::get().get_element<UIMonsterCard>(); }

    MobHost* mobs = nullptr;
    UIStatusBar* bar = nullptr;
};

TEST_F(QuickSlotCard, OnlyASlotOverAMonsterOpensItsCard) {
    struct Case {
        const char* label;
        bool on_slot;   // else on the bar beside the slots
        bool mob_there;
        bool menu_open;
        bool opens;
    };
    const Case cases[] = {
        {"a monster under a slot", true, true, false, true},
        {"a slot over no monster", true, false, false, false},
        {"the bar beside the slots", false, true, false, false},
        {"a slot while a menu is open", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A card opened by the previous case would otherwise still be found and count as opened by
        // this one.
        UI::get().remove(UIElement::MONSTERCARD);
        // The bar is shared by all cases and toggle_menu only flips, so it is called just when the
        // state differs.
        if (bar->is_menu_open() != c.menu_open)
            bar->toggle_menu();
        const Point<int16_t> at =
            c.on_slot ? over_slot(0) : Point<int16_t>(5, static_cast<int16_t>(ui_screen_size().y() - 5));
        mobs->mob_at = c.mob_there ? at : Point<int16_t>(1, 1);
        mobs->mob = StageMob{100100, "Stone Golem"};
        // Makes sure the click reaches the bar, so a missing card comes from the bar's own
        // decision and not from another window on top.
        ASSERT_EQ(UI::get().get_state().get_front(at), bar) << "the bar takes the double click";
        double_click(at);
        ASSERT_EQ(card() != nullptr, c.opens);
        if (c.opens) {
            EXPECT_TRUE(card()->is_active());
            EXPECT_EQ(card()->get_name_text().get_text(), "Stone Golem");
            // Beside the cursor it was opened at: the slots stand at the
            // right edge, so the card opens to the cursor's left.
            EXPECT_EQ(card()->get_position().x() + card()->get_dimension().x() + 28, at.x());
        }
    }
}

TEST_F(QuickSlotCard, ANewCardReplacesTheOpenOne) {
    mobs->mob_at = over_slot(0);
    mobs->mob = StageMob{100100, "Stone Golem"};
    double_click(over_slot(0));
    ASSERT_NE(card(), nullptr);
    mobs->mob_at = over_slot(1);
    mobs->mob = StageMob{100200, "Snail"};
    // The first card ends 28 pixels left of slot 0's middle, and slot 1's middle lies 39 to the
    // right of it, so the open card does not catch this click.
    double_click(over_slot(1));
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(card()->is_active());
    EXPECT_EQ(card()->get_name_text().get_text(), "Snail");
}

}  // namespace quick_slot_cases
}  // namespace pq
