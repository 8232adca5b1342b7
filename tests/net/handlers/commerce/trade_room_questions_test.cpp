// The trade room's two questions answered after the server replaced the room
// they were asked in: the answer finds no room of its own and sends nothing.
#include "../../../support/stage_handler_fixture.h"

#include "testserver/room_wire.h"
#include "ui/windows/commerce/ui_trade.h"
#include "character/inventory/inventory.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

namespace ts = testserver;

ts::WireRoomVisitor question_visitor(uint8_t slot, const std::string& name) {
    ts::WireRoomVisitor visitor;
    visitor.slot = slot;
    visitor.name = name;
    return visitor;
}

class TradeRoomQuestions : public test::StageHandlerTest {
protected:
    // A room the partner opened, so that Trade can be asked.
    UITrade* open_room(const std::string& partner) {
        // Slot 1 holds the partner, whose name get_partner_name() later returns. A second call
        // replaces the room, so the pointer from the first must not be used any more.
        EXPECT_EQ(dispatch(ts::trade_room(1, question_visitor(0, "Rowan"), question_visitor(1, partner))), "");
        return UI::get().get_element<UITrade>();
    }

    static void click(UITrade& room, uint16_t id) {
        const Button* button = room.get_button(id);
        ASSERT_NE(button, nullptr);
        const Rectangle<int16_t> box = button->bounds(room.get_position());
        const Point<int16_t> at(static_cast<int16_t>((box.left() + box.right()) / 2),
                                static_cast<int16_t>((box.top() + box.bottom()) / 2));
        // Moves onto the middle of the button, presses, then releases; the last two make the
        // click.
        room.send_cursor(false, at);
        room.send_cursor(true, at);
        room.send_cursor(false, at);
    }

    UIYesNo* question() {
        // An empty slot gives a null pointer, which the cast passes on, and a notice of another
        // kind also becomes null. A closed question left from an earlier case counts as none.
        auto* notice = dynamic_cast<UIYesNo*>(ui.state().get(UIElement::NOTICE));
        return notice != nullptr && notice->is_active() ? notice : nullptr;
    }
};

TEST_F(TradeRoomQuestions, AYesAfterANewRoomOpenedSendsNothing) {
    using Bytes = std::vector<int8_t>;
    struct Case {
        const char* label;
        uint16_t button;
        const char* asked;
        bool new_room;
        std::vector<Bytes> sent;
    };
    // The expected bytes are the opcode 123, low byte first, and then 17 for trade or 10 for
    // cancel. The same-room cases show that a yes does send, which gives the empty lists of the
    // new-room cases their meaning.
    const Case cases[] = {
        {"trade, same room", UITrade::BT_TRADE, "Are you sure you want to trade?", false, {Bytes{123, 0, 17}}},
        {"cancel, same room", UITrade::BT_RESET, "Are you sure you want to cancel?", false, {Bytes{123, 0, 10}}},
        {"trade, new room", UITrade::BT_TRADE, "Are you sure you want to trade?", true, {}},
        {"cancel, new room", UITrade::BT_RESET, "Are you sure you want to cancel?", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UITrade* room = open_room("Maren");
        ASSERT_NE(room, nullptr);
        click(*room, c.button);
        // This pointer is kept across the new room and the update below, so the notice has to
        // outlive the room that asked it.
        UIYesNo* asked = question();
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->get_message(), c.asked);
        if (c.new_room) {
            // The variable moves to the new room before the old one is freed, so the checks at the
            // end look at Kim's room.
            room = open_room("Kim");
            ASSERT_NE(room, nullptr);
            // The next step frees the room the question was asked in.
            ui.state().update();
        }
        // Cleared right before the answer, so that packets from the click or the opening are not
        // counted.
        ui.host.packets.clear();
        asked->button_pressed(UIYesNo::BT_OK);
        EXPECT_EQ(ui.host.packets, c.sent);
        if (c.new_room) {
            // The old yes must not reach the new room: it stays open, unconfirmed and with its own
            // partner.
            EXPECT_TRUE(room->is_active());
            EXPECT_FALSE(room->is_confirmed(false));
            EXPECT_EQ(room->get_partner_name(), "Kim");
        }
    }
}

// The gold prompt keeps no room either: an amount typed after the server
// replaced the room is not offered into the new one.
TEST_F(TradeRoomQuestions, AGoldAmountAfterANewRoomOpenedSendsNothing) {
    Inventory inventory;
    // The amount typed below, 500, is within these 1000, so the gold held is no reason for the
    // offer to fail.
    inventory.set_gold(1000);
    auto& host = static_cast<test::RecordingHost&>(UI::get().host());
    host.inventory = &inventory;
    for (const bool new_room : {false, true}) {
        SCOPED_TRACE(new_room ? "new room" : "same room");
        UITrade* room = open_room("Maren");
        ASSERT_NE(room, nullptr);
        click(*room, UITrade::BT_COIN);
        auto* prompt = dynamic_cast<UIEnterNumber*>(ui.state().get(UIElement::NOTICE));
        ASSERT_NE(prompt, nullptr);
        // Opens the second room while the prompt is still up, then lets the update free the first
        // one before the amount is entered.
        if (new_room) {
            ASSERT_NE(open_room("Kim"), nullptr);
            ui.state().update();
        }
        ui.host.packets.clear();
        prompt->handle_string("500");
        // The same prompt and amount send one packet in the old room and none after the change, so
        // the room is what decides.
        EXPECT_EQ(ui.host.packets.size(), new_room ? 0u : 1u);
    }
    // The inventory is local to this test, so the host must let go of it before it is destroyed.
    host.inventory = nullptr;
}

}  // namespace
}  // namespace pq
