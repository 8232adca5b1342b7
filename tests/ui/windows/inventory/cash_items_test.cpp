// What a double-click on an item of the cash tab opens or sends.
#include "inventory_window_fixture.h"

#include "net/handlers/world/entrusted_shop_check_handler.h"
#include "ui/windows/cash/ui_appearance.h"
#include "ui/windows/cash/ui_item_megaphone.h"
#include "ui/windows/cash/ui_megaphone.h"
#include "ui/windows/chat/ui_avatar_megaphone.h"
#include "ui/windows/commerce/ui_owl.h"
#include "ui/windows/notice/ui_enter_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq::test {
namespace {

// Wire with a string: a 16-bit length and the bytes.
Wire& str(Wire& wire, const std::string& text) {
    // Writes no terminator: "Rex" becomes the length 3 and three bytes. The same wire is returned
    // so that calls can be chained.
    wire.i16(static_cast<int32_t>(text.size()));
    for (char c : text)
        wire.i8(c);
    return wire;
}

// Each check starts from fresh_game_with(), which double-clicks the item itself; the test then
// looks at the dialog, the prompt, the packets and the logged actions that resulted.
class CashItems : public InventoryWindowTest {
public:
    void SetUp() override {
        InventoryWindowTest::SetUp();
        // This variable lives outside the fixture, so it is cleared before and after each test.
        // fresh_game_with() leaves it alone, so within the table the second permit case proves a
        // new write only because its id differs from the first.
        pending_permit_item = 0;
    }
    void TearDown() override {
        pending_permit_item = 0;
        InventoryWindowTest::TearDown();
    }

    // A fresh game with the one cash item in slot 3, shown in the cash tab.
    void fresh_game_with(int32_t id) {
        // The old state is left before its inventory is replaced, and the item is in place before
        // the game is entered. The cash tab has to be showing before the double-click, which goes
        // to a position on the screen.
        UI::get().change_state(0);
        host->inventory = Inventory();
        host->inventory.set_slotmax(InventoryType::CASH, 96);
        log = InventoryLog();
        add_item(InventoryType::CASH, 3, id, 1);
        enter_game();
        items_window().change_tab(InventoryType::CASH);
        double_click(item_slot(3));
    }
    // The open text prompt; null when none is active.
    UIEnterText* prompt() {
        // The cast gives null both for a missing window and for another class under NOTICE, so
        // either reads as no prompt.
        auto* window = dynamic_cast<UIEnterText*>(state().get(UIElement::NOTICE));
        return window && window->is_active() ? window : nullptr;
    }
    // Answers the open prompt with a text, as OK does.
    void answer(const std::string& text) {
        // A failed assertion leaves only this helper; the calling case runs on.
        UIEnterText* open = prompt();
        ASSERT_NE(open, nullptr);
        open->get_field().change_text(text);
        open->button_pressed(UIEntryNotice::BT_OK);
    }
    // Looks the window up by Dialog::TYPE and treats one that exists but is inactive as absent.
    template <typename Dialog>
    Dialog* active() {
        auto* window = dynamic_cast<Dialog*>(state().get(Dialog::TYPE));
        return window && window->is_active() ? window : nullptr;
    }
    // The requests, the use request without its time.
    std::vector<std::vector<uint8_t>> sent() {
        // Takes the packets out of the queue, so a second call returns just what was sent since.
        // The size is tested before the first two bytes are read, and packets other than 72 are
        // kept whole.
        std::vector<std::vector<uint8_t>> out;
        for (const std::vector<uint8_t>& packet : take_packets())
            out.push_back(packet.size() >= 2 && packet[0] == 72 && packet[1] == 0 ? without_time(packet) : packet);
        return out;
    }
};

// One row of the table. Trailing members left out of a row are empty, which means that no packet,
// no action or no open prompt is expected.
struct CashCase {
    int32_t id;
    // Runs after the double-click (answers a prompt, looks at a window).
    std::function<void(CashItems&)> then;
    std::vector<std::vector<uint8_t>> packets;
    std::vector<std::string> actions;
    std::string prompt;  // the prompt left open, if any
};

Wire shop(const std::string& name, int32_t id) {
    Wire wire(123);
    wire.i8(0).i8(4);
    str(wire, name).i8(0).i8(0).i8(0).i32(id);
    return wire;
}

// The result is a value, so the reference that str() returns is copied before the local wire ends.
Wire pet_name(const std::string& name, int32_t id) {
    Wire wire(79);
    wire.i16(3).i32(id);
    return str(wire, name);
}

// Builds a check for the table; id is captured by value because the check runs after this function
// has returned.
template <typename Dialog>
std::function<void(CashItems&)> opens(int32_t id) {
    return [id](CashItems& t) {
        Dialog* dialog = t.active<Dialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->get_item_slot(), 3);
        EXPECT_EQ(dialog->get_item_id(), id);
    };
}

// Stricter than active() for the two megaphone windows: they must not exist at all, even inactive.
std::function<void(CashItems&)> opens_no_dialog() {
    return [](CashItems& t) {
        EXPECT_EQ(t.state().get(UIElement::MEGAPHONE), nullptr);
        EXPECT_EQ(t.state().get(UIElement::ITEMMEGAPHONE), nullptr);
        EXPECT_EQ(t.prompt(), nullptr);
    };
}

