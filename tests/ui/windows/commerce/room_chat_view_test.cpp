// The rooms' chat view: lines take their laid-out heights, so the view that
// follows a new line holds as many of the newest lines as fit, the new one
// always whole, wrapped or not; in both rooms.
#include "shop_room_fixture.h"

#include "render/draw_params.h"
#include "ui/windows/commerce/ui_hired_merchant.h"
#include "ui/windows/commerce/ui_personal_shop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq::test {
namespace {

// The chat box, window-relative: below it lies the chat field.
constexpr Rectangle<int16_t> CHAT_BOX(229, 502, 279, 515);

struct RoomKind {
    const char* name;
    std::function<UIShopRoom&(UIFixture&)> open;
};

const RoomKind ROOMS[] = {
    {"hired merchant",
     [](UIFixture& ui) -> UIShopRoom& {
         auto* room = ui.state().put<UIHiredMerchant>();
         room->set_mode(false, false);
         return *room;
     }},
    {"personal shop",
     [](UIFixture& ui) -> UIShopRoom& {
         auto* room = ui.state().put<UIPersonalShop>();
         room->set_mode(false);
         return *room;
     }},
};

// A line that the room's 258-pixel width wraps into several rows.
const std::string LONG_LINE =
    "Maren : fresh red tonics and blue tonics, short swords, bundles of arrows, all at half the usual price today";

class RoomChatView : public ShopRoomTest {
protected:
    // The glyphs of the text drawn alone: how many there are and their colour.
    std::vector<DrawnQuad> glyphs_alone(const Text& text) {
        new_frame();
        text.draw(DrawParams(Point<int16_t>(0, 0)));
        std::vector<DrawnQuad> out;
        for (const DrawnQuad& quad : drawn())
            if (quad.name == "glyph")
                out.push_back(quad);
        return out;
    }
    // The glyphs of the newest line that the room shows in its chat box.
    size_t newest_glyphs_shown(const UIShopRoom& room) {
        const std::vector<DrawnQuad> alone = glyphs_alone(room.get_chat_lines().back());
        new_frame();
        room.draw(1.0f);
        size_t shown = 0;
        for (const DrawnQuad& quad : glyphs_in(room, CHAT_BOX))
            if (!alone.empty() && same_colour(quad.color, alone.front().color))
                ++shown;
        return shown;
    }
    static bool same_colour(const Color& a, const Color& b) {
        return a.r() == b.r() && a.g() == b.g() && a.b() == b.b();
    }
    // The pictures (not glyphs) the room draws in a frame.
    size_t pictures_drawn(const UIShopRoom& room) {
        new_frame();
        room.draw(1.0f);
        return drawn_pictures().size();
    }
};

TEST_F(RoomChatView, ANewLineIsShownWholeAndTheViewIsFull) {
    struct Case {
        int older;         // lines before the newest
        bool older_long;   // every third older line wraps
        bool newest_long;  // the newest line wraps
    };
    const Case cases[] = {
        {0, false, false}, {0, false, true},  {12, false, false}, {13, false, false}, {14, false, false},
        {16, false, false}, {16, false, true}, {20, true, false},  {20, true, true},   {59, true, true},
    };
    for (const RoomKind& kind : ROOMS) {
        const size_t without_bar = pictures_drawn(kind.open(*ui));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(c.older) + (c.older_long ? " mixed" : "") +
                         (c.newest_long ? ", newest wrapped" : ""));
            UIShopRoom& room = kind.open(*ui);
            for (int i = 0; i < c.older; ++i)
                room.add_chat(c.older_long && i % 3 == 0 ? LONG_LINE : "line " + std::to_string(i), 0);
            // The newest in a colour of its own, so its glyphs can be told apart.
            room.add_chat(c.newest_long ? LONG_LINE : "the newest line", 3);

            const size_t whole = glyphs_alone(room.get_chat_lines().back()).size();
            ASSERT_GT(whole, 0u);
            EXPECT_EQ(newest_glyphs_shown(room), whole);

            // The view holds all it can: one line up, the newest no longer fits.
            const int16_t offset = room.get_chat_offset();
            if (offset > 0) {
                wheel(room, {300, 300}, true);
                EXPECT_EQ(room.get_chat_offset(), offset - 1);
                EXPECT_EQ(newest_glyphs_shown(room), 0u);
                // The wheel brings it back and goes no further down.
                wheel(room, {300, 300}, false);
                wheel(room, {300, 300}, false);
                EXPECT_EQ(room.get_chat_offset(), offset);
            }
            // The bar shows exactly when there is something to scroll to.
            EXPECT_EQ(pictures_drawn(room) > without_bar, offset > 0);
        }
    }
}

TEST_F(RoomChatView, ALineWhileScrolledUpBringsTheNewestBack) {
    for (const RoomKind& kind : ROOMS) {
        SCOPED_TRACE(kind.name);
        UIShopRoom& room = kind.open(*ui);
        for (int i = 0; i < 30; ++i)
            room.add_chat(i % 4 == 0 ? LONG_LINE : "line " + std::to_string(i), 0);
        const int16_t bottom = room.get_chat_offset();
        for (int i = 0; i < 5; ++i)
            wheel(room, {300, 300}, true);
        EXPECT_EQ(room.get_chat_offset(), bottom - 5);
        room.add_chat("a wrapped reply: " + LONG_LINE, 3);
        EXPECT_GT(room.get_chat_offset(), bottom);
        EXPECT_EQ(newest_glyphs_shown(room), glyphs_alone(room.get_chat_lines().back()).size());
    }
}

}  // namespace
}  // namespace pq::test
