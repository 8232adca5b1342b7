// The demo's art under the text fields of the trade room, the quest log, the
// avatar megaphone, the guild board and the chat bar, against the real
// windows drawn from the generated archives in a program window at UI scale
// 1.25, as the player met them: a click on any corner or the middle of a
// drawn field box focuses that box's field and the typed text lies inside
// the box; what the windows write (the trade's chat and gold, the shop's
// gold, the quest log's fourth tab and countdown) stands on art made for it
// and can be read, and no button stands in a box.

#include "../../support/demo_field_art.h"
#include "../../support/demo_window_fixture.h"

#include "character/inventory/inventory.h"
#include "character/look/char_look.h"
#include "net/handlers/login/look_entry.h"
#include "render/text.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/chat/ui_avatar_megaphone.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/commerce/ui_shop.h"
#include "ui/windows/commerce/ui_trade.h"
#include "ui/windows/guild/ui_guild_bbs.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program's files compile in batches.
namespace pq::window_fields_test {
namespace {

using P = Point<int16_t>;
using Box = Rectangle<int16_t>;

// A contrast that text needs to be read.
constexpr double READABLE = 4.5;

P middle(const Box& box) {
    return P(static_cast<int16_t>((box.left() + box.right()) / 2),
             static_cast<int16_t>((box.top() + box.bottom()) / 2));
}

Box grown(const Box& box, int by) {
    return Box(static_cast<int16_t>(box.left() - by), static_cast<int16_t>(box.right() + by),
               static_cast<int16_t>(box.top() - by), static_cast<int16_t>(box.bottom() + by));
}

bool inside(const Box& inner, const Box& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

bool meet(const Box& a, const Box& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The four corners one pixel in and the middle: where the player clicks a box.
std::vector<P> click_points(const Box& box) {
    return {P(static_cast<int16_t>(box.left() + 1), static_cast<int16_t>(box.top() + 1)),
            P(static_cast<int16_t>(box.right() - 1), static_cast<int16_t>(box.top() + 1)),
            P(static_cast<int16_t>(box.left() + 1), static_cast<int16_t>(box.bottom() - 1)),
            P(static_cast<int16_t>(box.right() - 1), static_cast<int16_t>(box.bottom() - 1)), middle(box)};
}

test::ScreenColour colour_of(Text::Color colour) {
    const Text::Rgb& rgb = Text::rgb(colour);
    return {static_cast<int>(std::lround(rgb.r * 255)), static_cast<int>(std::lround(rgb.g * 255)),
            static_cast<int>(std::lround(rgb.b * 255))};
}

Box window_box(const UIElement& window) {
    const P at = window.get_position();
    const P size = window.get_dimension();
    return Box(at.x(), static_cast<int16_t>(at.x() + size.x() - 1), at.y(),
               static_cast<int16_t>(at.y() + size.y() - 1));
}

class DemoWindowFields : public test::DemoWindowTest {
protected:
    DemoWindowFields() {
        window_width = 1600;
        window_height = 900;
    }

    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        host().own_name = "Rowan";
        enter_game();
    }

    // A frame without the pointer over anything.
    test::UiShot still_frame() {
        UI::get().send_cursor(P(-100, -100));
        return capture();
    }

    // Where a text that a window writes shows: the frames before and after
    // the change differ there; the box of the art round it is the region of
    // the "before" frame around its middle. Faults go to the test.
    struct Written {
        std::optional<Box> text;
        std::optional<Box> box;
    };
    Written written(const std::function<void()>& change, const Box& area) {
        const test::UiShot before = still_frame();
        change();
        step();
        const test::UiShot after = still_frame();
        Written out;
        out.text = test::changed_area(before, after, area);
        if (out.text)
            out.box = test::flood_box(before, middle(*out.text), grown(area, 8));
        return out;
    }
    // The written text lies on a box of the art of its own, at most
    // max_height tall (not the window's ground); the message names the text.
    static void expect_on_its_box(const Written& w, const std::string& what, int max_height = 32) {
        ASSERT_TRUE(w.text.has_value()) << what << " shows nothing";
        ASSERT_TRUE(w.box.has_value()) << what << " at " << test::describe(*w.text)
                                       << " stands on no box of the art";
        EXPECT_LE(w.box->height() + 1, max_height)
            << what << " at " << test::describe(*w.text) << " stands on no box of its own but on "
            << test::describe(*w.box);
        EXPECT_TRUE(inside(*w.text, *w.box))
            << what << " at " << test::describe(*w.text) << " runs out of its box " << test::describe(*w.box);
    }
};

// The trade room draws its chat entry itself, from x 281 and y 273 of the
// window (its field's bounds are elsewhere, and every click in the room
// gives the entry the keys); its chat lines from (280, 5), up to 200 pixels
// wide; both gold figures at y 257.
TEST_F(DemoWindowFields, TradeRoom) {
    UITrade* trade = UI::get().emplace<UITrade>();
    ASSERT_NE(trade, nullptr);
    trade->set_partner(1, "Maren", LookEntry{});
    step();
    const Box room = window_box(*trade);

    // The typed chat (20 bytes: past the place where the window starts to
    // move it left): on a dark box of its own, clear of every button, and a
    // click anywhere on that box lets the player go on typing into it.
    Written chat = written([] { test::ui_type("Wgjpqy gjpqy Wgjpqy!"); }, room);
    ASSERT_NO_FATAL_FAILURE(expect_on_its_box(chat, "the typed chat"));
    const Box entry = *chat.box;
    EXPECT_TRUE(inside(entry, room)) << test::describe(entry);
    for (uint16_t id : {UITrade::BT_TRADE, UITrade::BT_RESET, UITrade::BT_ENTER, UITrade::BT_CLAME, UITrade::BT_COIN}) {
        const Button* button = trade->get_button(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(meet(button->bounds(trade->get_position()), entry))
            << "button " << id << " at " << test::describe(button->bounds(trade->get_position()))
            << " stands in the chat box " << test::describe(entry);
    }
    const test::UiShot shot = still_frame();
    EXPECT_GE(test::contrast_ratio(shot.at(entry.left() + 1, entry.top() + 1), colour_of(Text::SKY_BLUE)), READABLE);
    for (const P at : click_points(entry)) {
        UI::get().remove_textfield();
        test::ui_click(at);
        EXPECT_EQ(UI::get().get_focused_textfield(), &trade->get_chat_field())
            << "a click at " << at.x() << ", " << at.y() << " of the chat box";
    }

    // The partner's long line and the player's own wrap inside the chat
    // column, under the title band and inside the window.
    Written lines = written(
        [&] {
            trade->add_chat("Maren : Would you take three fox pelts for the tonics, jolly quick?");
            trade->add_chat("Rowan : Gladly");
        },
        grown(room, 40));
    ASSERT_NO_FATAL_FAILURE(expect_on_its_box(lines, "the chat lines", trade->get_dimension().y()));
    EXPECT_TRUE(inside(*lines.box, room)) << test::describe(*lines.box);

    // Both gold figures on their boxes.
    Written own_gold = written([&] { trade->set_gold(false, 1234567); }, room);
    ASSERT_NO_FATAL_FAILURE(expect_on_its_box(own_gold, "the player's gold"));
    Written partner_gold = written([&] { trade->set_gold(true, 1234567); }, room);
    ASSERT_NO_FATAL_FAILURE(expect_on_its_box(partner_gold, "the partner's gold"));

    // Both green "Confirmed" marks (written at (14, 277) and (148, 277)),
    // each on ground it can be read on.
    const auto mark_area = [&](int16_t x) {
        const P at = trade->get_position();
        return Box(static_cast<int16_t>(at.x() + x - 6), static_cast<int16_t>(at.x() + x + 66),
                   static_cast<int16_t>(at.y() + 272), static_cast<int16_t>(at.y() + 300));
    };
    Written partner_mark = written([&] { trade->set_partner_confirmed(); }, mark_area(14));
    ASSERT_NO_FATAL_FAILURE(expect_on_its_box(partner_mark, "the partner's Confirmed"));
    Written own_mark = written(
        [&] {
            trade->confirm();
            UI::get().remove(UIElement::NOTICE);
        },
        mark_area(148));
    ASSERT_NO_FATAL_FAILURE(expect_on_its_box(own_mark, "the player's Confirmed"));
    const test::UiShot marks = still_frame();
    for (const Box& mark : {*partner_mark.box, *own_mark.box})
        EXPECT_GE(test::contrast_ratio(marks.at(mark.left() + 1, mark.top() + 1), colour_of(Text::GREEN)), READABLE)
            << test::describe(mark);
}

// The shop writes the player's gold right-aligned at (490, 42).
TEST_F(DemoWindowFields, ShopGold) {
    CharLook look;
    Inventory inventory;
    inventory.set_gold(1);
    UIShop* shop = UI::get().emplace<UIShop>(look, inventory);
    ASSERT_NE(shop, nullptr);
    shop->reset(1002001);
    step();
    Written gold = written([&] { inventory.set_gold(12500); }, window_box(*shop));
    ASSERT_NO_FATAL_FAILURE(expect_on_its_box(gold, "the shop's 12,500"));
}

// The search field takes its bounds from the search box's picture and
// clicks above y 75 of the window; the fourth tab ("Not Available") and the
// map's countdown are drawn by the window over the art.
TEST_F(DemoWindowFields, QuestLog) {
    UIQuestLog* log = UI::get().emplace<UIQuestLog>(host().quests);
    ASSERT_NE(log, nullptr);
    step();
    EXPECT_EQ(test::ui_field_faults({{"search", &log->get_search_field()}}), "");

    // The fourth tab's label, centred 3 pixels below the tab's top, inside
    // one box of one shade that it can be read on.
    const Button* fourth = log->get_button(UIQuestLog::BT_TAB_NOT_AVAILABLE);
    ASSERT_NE(fourth, nullptr);
    const Box tab = fourth->bounds(log->get_position());
    const test::UiShot shot = still_frame();
    const P tab_corner(static_cast<int16_t>(tab.left() + 2), static_cast<int16_t>(tab.top() + 2));
    const std::optional<Box> tab_box = test::flood_box(shot, tab_corner, grown(tab, 10));
    ASSERT_TRUE(tab_box.has_value());
    const int16_t centre = static_cast<int16_t>(tab.left() + tab.width() / 2);
    const Box label(static_cast<int16_t>(centre - 36), static_cast<int16_t>(centre + 36),
                    static_cast<int16_t>(tab.top() + 12), static_cast<int16_t>(tab.top() + 21));
    EXPECT_TRUE(inside(label, *tab_box)) << "the label " << test::describe(label) << ", the tab's box "
                                         << test::describe(*tab_box);
    EXPECT_GE(test::contrast_ratio(shot.at(tab.left() + 2, tab.top() + 2), colour_of(Text::MEDIUM_GREY)), READABLE);

    // The countdown's clock and time stand clear of the tab, the time on a
    // plate that it can be read on.
    Written countdown = written([&] { host().countdown = 600; }, window_box(*log));
    ASSERT_TRUE(countdown.text.has_value());
    EXPECT_FALSE(meet(*countdown.text, tab)) << "the countdown " << test::describe(*countdown.text)
                                             << " stands on the fourth tab " << test::describe(tab);
    host().countdown.reset();
    step();
    const test::UiShot without = still_frame();
    const Box time = *countdown.text;
    const P beside_time(static_cast<int16_t>(time.right() - 3), middle(time).y());
    const std::optional<Box> plate = test::flood_box(without, beside_time, grown(time, 12));
    ASSERT_TRUE(plate.has_value()) << "no plate under the countdown " << test::describe(time);
    EXPECT_GE(test::contrast_ratio(without.at(plate->left() + 2, middle(*plate).y()), colour_of(Text::ORANGE)),
              READABLE);
}

// Four lines from (14, 70 + 22 i) to (182, 88 + 22 i).
TEST_F(DemoWindowFields, AvatarMegaphone) {
    UIAvatarMegaphone* composer = UI::get().emplace<UIAvatarMegaphone>();
    ASSERT_NE(composer, nullptr);
    composer->set_item(1, 5390002);
    step();
    std::vector<test::FieldUnderTest> fields;
    for (size_t i = 0; i < UIAvatarMegaphone::LINE_COUNT; ++i)
        fields.push_back({"line " + std::to_string(i + 1), &composer->line_field(i)});
    EXPECT_EQ(test::ui_field_faults(fields), "");
}

// The write panel's subject and content, the reply under an open post;
// a click on the map takes the keys from the reply.
TEST_F(DemoWindowFields, GuildBoard) {
    UIGuildBBS* board = UI::get().emplace<UIGuildBBS>();
    ASSERT_NE(board, nullptr);
    board->show_post(2, "Maren", "Pelts for the bank", "Bring your fox pelts to Maren.", 0);
    step();
    EXPECT_EQ(test::ui_field_faults({{"reply", &board->get_reply_field()}}), "");

    test::ui_click(middle(board->get_reply_field().get_bounds()));
    ASSERT_EQ(UI::get().get_focused_textfield(), &board->get_reply_field());
    const Box area = window_box(*board);
    test::ui_click(P(static_cast<int16_t>(area.right() + 20), static_cast<int16_t>(area.top() + 40)));
    test::ui_type("x");
    EXPECT_EQ(board->get_reply_field().get_text(), "") << "the reply kept the keys after a click on the map";
    EXPECT_NE(board->get_reply_field().get_state(), Textfield::FOCUSED);

    board->button_pressed(UIGuildBBS::BT_WRITE);
    step();
    EXPECT_EQ(test::ui_field_faults({{"subject", &board->get_title_field()}, {"content", &board->get_body_field()}}), "");

    // Each box of the write panel has its name written left of it.
    const test::UiShot shot = still_frame();
    for (const Textfield* field : {&board->get_title_field(), &board->get_body_field()}) {
        const Box bounds = field->get_bounds();
        const test::ScreenColour panel = shot.at(bounds.left() - 46, bounds.top() - 3);
        int inked = 0;
        for (int y = bounds.top() + 2; y <= bounds.top() + 14; ++y)
            for (int x = bounds.left() - 47; x <= bounds.left() - 4; ++x)
                inked += test::contrast_ratio(shot.at(x, y), panel) >= READABLE ? 1 : 0;
        EXPECT_GE(inked, 20) << "no name left of the box at " << test::describe(bounds);
    }
}

// The chat bar at the bottom left with the status bar and the other start
// windows of the game: a click on the drawn input box of the closed bar
// starts typing; typing, a click on the bar beside the input keeps it.
TEST_F(DemoWindowFields, ChatBar) {
    UI::get().change_state(0);
    host().game_state = [] { return std::make_unique<UIStateGame>(); };
    UI::get().change_state(1);
    step();
    UIChatBar* bar = UI::get().get_element<UIChatBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->is_open());

    // The input box of the closed bar: where the open bar writes typed text.
    bar->start_typing();
    step();
    EXPECT_EQ(test::ui_field_faults({{"chat", &bar->get_input()}}), "");
    bar->start_typing();
    // The bar draws up and to the left of its position P.
    const P p = bar->get_position();
    const Box bottom_left(0, static_cast<int16_t>(p.x() - 1), static_cast<int16_t>(p.y() - 80),
                          static_cast<int16_t>(p.y() - 1));
    Written typed = written([] { test::ui_type("Wgjpqy"); }, bottom_left);
    ASSERT_NO_FATAL_FAILURE(expect_on_its_box(typed, "the typed chat"));
    const Box input_box = *typed.box;
    // No button of the bar, open or closed, stands on the box.
    for (const bool open : {true, false}) {
        bar->set_open(open);
        step();
        int covered = 0;
        for (int16_t y = input_box.top(); y <= input_box.bottom(); ++y)
            for (int16_t x = input_box.left(); x <= input_box.right(); ++x)
                covered += bar->has_button_at(P(x, y)) ? 1 : 0;
        EXPECT_EQ(covered, 0) << "buttons on the input box " << test::describe(input_box)
                              << (open ? ", open" : ", closed");
    }

    for (const P at : click_points(input_box)) {
        bar->set_open(false);
        step();
        test::ui_click(at);
        EXPECT_TRUE(bar->is_input_active()) << "a click at " << at.x() << ", " << at.y() << " of the closed box";
        EXPECT_EQ(UI::get().get_focused_textfield(), &bar->get_input()) << at.x() << ", " << at.y();
    }

    // Typing, a click on the log and one on the input box's lowest row, under
    // the field's own bounds: the next letter still goes into the line.
    for (const P at : {P(250, static_cast<int16_t>(bar->log_top() + 20)),
                       P(250, static_cast<int16_t>(p.y() - 38))}) {
        bar->set_open(true);
        bar->start_typing();
        step();
        const std::string before = bar->get_input().get_text();
        test::ui_click(at);
        step();
        test::ui_type("x");
        EXPECT_EQ(bar->get_input().get_text(), before + "x")
            << "typing lost after a click at " << at.x() << ", " << at.y();
    }
}

}  // namespace
}  // namespace pq::window_fields_test