TEST_F(CashItems, EachKindOfCashItemDoesItsOwnThing) {
    const CashCase cases[] = {
        {5150001,
         [](CashItems& t) {
             UIAppearance* first = t.active<UIAppearance>();
             ASSERT_NE(first, nullptr);
             // Changes the choice before closing, so that the 0 read after the second double-click
             // shows that the window starts afresh.
             first->step(UIAppearance::HAIR_COLOR, 1);
             first->deactivate();
             t.double_click(t.item_slot(3));
             UIAppearance* second = t.active<UIAppearance>();
             ASSERT_NE(second, nullptr);
             EXPECT_EQ(second->get_hair_color(), 0);
         },
         {}},
        {5030000, [](CashItems&) { EXPECT_EQ(pending_permit_item, 5030000); }, {Wire(63)}},
        {5039999, [](CashItems&) { EXPECT_EQ(pending_permit_item, 5039999); }, {Wire(63)}},
        {5140000, [](CashItems& t) { t.answer("Shop"); }, {shop("Shop", 5140000)}},
        {5140000, [](CashItems& t) { t.answer(""); }, {}, {}, "Shop name:"},
        {5140000,
         [](CashItems& t) {
             // One character more than the field takes: 31 are inserted and 30 stay. Cancel then
             // closes the prompt without a packet.
             t.prompt()->get_field().insert_text(std::string(31, 'a'));
             EXPECT_EQ(t.prompt()->get_field().get_text().size(), 30u);
             t.prompt()->button_pressed(UIEntryNotice::BT_CANCEL);
         },
         {}},
        {5000000, nullptr, {Wire(98).i32(0).i16(3).i8(0)}},
        {5170000,
         [](CashItems& t) {
             // Here the limit is 12. answer() replaces the text instead of adding to it, so the
             // packet holds just "Rex".
             t.prompt()->get_field().insert_text(std::string(13, 'a'));
             EXPECT_EQ(t.prompt()->get_field().get_text().size(), 12u);
             t.answer("Rex");
         },
         {pet_name("Rex", 5170000)}},
        {5170000, [](CashItems& t) { t.answer(""); }, {}, {}, "New pet name:"},
        {5071000, opens<UIMegaphone>(5071000), {}},
        {5072000, opens<UIMegaphone>(5072000), {}},
        {5077000, opens<UIMegaphone>(5077000), {}},
        {5076000, opens<UIItemMegaphone>(5076000), {}},
        {5073000, opens_no_dialog(), {}},
        {5079999, opens_no_dialog(), {}},
        {5230000,
         [](CashItems& t) {
             auto* owl = t.active<UIOwl>();
             ASSERT_NE(owl, nullptr);
             // Compares addresses: the owl's own field must have the focus as soon as the window
             // opens.
             EXPECT_EQ(UI::get().get_focused_textfield(), &owl->get_field());
         },
         {Wire(66)}},
        {5390000,
         [](CashItems& t) {
             // The composer opens for this megaphone: what it sends names
             // the item's slot and id.
             auto* composer = t.active<UIAvatarMegaphone>();
             ASSERT_NE(composer, nullptr);
             composer->line_field(0).change_text("hi");
             composer->send_megaphone();
             // Empties the queue, which is why this row expects no packets afterwards.
             const auto packets = t.sent();
             ASSERT_EQ(packets.size(), 1u);
             // Must be an assertion that stops, as the slice below would run past the end of a
             // shorter packet.
             ASSERT_GE(packets[0].size(), 8u);
             // Low bytes come first: 79, then slot 3, then 0x00523EB0, which is 5390000, the
             // item's id.
             EXPECT_EQ(std::vector<uint8_t>(packets[0].begin(), packets[0].begin() + 8),
                       (std::vector<uint8_t>{79, 0, 3, 0, 0xB0, 0x3E, 0x52, 0}));
         },
         {}},
        {items::TICKET, nullptr, {Wire(72).i16(3).i32(items::TICKET)}, {"item sound 5210000"}},
    };
    // A new game for each row keeps windows of one row out of the next. The trace shows only the
    // id, and 5140000 and 5170000 have several rows, so a failure there must be told apart by its
    // values.
    for (const CashCase& c : cases) {
        SCOPED_TRACE(c.id);
        fresh_game_with(c.id);
        if (c.then)
            c.then(*this);
        // Read after the row's own step, so it covers packets from the double-click and from the
        // answer alike.
        EXPECT_EQ(sent(), c.packets);
        EXPECT_EQ(log.actions, c.actions);
        UIEnterText* open = prompt();
        EXPECT_EQ(open ? open->get_message() : "", c.prompt);
    }
}

TEST_F(CashItems, AMegaphoneOfTheSameKindReplacesTheOpenOne) {
    fresh_game_with(5071000);
    UIMegaphone* first = active<UIMegaphone>();
    ASSERT_NE(first, nullptr);
    first->get_line(0).change_text("draft");
    // From here on first may point to a window that is gone, so only second is used. The empty
    // line, not a differing address, shows the replacement.
    double_click(item_slot(3));
    UIMegaphone* second = active<UIMegaphone>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get_line(0).get_text(), "");
}

}  // namespace
}  // namespace pq::test
