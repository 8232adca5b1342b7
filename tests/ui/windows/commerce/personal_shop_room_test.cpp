// The personal shop's room: where it differs from the hired merchant's (the
// owner's figure, its buttons and modes, the summary line, no chat echo and
// its own take-back request).
#include "shop_room_fixture.h"

#include "ui/windows/commerce/ui_personal_shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace pq::test {
namespace {

using PersonalShopRoom = ShopRoomTest;
using ShopPackets = std::vector<std::vector<uint8_t>>;

// Puts a new room into the UI state and sets its mode at once, since a room without a mode shows
// another set of buttons.
UIPersonalShop& open_personal_shop(UIFixture& ui, bool owner) {
    auto* room = ui.state().put<UIPersonalShop>();
    room->set_mode(owner);
    return *room;
}

// The body drawn in a frame: the 20 x 30 quad (mirrored or not), not a glyph.
std::vector<DrawnQuad> bodies_in(const std::vector<DrawnQuad>& quads) {
    std::vector<DrawnQuad> out;
    // A mirrored quad runs from right to left and has a negative width, so the size is compared
    // without its sign.
    for (const DrawnQuad& quad : quads)
        if (quad.name != "glyph" && std::abs(quad.width()) == 20 && quad.height() == 30)
            out.push_back(quad);
    return out;
}

TEST_F(PersonalShopRoom, TheOwnerStandsInTheRoomOnceSeated) {
    // The room is seen as a visitor, so the figure is the shop owner's and not the player's own.
    UIPersonalShop& room = open_personal_shop(*ui, false);
    new_frame();
    room.draw(1.0f);
    // Seat 0 is still empty, so neither a figure nor a name may be drawn.
    EXPECT_TRUE(bodies_in(drawn()).empty());
    EXPECT_TRUE(glyphs_in(room, Rectangle<int16_t>(0, 100, 125, 150)).empty());

    room.set_visitor(0, LookEntry{}, "Bo");
    new_frame();
    room.draw(1.0f);
    const std::vector<DrawnQuad> bodies = bodies_in(drawn());
    ASSERT_EQ(bodies.size(), 1u);
    // The body's origin (10, 30), in the middle of its bottom edge, on the figure's place.
    const Point<int16_t> at = room.get_position();
    // Left and right change places when the figure is mirrored, so the smaller one is taken as the
    // left edge. With the origin at 52, 127 in the room, the 20 x 30 body spans x 42 to 62 and
    // starts at y 97.
    EXPECT_EQ(std::min(bodies[0].left, bodies[0].right), at.x() + 52 - 10);
    EXPECT_EQ(std::max(bodies[0].left, bodies[0].right), at.x() + 52 + 10);
    EXPECT_EQ(bodies[0].top, at.y() + 127 - 30);
    const std::vector<DrawnQuad> name = glyphs_in(room, Rectangle<int16_t>(0, 100, 125, 150));
    // One quad for each letter of "Bo".
    ASSERT_EQ(name.size(), 2u);
    EXPECT_LT(name[0].left, room.get_position().x() + 49);
    EXPECT_GT(name[1].right, room.get_position().x() + 49) << "centred on x 49";
    EXPECT_FLOAT_EQ(name[0].color.r(), 0.0f) << "in black";
}

// Each click is followed by take_packets(), which also empties the record, so every check sees the
// request of its own button alone.
TEST_F(PersonalShopRoom, StartKeepsTheRoomCloseAndExitLeaveIt) {
    UIPersonalShop& owner = open_personal_shop(*ui, true);
    click_button(owner, UIPersonalShop::BT_START);
    EXPECT_EQ(take_packets(), ShopPackets{room_request({11, 1})});
    // Opening the shop is the one request here after which the owner must still see the room.
    EXPECT_TRUE(owner.is_active());
    click_button(owner, UIPersonalShop::BT_BLACKLIST);
    EXPECT_EQ(take_packets(), ShopPackets{room_request({15})});
    click_button(owner, UIPersonalShop::BT_CLOSE);
    EXPECT_EQ(take_packets(), ShopPackets{room_request({10})});
    EXPECT_FALSE(owner.is_active());

    UIPersonalShop& visitor = open_personal_shop(*ui, false);
    click_button(visitor, UIPersonalShop::BT_COIN);
    EXPECT_EQ(take_packets(), ShopPackets{room_request({28})});
    // The visitor leaves by another button than the owner, but with the same request 10.
    click_button(visitor, UIPersonalShop::BT_EXIT);
    EXPECT_EQ(take_packets(), ShopPackets{room_request({10})});
    EXPECT_FALSE(visitor.is_active());

    UIPersonalShop& leaving = open_personal_shop(*ui, true);
    // Escape is a real leave as well: it sends the request and closes the room, and does not
    // merely hide it.
    escape(leaving);
    EXPECT_EQ(take_packets(), ShopPackets{room_request({10})});
    EXPECT_FALSE(leaving.is_active());
}

TEST_F(PersonalShopRoom, TheSummaryAndTheHintGoToTheChatBar) {
    UIPersonalShop& visitor = open_personal_shop(*ui, false);
    visitor.set_owner_name("Bo");
    visitor.set_item(0, shop_room_items::TONIC, 2, 10);
    visitor.set_item(1, shop_room_items::TONIC, 0, 10);
    // The sold-out row has nothing left but keeps its place, so the summary still counts three
    // items.
    visitor.mark_sold_out(1);
    visitor.set_item(2, shop_room_items::SWORD, 1, 900);
    click_button(visitor, UIPersonalShop::BT_INFO);
    EXPECT_EQ(chat_bar_lines(), std::vector<std::string>{"Bo's Shop - 3 item(s)"});
    // The summary is made from what the room already knows; the server is not asked.
    EXPECT_TRUE(take_packets().empty());

    UIPersonalShop& owner = open_personal_shop(*ui, true);
    click_button(owner, UIPersonalShop::BT_ITEM);
    // Only the last line is compared, because the visitor's summary from above is still in the
    // chat bar.
    EXPECT_EQ(chat_bar_lines().back(), "Use the inventory to add items.");

    // Without a chat bar both show nothing.
    ui->state().remove(UIElement::CHATBAR);
    // The press must get by without the window it writes to, and must not turn into a request
    // instead.
    click_button(owner, UIPersonalShop::BT_ITEM);
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(PersonalShopRoom, NoLineShowsBeforeTheServerSendsIt) {
    // The player has the owner's name here, so a line shown early would be the player's own.
    static_cast<RecordingHost&>(UI::get().host()).own_name = "Bo";
    UIPersonalShop& owner = open_personal_shop(*ui, true);
    owner.send_chat("fresh tonics");
    // The line goes to the server once, and the room's chat stays empty until it comes back from
    // there.
    EXPECT_EQ(take_packets().size(), 1u);
    EXPECT_TRUE(owner.get_chat_lines().empty());
}

TEST_F(PersonalShopRoom, TheOwnerTakesARowBackAVisitorCannot) {
    UIPersonalShop& owner = open_personal_shop(*ui, true);
    // Both rows hold the same item in the same amount, so only the row number in the request can
    // tell which one is meant.
    owner.set_item(0, shop_room_items::TONIC, 2, 10);
    owner.set_item(1, shop_room_items::TONIC, 2, 10);
    double_click(owner, row_point(1));
    // Request 27, then row 1 as two bytes with the low one first.
    std::vector<uint8_t> fields = {27, 1, 0};
    EXPECT_EQ(take_packets(), ShopPackets{room_request(fields)});

    UIPersonalShop& visitor = open_personal_shop(*ui, false);
    visitor.set_item(0, shop_room_items::TONIC, 2, 10);
    // The same double-click on a filled row, so the mode alone makes the difference.
    double_click(visitor, row_point(0));
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(PersonalShopRoom, TheTitleIsWhite) {
    UIPersonalShop& room = open_personal_shop(*ui, false);
    // A name with a colon in it must come through whole: the title only adds "'s Shop" behind it,
    // and get_owner_name() gives it back unchanged.
    room.set_owner_name("Bo : Stall");
    EXPECT_EQ(room.get_title().get_text(), "Bo : Stall's Shop");
    EXPECT_EQ(room.get_title().get_color(), Text::WHITE);
    EXPECT_EQ(room.get_owner_name(), "Bo : Stall");
}

TEST_F(PersonalShopRoom, EachModeShowsItsButtons) {
    using B = UIPersonalShop;
    // With set false the room keeps the state it was built in and the owner flag is not used.
    struct Case {
        const char* mode;
        bool set;
        bool owner;
        bool close, buy, start, exit, item, info, blacklist;
    };
    // The flags follow the order of the fields: close, buy, start, exit, item, info, blacklist. A
    // room that was just built shows buttons of both sides, such as Close and Exit, and set_mode()
    // then narrows them to one side.
    const Case cases[] = {
        {"built", false, false, true, false, false, true, true, true, false},
        {"visitor", true, false, false, true, false, true, false, true, false},
        {"owner", true, true, true, false, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new room for each case, so the buttons do not depend on the mode set before.
        auto* room = ui->state().put<UIPersonalShop>();
        if (c.set)
            room->set_mode(c.owner);
        EXPECT_EQ(room->get_button(B::BT_CLOSE)->is_active(), c.close);
        EXPECT_EQ(room->get_button(B::BT_BUY)->is_active(), c.buy);
        EXPECT_EQ(room->get_button(B::BT_START)->is_active(), c.start);
        EXPECT_EQ(room->get_button(B::BT_EXIT)->is_active(), c.exit);
        EXPECT_EQ(room->get_button(B::BT_ITEM)->is_active(), c.item);
        EXPECT_EQ(room->get_button(B::BT_INFO)->is_active(), c.info);
        EXPECT_EQ(room->get_button(B::BT_BLACKLIST)->is_active(), c.blacklist);
        // These three do not depend on the mode: Ban is off, Enter and Coin are on in all the
        // cases.
        EXPECT_FALSE(room->get_button(B::BT_BAN)->is_active());
        EXPECT_TRUE(room->get_button(B::BT_ENTER)->is_active());
        EXPECT_TRUE(room->get_button(B::BT_COIN)->is_active());
    }
}

}  // namespace
}  // namespace pq::test
