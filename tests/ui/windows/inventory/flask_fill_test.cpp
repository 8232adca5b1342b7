// The flask filling window: opened by a right-click on a flask or by a
// potion dropped on it, its figures, its requests, its place beside the item
// window and its closing.
#include "inventory_window_fixture.h"

#include "features/flask/flask_state.h"
#include "ui/windows/inventory/ui_flask_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq::test {
namespace {

using Bytes = std::vector<uint8_t>;
using Packets = std::vector<Bytes>;

// Fixture of the flask window tests. They open the window by cursor, through right_click() and
// drag(), or directly with emplace, giving it the flask id, the potion id and the potion's slot; 0
// and 0 stand for no potion. The flask figures are global state that flasks() writes, and the
// window's requests are read back as packets from the log of the host.
class FlaskFill : public InventoryWindowTest {
public:
    // A fresh game with the item window on its use tab.
    UIItemInventory& fresh_use_tab(Point<int16_t> items_at = {300, 160}) {
        // Leaving the game state first gives each case of a loop new windows. The position is
        // stored before enter_game() because the item window is made after it and has to appear
        // there.
        UI::get().change_state(0);
        Configuration::get<PosINV>().set_point(items_at);
        enter_game();
        UIItemInventory& window = items_window();
        window.change_tab(InventoryType::USE);
        return window;
    }
    // The open flask window, null when none is shown.
    UIFlaskFill* flask_window() {
        // The UI can still hold the element after it was closed, so a pointer alone does not prove
        // that the window is shown.
        auto* window = UI::get().get_element<UIFlaskFill>();
        return window && window->is_active() ? window : nullptr;
    }
    // The right click carries no position of its own; it acts where the last move left the cursor.
    void right_click(Point<int16_t> p) {
        move(p);
        UI::get().rightclick();
    }
    // Picks the item of a slot up and drops it at a screen point.
    void drag(int16_t slot, Point<int16_t> to) {
        // Dragging is two clicks, one to pick up and one to drop. The slot belongs to the tab that
        // is open at that moment.
        click(item_slot(slot));
        click(to);
    }
    // Starts from a reset so that no figure of an earlier case is left. Tests that pass a capacity
    // of 0 expect 500,000 in the bank line. In flags, 1 turns auto filling on for the HP flask and
    // 2 for the MP flask.
    static void flasks(int32_t capacity, int32_t hp, int32_t mp, uint8_t flags) {
        flask_reset();
        flask_set_capacity(capacity);
        flask_set_amounts(hp, mp);
        flask_set_auto_fill(flags);
    }
    // The expected fill request, number 266. The first byte is 0 for the HP flask, and the last
    // field is 1 for a single potion and 0 for fill all. For example, fill(0, 7, 1) has the body
    // 00 07 00 01 00.
    static Bytes fill(uint8_t mp, int16_t slot, int16_t one) {
        return Wire(266).i8(mp).i16(slot).i16(one);
    }
};

// The two stored amounts differ in the MP row, 120000 HP against 7 MP, so a window that read the
// wrong one would fail. In the last row auto filling is on and the flask is full, and the full
// message wins.
TEST_F(FlaskFill, ARightClickOnAFlaskOpensItWithoutAPotion) {
    const struct {
        int32_t flask;
        int32_t hp;
        int32_t mp;
        uint8_t flags;
        std::string title;
        std::string bank;
        std::string potion_line;
        std::string status;
    } cases[] = {
        {items::HP_FLASK, 0, 0, 0, "HP Flask", "Bank: 0 / 500,000 HP", "Drag an HP potion here to fill by hand.",
         "Tick Auto, or drag a potion onto this window."},
        {items::HP_FLASK, 120000, 0, 1, "HP Flask", "Bank: 120,000 / 500,000 HP",
         "Drag an HP potion here to fill by hand.", "Auto is on: HP potions you get go in."},
        {items::MP_FLASK, 120000, 7, 2, "MP Flask", "Bank: 7 / 500,000 MP", "Drag an MP potion here to fill by hand.",
         "Auto is on: MP potions you get go in."},
        {items::HP_FLASK, 500000, 0, 1, "HP Flask", "Bank: 500,000 / 500,000 HP",
         "Drag an HP potion here to fill by hand.", "The flask is full."},
    };
    for (const auto& c : cases) {
        // A new inventory also drops the slot maximum that SetUp gave it, so the one of the use
        // tab is set again before items go in.
        host->inventory = Inventory();
        host->inventory.set_slotmax(InventoryType::USE, 96);
        add_item(InventoryType::USE, 3, c.flask);
        add_item(InventoryType::USE, 4, items::BIG_RED, 10);
        fresh_use_tab();
        flasks(0, c.hp, c.mp, c.flags);

        // Not on a potion, nor on the flask's place in another tab.
        right_click(item_slot(4));
        EXPECT_EQ(flask_window(), nullptr) << c.status;
        // The new inventory holds nothing in this tab, so the same screen point that is a flask in
        // the use tab is an empty slot here.
        items_window().change_tab(InventoryType::ETC);
        right_click(item_slot(3));
        EXPECT_EQ(flask_window(), nullptr) << c.status;

        items_window().change_tab(InventoryType::USE);
        right_click(item_slot(3));
        UIFlaskFill* window = flask_window();
        ASSERT_NE(window, nullptr) << c.status;
        EXPECT_EQ(window->get_flask_id(), c.flask);
        EXPECT_EQ(window->get_title().get_text(), c.title);
        EXPECT_EQ(window->get_bank().get_text(), c.bank);
        EXPECT_EQ(window->get_potion_name().get_text(), "No potion chosen");
        EXPECT_EQ(window->get_potion_line().get_text(), c.potion_line);
        EXPECT_EQ(window->get_status().get_text(), c.status);
        // Without a potion the status is never a warning.
        EXPECT_EQ(window->get_status().get_color(), Text::WHITE) << c.status;
        EXPECT_EQ(window->button_state(UIFlaskFill::BT_FILL_ONE), Button::DISABLED);
        EXPECT_EQ(window->button_state(UIFlaskFill::BT_FILL_ALL), Button::DISABLED);
        // Opening the window is a local matter: the server hears nothing of it.
        EXPECT_TRUE(take_packets().empty());
    }
}

// Each row names a stack and a flask and gives the texts that follow. With 499,500 of 500,000 the
// room is 500, so one potion of 1,000 is enough and the status says 1 of 10. When the whole stack
// is needed, the status names the gain instead, as in 10 potions for +10,000.
TEST_F(FlaskFill, TheFiguresFollowTheFlaskAndTheSlotWithoutWrapping) {
    const struct {
        int32_t flask;
        int32_t capacity;
        int32_t amount;
        int32_t potion;
        // Two giant potions would give 4,000,000,000, more than a signed 32-bit number holds. The
        // room is 2,147,000,000, which takes two of them, so a stack of 2 is used up and a stack
        // of 30000 loses only 2.
        int16_t count;
        bool slot_changed;  // the slot holds another item by now
        std::string bank;
        std::string potion_line;
        std::string status;
        Text::Color colour;
        // Goes with the colour: in the rows where nothing can be filled the status is gold and
        // both fill buttons are disabled.
        bool can_fill;
    } cases[] = {
        {items::HP_FLASK, 500000, 499500, items::BIG_RED, 10, false, "Bank: 499,500 / 500,000 HP",
         "+1,000 HP each, you have 10", "Fill all uses 1 of 10: the flask gets full.", Text::WHITE, true},
        {items::HP_FLASK, 500000, 0, items::BIG_RED, 10, false, "Bank: 0 / 500,000 HP", "+1,000 HP each, you have 10",
         "Fill all uses 10: +10,000 HP.", Text::WHITE, true},
        {items::MP_FLASK, 500000, 120000, items::BIG_BLUE, 3, false, "Bank: 120,000 / 500,000 MP",
         "+1,000 MP each, you have 3", "Fill all uses 3: +3,000 MP.", Text::WHITE, true},
        // Sums beyond 32 bits: the fill is the free room.
        {items::HP_FLASK, 2147000000, 0, items::GIANT_RED, 2, false, "Bank: 0 / 2,147,000,000 HP",
         "+2,000,000,000 HP each, you have 2", "Fill all uses 2: +2,147,000,000 HP.", Text::WHITE, true},
        {items::HP_FLASK, 2147000000, 0, items::GIANT_RED, 30000, false, "Bank: 0 / 2,147,000,000 HP",
         "+2,000,000,000 HP each, you have 30000", "Fill all uses 2 of 30000: the flask gets full.", Text::WHITE,
         true},
        {items::HP_FLASK, 500000, 500000, items::BIG_RED, 10, false, "Bank: 500,000 / 500,000 HP",
         "+1,000 HP each, you have 10", "The flask is full.", Text::GOLD, false},
        {items::HP_FLASK, 500000, 0, items::BIG_RED, 10, true, "Bank: 0 / 500,000 HP", "+1,000 HP each, you have 0",
         "No potions left in that slot.", Text::GOLD, false},
    };
    for (const auto& c : cases) {
        host->inventory = Inventory();
        host->inventory.set_slotmax(InventoryType::USE, 96);
        add_item(InventoryType::USE, 1, c.flask);
        add_item(InventoryType::USE, 2, c.potion, c.count);
        fresh_use_tab();
        // Both amounts get the same value, so a row works for either kind of flask.
        flasks(c.capacity, c.amount, c.amount, 0);
        UIFlaskFill* window = UI::get().emplace<UIFlaskFill>(c.flask, c.potion, 2);
        ASSERT_NE(window, nullptr);
        // The slot gets another item with the same count after the window has chosen its potion.
        // Only a check of the item id can tell the difference, and the expected line says 0 left,
        // not 10. The update lets the window notice the change.
        if (c.slot_changed) {
            host->inventory.remove(InventoryType::USE, 2);
            add_item(InventoryType::USE, 2, items::POTION, c.count);
            UI::get().update();
        }
        EXPECT_EQ(window->get_bank().get_text(), c.bank) << c.status;
        EXPECT_EQ(window->get_potion_line().get_text(), c.potion_line) << c.status;
        EXPECT_EQ(window->get_status().get_text(), c.status);
        EXPECT_EQ(window->get_status().get_color(), c.colour) << c.status;
        const Button::State fill = c.can_fill ? Button::NORMAL : Button::DISABLED;
        EXPECT_EQ(window->button_state(UIFlaskFill::BT_FILL_ONE), fill) << c.status;
        EXPECT_EQ(window->button_state(UIFlaskFill::BT_FILL_ALL), fill) << c.status;
    }
}

// The window only asks: no case here changes the inventory, so the stacks added once serve the
// whole loop. Cancel and close end the window in the same way but send nothing.
TEST_F(FlaskFill, FillAndFillAllAskTheServerAndClose) {
    add_item(InventoryType::USE, 1, items::HP_FLASK);
    add_item(InventoryType::USE, 7, items::BIG_RED, 10);
    const struct {
        uint16_t button;
        Packets sent;
    } cases[] = {
        {UIFlaskFill::BT_FILL_ONE, {fill(0, 7, 1)}},
        {UIFlaskFill::BT_FILL_ALL, {fill(0, 7, 0)}},
        {UIFlaskFill::BT_CANCEL, {}},
        {UIFlaskFill::BT_CLOSE, {}},
    };
    for (const auto& c : cases) {
        fresh_use_tab();
        // Room for 500 means that fill all would use a single potion, yet its request still
        // carries 0 and not a number of potions.
        flasks(500000, 499500, 0, 0);
        UIFlaskFill* window = UI::get().emplace<UIFlaskFill>(items::HP_FLASK, items::BIG_RED, 7);
        EXPECT_EQ(window->button_pressed(c.button), Button::NORMAL) << c.button;
        EXPECT_EQ(take_packets(), c.sent) << c.button;
        EXPECT_EQ(flask_window(), nullptr) << c.button;
    }

    // A full flask takes nothing: the window stays open.
    fresh_use_tab();
    flasks(500000, 500000, 0, 0);
    UIFlaskFill* window = UI::get().emplace<UIFlaskFill>(items::HP_FLASK, items::BIG_RED, 7);
    // Pressing the button by code gets past its disabled state, so this shows that the handler
    // itself refuses when there is no room.
    EXPECT_EQ(window->button_pressed(UIFlaskFill::BT_FILL_ALL), Button::DISABLED);
    EXPECT_TRUE(take_packets().empty());
    EXPECT_NE(flask_window(), nullptr);
}

TEST_F(FlaskFill, AClickOnTheFillButtonSendsAndClosesAndEscapeCloses) {
    add_item(InventoryType::USE, 1, items::HP_FLASK);
    add_item(InventoryType::USE, 2, items::BIG_RED, 10);
    fresh_use_tab();
    flasks(500000, 0, 0, 0);
    UIFlaskFill* window = UI::get().emplace<UIFlaskFill>(items::HP_FLASK, items::BIG_RED, 2);
    // The offset from the window's corner has to land on the button that fills one potion, as the
    // final 1 in the expected request shows. A change of the layout needs a change here.
    click(window->get_position() + Point<int16_t>(12 + 44, 184 + 13));
    EXPECT_EQ(take_packets(), Packets{fill(0, 2, 1)});
    EXPECT_EQ(flask_window(), nullptr);

    // The click closed the first window, so a new one is made and the old pointer is replaced
    // before it is used again.
    window = UI::get().emplace<UIFlaskFill>(items::HP_FLASK, items::BIG_RED, 2);
    window->send_key(0, true, true);
    EXPECT_EQ(flask_window(), nullptr);
    EXPECT_TRUE(take_packets().empty());
}

// The box shows and toggles what the server last confirmed, not what was last asked for. The test
// plays the server by setting the flag itself.
TEST_F(FlaskFill, HoldingTheAutoBoxAsksOnceAndTheFlagChangesOnlyWithTheServer) {
    add_item(InventoryType::USE, 1, items::MP_FLASK);
    fresh_use_tab();
    flasks(0, 0, 0, 0);
    UIFlaskFill* window = UI::get().emplace<UIFlaskFill>(items::MP_FLASK, 0, 0);
    const Point<int16_t> box = window->get_position() + Point<int16_t>(240, 40);
    // Request 267 carries 1 for the MP flask and then the wanted state, 1 for on and 0 for off.
    const Bytes on = Wire(267).i8(1).i8(1);
    const Bytes off = Wire(267).i8(1).i8(0);

    // Small moves between press and release stay on the box and must not count as further clicks:
    // one request is expected for the whole gesture.
    move(box);
    press();
    move(box + Point<int16_t>(2, 1));
    move(box + Point<int16_t>(4, 2));
    release();
    EXPECT_EQ(take_packets(), Packets{on});
    // Asked again: the server has not answered yet.
    click(box);
    EXPECT_EQ(take_packets(), Packets{on});
    // Stands for the server's answer: 2 is the flag of the MP flask. From here on the next click
    // has to ask for off.
    flask_set_auto_fill(2);
    click(box);
    EXPECT_EQ(take_packets(), Packets{off});
}

// The rows cover the free place on the right, the switch to the left when the item window is at x
// 1000, the shift up from 500 to 438, and a fixed place when no item window is open.
TEST_F(FlaskFill, ItOpensBesideTheItemWindowOrCentred) {
    add_item(InventoryType::USE, 1, items::HP_FLASK);
    const struct {
        Point<int16_t> items_at;
        bool items_open;
        Point<int16_t> expected;  // x of -1: right of the item window
    } cases[] = {
        {{300, 160}, true, {-1, 160}},
        {{1000, 100}, true, {694, 100}},
        {{300, 500}, true, {-1, 438}},
        {{300, 160}, false, {490, 249}},
    };
    for (const auto& c : cases) {
        UIItemInventory& items = fresh_use_tab(c.items_at);
        ASSERT_EQ(items.get_position(), c.items_at);
        if (!c.items_open)
            items.deactivate();
        // The right-hand place depends on the width of the item window, so it is worked out here:
        // 6 pixels past its right edge. For rows with an x of their own the value goes unused.
        const int16_t right_of = static_cast<int16_t>(c.items_at.x() + items.get_dimension().x() + 6);
        const Point<int16_t> expected(c.expected.x() < 0 ? right_of : c.expected.x(), c.expected.y());
        UIFlaskFill* window = UI::get().emplace<UIFlaskFill>(items::HP_FLASK, 0, 0);
        EXPECT_EQ(window->get_position(), expected) << c.items_at.x() << "," << c.items_at.y();
    }
}

// The window is tied to the flask's id anywhere in the use tab, not to the slot that was clicked.
// The check happens in update().
TEST_F(FlaskFill, TheFlaskLeavingTheUseTabClosesTheWindow) {
    add_item(InventoryType::USE, 5, items::HP_FLASK);
    fresh_use_tab();
    right_click(item_slot(5));
    ASSERT_NE(flask_window(), nullptr);
    UI::get().update();
    EXPECT_NE(flask_window(), nullptr);
    // Moved within the tab it stays.
    host->inventory.remove(InventoryType::USE, 5);
    // No update may run between the removal and this line, or the window would find no flask and
    // close.
    add_item(InventoryType::USE, 9, items::HP_FLASK);
    UI::get().update();
    EXPECT_NE(flask_window(), nullptr);
    host->inventory.remove(InventoryType::USE, 9);
    UI::get().update();
    EXPECT_EQ(flask_window(), nullptr);
}

// A drop on a flask ends in one of three ways: a fitting potion opens the window, a potion of the
// other kind gives a red status line, and anything else is handled as an ordinary move between
// slots.
TEST_F(FlaskFill, APotionDroppedOnAFlaskChoosesItOrSaysWhichPotionsFit) {
    const struct {
        int32_t flask;
        int32_t dropped;
        bool opens;
        std::vector<std::string> status;
        // True when the drop is left to the item window, which then asks the server to move the
        // item.
        bool moved;
    } cases[] = {
        {items::HP_FLASK, items::BIG_RED, true, {}, false},
        {items::MP_FLASK, items::BIG_BLUE, true, {}, false},
        {items::HP_FLASK, items::BIG_BLUE, false, {"red: HP Flask takes HP potions only."}, false},
        {items::MP_FLASK, items::BIG_RED, false, {"red: MP Flask takes MP potions only."}, false},
        // Neither a use item that restores nothing nor a flask fills a flask.
        {items::HP_FLASK, items::FOOD, false, {}, true},
        {items::HP_FLASK, items::MP_FLASK, false, {}, true},
    };
    for (const auto& c : cases) {
        host->inventory = Inventory();
        host->inventory.set_slotmax(InventoryType::USE, 96);
        add_item(InventoryType::USE, 1, c.flask);
        add_item(InventoryType::USE, 2, c.dropped, 5);
        fresh_use_tab();
        // The log lives for the whole test, so the sounds of the previous case have to go first.
        // The packets need no such step, since take_packets() empties them.
        log.drag_sounds.clear();
        drag(2, item_slot(1));
        UIFlaskFill* window = flask_window();
        ASSERT_EQ(window != nullptr, c.opens) << c.dropped;
        if (window) {
            EXPECT_EQ(window->get_flask_id(), c.flask);
            EXPECT_EQ(window->get_potion_id(), c.dropped);
            EXPECT_EQ(window->get_potion_slot(), 2);
            // The 1000 comes from the spec values that the fixture's archives give to both big
            // potions.
            EXPECT_EQ(window->get_per_potion(), 1000);
        }
        EXPECT_EQ(status_lines(), c.status) << c.dropped;
        // The ordinary move request: tab 2, from slot 2 to slot 1, and a final 1. The four bytes
        // of time are cut from both sides, so the 0 written here never matters.
        const Packets moved = {without_time(Wire(71).i32(0).i8(2).i16(2).i16(1).i16(1))};
        Packets sent;
        for (const Bytes& packet : take_packets())
            sent.push_back(without_time(packet));
        EXPECT_EQ(sent, c.moved ? moved : Packets{}) << c.dropped;
        if (!c.moved) {
            // The taken drop ends twice: once by the flask rule, once by the window.
            EXPECT_EQ(log.drag_sounds,
                      (std::vector<WidgetSound>{WidgetSound::DRAG_START, WidgetSound::DRAG_END,
                                                WidgetSound::DRAG_END}))
                << c.dropped;
        }
    }
}

// Here the drop goes to the open window and not to the flask's slot. A potion of the wrong kind
// leaves the choice as it was.
TEST_F(FlaskFill, APotionDroppedOnTheWindowIsChosenWhenItFits) {
    add_item(InventoryType::USE, 1, items::HP_FLASK);
    add_item(InventoryType::USE, 2, items::BIG_BLUE, 5);
    add_item(InventoryType::USE, 3, items::BIG_RED, 4);
    fresh_use_tab();
    flasks(0, 0, 0, 0);
    right_click(item_slot(1));
    UIFlaskFill* window = flask_window();
    ASSERT_NE(window, nullptr);
    const Point<int16_t> inside = window->get_position() + Point<int16_t>(150, 120);

    drag(2, inside);
    EXPECT_EQ(window->get_potion_id(), 0);
    EXPECT_EQ(window->get_potion_name().get_text(), "No potion chosen");

    // The same window pointer is used throughout: choosing a potion changes the open window and
    // does not make a new one. Four potions of 1000 give the +4,000 of the status.
    drag(3, inside);
    EXPECT_EQ(window->get_potion_id(), items::BIG_RED);
    EXPECT_EQ(window->get_potion_slot(), 3);
    EXPECT_EQ(window->get_potion_name().get_text(), "Big Red Tonic");
    EXPECT_EQ(window->get_status().get_text(), "Fill all uses 4: +4,000 HP.");
    EXPECT_EQ(window->button_state(UIFlaskFill::BT_FILL_ONE), Button::NORMAL);
    // Neither drop may reach the server, not even as a move of the item.
    EXPECT_TRUE(take_packets().empty());
}

// The full bar is 272 wide, so 250000 of 500000 gives 136. An amount of 1 would round down to
// nothing and is raised to 2, while 0 stays 0. An amount of 900000 is above the capacity and is
// held at 272.
TEST_F(FlaskFill, TheBarShowsTheFillAndAtLeastTwoPixelsOfAnyFill) {
    add_item(InventoryType::USE, 1, items::HP_FLASK);
    fresh_use_tab();
    const struct {
        int32_t amount;
        int16_t width;
    } cases[] = {{0, 0}, {1, 2}, {250000, 136}, {500000, 272}, {900000, 272}};
    for (const auto& c : cases) {
        flasks(500000, c.amount, 0, 0);
        UIFlaskFill* window = UI::get().emplace<UIFlaskFill>(items::HP_FLASK, 0, 0);
        EXPECT_EQ(window->bar_width(), c.width) << c.amount;
    }
}

}  // namespace
}  // namespace pq::test
