// The quest log window on the recording backend: how it opens, its size,
// tabs, keys, wheel, rows and the drag of a started quest.
#include "quest_log_fixture.h"

#include "character/social/quest_log.h"
#include "ui/widgets/key_mapping.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// The window's art: a 280 x 400 list background, three tabs, the filter,
// search and legend buttons, the search box and the row icons.
class QuestLogWindow : public test::QuestLogTest {
protected:
    // A button whose four states sit at (x, y) of the window.
    void put_button(NxWriter::Node& node, int32_t x, int32_t y) {
        // A picture is drawn at its position minus its origin, so the offsets are negated: an
        // origin of (-200, -350) puts the 40 x 16 picture at (200, 350).
        for (const char* state : {"normal", "mouseOver", "pressed", "disabled"})
            test::put_picture(node[state]["0"], 40, 16, -x, -y);
    }
    // Only fills the writer. It has to run before open_log(), which saves the archives and builds
    // the window from them.
    void write_art() {
        auto& list = art.root()["UIWindow2.img"]["Quest"]["list"];
        test::put_picture(list["backgrnd"], 280, 400);
        // The tabs start at x 10, 65 and 120 and are 50 wide, so the third one ends at 170. The
        // place of the fourth tab is reckoned from that edge.
        for (int i = 0; i < 3; ++i) {
            const std::string key = std::to_string(i);
            test::put_picture(list["Tab"]["enabled"][key], 50, 20, -(10 + 55 * i), -28);
            test::put_picture(list["Tab"]["disabled"][key], 50, 20, -(10 + 55 * i), -28);
        }
        put_button(list["BtMyLevel"], 200, 350);
        put_button(list["BtMyLocation"], 200, 370);
        put_button(list["BtSearch"], 220, 48);
        // Over the first list row, to show that a row click presses no button.
        put_button(list["BtIconInfo"], 100, 80);
        test::put_picture(list["searchArea"], 200, 22, -10, -48);
        auto& icons = art.root()["UIWindow.img"]["Quest"];
        for (int i = 0; i < 10; ++i)
            test::put_picture(icons["icon" + std::to_string(i)], 12, 12);
    }
    UIQuestLog& open_with_art() {
        write_art();
        UIQuestLog& log = open_log();
        // Names can be given only now, because the nodes of nx_ui exist once open_log() has opened
        // the archive. The drawing checks find their quads by these names.
        name(nx_ui["UIWindow.img"]["Quest"]["icon2"], "icon2");
        name(nx_ui["UIWindow2.img"]["Quest"]["list"]["backgrnd"], "backgrnd");
        return log;
    }
    // n quests on the available tab.
    void offers(int n) {
        for (int i = 0; i < n; ++i)
            startable(2000 + i, "Offer " + std::to_string(i));
    }
    // Started quests with the areas 0, 0 and 3: rows 0, 1, a separator, 2.
    void three_started() {
        // The change of area between Beta and Gamma is what brings in the separator. It counts as
        // a row, so Gamma is row 3 on the screen but entry 2 of the list.
        named(2001, "Alpha", 0);
        named(2002, "Beta", 0);
        named(2003, "Gamma", 3);
        for (int16_t id : {2001, 2002, 2003})
            host().quests.add_started(id, "");
    }
    // Turns window coordinates into screen coordinates: with the window at (300, 160), (50, 85)
    // becomes (350, 245). The origin is read at each call, so a point taken before a move keeps
    // the old place.
    static P at(const UIQuestLog& log, int32_t x, int32_t y) {
        const P origin = log.get_position();
        return {static_cast<int16_t>(origin.x() + x), static_cast<int16_t>(origin.y() + y)};
    }
    // Tops of the row icons relative to the window, in drawing order. A new frame is begun first
    // so that the quads of this one draw are read.
    std::vector<int16_t> icon_tops(const UIQuestLog& log) {
        new_frame();
        log.draw(1.0f);
        std::vector<int16_t> tops;
        for (const test::DrawnQuad& quad : drawn_pictures())
            if (quad.name == "icon2")
                tops.push_back(static_cast<int16_t>(quad.top - log.get_position().y()));
        return tops;
    }
    // Glyphs drawn in the search box's band.
    size_t search_glyphs(const UIQuestLog& log) {
        new_frame();
        log.draw(1.0f);
        size_t count = 0;
        for (const test::DrawnQuad& quad : drawn()) {
            // The search box art covers y 48 to 69; the band of 44 to 71 leaves a few pixels
            // around it and ends above the first row.
            const int32_t y = quad.top - log.get_position().y();
            if (quad.name == "glyph" && y >= 44 && y < 72)
                ++count;
        }
        return count;
    }
};

TEST_F(QuestLogWindow, OpenedTwiceBuiltOnceAndHiddenThenShownAsItWas) {
    offers(2);
    UIQuestLog& log = open_with_art();
    EXPECT_TRUE(log.is_active());
    EXPECT_EQ(log.get_tab(), UIQuestLog::AVAILABLE);
    // The filter and the tab are changed as marks: a window built anew would come up on the
    // available tab, as checked above, so finding the changes again shows that the old one was
    // kept.
    log.button_pressed(UIQuestLog::BT_MY_LEVEL);
    log.change_tab(UIQuestLog::COMPLETED);

    // Asking for a window that is already open hides it and returns the same object; asking again
    // shows it.
    EXPECT_EQ(UI::get().emplace<UIQuestLog>(host().quests), &log);
    EXPECT_FALSE(log.is_active());
    EXPECT_EQ(UI::get().emplace<UIQuestLog>(host().quests), &log);
    EXPECT_TRUE(log.is_active());
    EXPECT_EQ(log.get_tab(), UIQuestLog::COMPLETED);
    EXPECT_FALSE(log.get_filter_my_level());
    EXPECT_EQ(log.get_button(UIQuestLog::BT_TAB_COMPLETED)->get_state(), Button::PRESSED);
    // The search is disabled along with the completed tab, so the states of its button and field
    // have to come back together with the tab.
    EXPECT_EQ(log.get_button(UIQuestLog::BT_SEARCH)->get_state(), Button::DISABLED);
    EXPECT_EQ(log.get_search_field().get_state(), Textfield::DISABLED);
}

TEST_F(QuestLogWindow, WithoutAnyArtTheWindowIs280By400) {
    UIQuestLog& bare = open_log();
    EXPECT_EQ(bare.get_dimension(), P(280, 400));
    // The button is placed 19 pixels left of the background's right edge. Without the picture that
    // edge is 0, which gives -19; the fallback width of 280 is not used here and would give 261.
    EXPECT_EQ(bare.get_button(UIQuestLog::BT_CLOSE)->get_position(), P(-19, 6)) << "from the missing width 0";
    // A button without art is not created at all, so code that looks one up has to allow for null.
    for (uint16_t id : {UIQuestLog::BT_MY_LEVEL, UIQuestLog::BT_SEARCH, UIQuestLog::BT_GIVE_UP, UIQuestLog::BT_START})
        EXPECT_EQ(bare.get_button(id), nullptr) << id;
}

TEST_F(QuestLogWindow, WithoutTheListBackgroundTheOldBackgroundSizesIt) {
    test::put_picture(art.root()["UIWindow.img"]["Quest"]["backgrnd3"], 300, 350);
    EXPECT_EQ(open_log().get_dimension(), P(300, 350));
}

TEST_F(QuestLogWindow, TheFourthTabAndThePanelButtons) {
    auto& info = art.root()["UIWindow2.img"]["Quest"]["quest_info"];
    put_button(info["BtAccept"], 20, 360);
    put_button(info["BtGiveup"], 70, 360);
    UIQuestLog& log = open_with_art();
    // The third tab ends at 10 + 110 + 50 = 170, and the fourth begins 2 pixels further, at 172. A
    // zero parent position keeps the bounds in window coordinates.
    const Rectangle<int16_t> fourth = log.get_button(UIQuestLog::BT_TAB_NOT_AVAILABLE)->bounds(P());
    EXPECT_EQ(fourth.left(), 10 + 55 * 2 + 50 + 2);
    EXPECT_EQ(fourth.width(), 90);
    EXPECT_EQ(fourth.top(), 28);
    EXPECT_EQ(fourth.height(), 20);
    for (uint16_t id : {UIQuestLog::BT_START, UIQuestLog::BT_GIVE_UP}) {
        // Having art is enough for a panel button to exist, but it stays inactive while no quest
        // is selected. The delivery button below got no art and is null.
        ASSERT_NE(log.get_button(id), nullptr) << id;
        EXPECT_FALSE(log.get_button(id)->is_active()) << id;
    }
    EXPECT_EQ(log.get_button(UIQuestLog::BT_FINISH_DELIVERY), nullptr);
}

TEST_F(QuestLogWindow, TheSearchFieldTakesNineteenBytesAndEnterSearches) {
    startable(2001, "Bandit Camp");
    startable(2002, "Meadow Walk");
    UIQuestLog& log = open_with_art();
    UI& ui = UI::get();
    // A click in the field focuses it.
    log.update();
    log.send_cursor(true, at(log, 60, 55));
    ASSERT_EQ(log.get_search_field().get_state(), Textfield::FOCUSED);
    // Of the 26 letters the field keeps the first 19, a to s, and drops the rest instead of
    // pushing out earlier ones.
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz"))
        ui.send_char(static_cast<uint32_t>(c));
    EXPECT_EQ(log.get_search_field().get_text(), "abcdefghijklmnopqrs");

    // The text is put in directly, so nothing is searched until Enter. The lower-case word finds
    // "Bandit Camp", which shows that case does not matter.
    log.get_search_field().change_text("bandit");
    ui.send_key(GLFW_KEY_ENTER, true);
    ui.send_key(GLFW_KEY_ENTER, false);
    EXPECT_EQ(log.get_search_text(), "bandit");
    EXPECT_EQ(names(log.get_available()), std::vector<std::string>{"Bandit Camp"});

    // Closed, the log lets the keys go.
    ASSERT_EQ(log.get_search_field().get_state(), Textfield::FOCUSED);
    // Closing has to take the focus from the field as well as hide the window. A field left
    // focused would go on receiving the typed characters.
    log.button_pressed(UIQuestLog::BT_CLOSE);
    EXPECT_FALSE(log.is_active());
    EXPECT_EQ(log.get_search_field().get_state(), Textfield::NORMAL);
    ui.send_char('z');
    EXPECT_EQ(log.get_search_field().get_text(), "bandit") << "typing reaches no hidden field";
}

TEST_F(QuestLogWindow, TabKeyCyclesAndEscapeClosesTheLegendThenTheWindow) {
    UIQuestLog& log = open_with_art();
    UI& ui = UI::get();
    const auto press = [&](int32_t key) {
        ui.send_key(key, true);
        ui.send_key(key, false);
    };
    std::vector<int16_t> tabs;
    for (int i = 0; i < 4; ++i) {
        press(GLFW_KEY_TAB);
        tabs.push_back(log.get_tab());
    }
    // The tab values are not consecutive: the fourth is 23. The key therefore follows a fixed
    // order from tab to tab and cannot simply add one.
    EXPECT_EQ(tabs, (std::vector<int16_t>{1, 2, 23, 0}));
    // 7 belongs to no tab, which tests the way out of the cycle for an unknown value.
    log.change_tab(7);
    log.send_key(KeyAction::TAB, true, false);
    EXPECT_EQ(log.get_tab(), 0) << "any other value goes to the first tab";
    log.send_key(KeyAction::TAB, false, false);
    EXPECT_EQ(log.get_tab(), 0) << "releases do nothing";

    // No rows: the legend button is free.
    log.send_cursor(false, at(log, 110, 85));
    log.send_cursor(true, at(log, 110, 85));
    ASSERT_TRUE(log.is_legend_shown());
    // Each Escape closes one layer. While the legend is up it takes the key, and only the next
    // press reaches the window itself.
    press(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(log.is_legend_shown());
    EXPECT_TRUE(log.is_active());
    press(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(log.is_active());
}

TEST_F(QuestLogWindow, TheWheelMovesOnlyPastElevenRows) {
    // The search picks 11, 12 or 13 of these.
    for (int i = 0; i < 11; ++i)
        startable(2000 + i, "Kiwi " + std::to_string(i));
    startable(2011, "Plum Kiwi");
    startable(2012, "Plum");
    UIQuestLog& log = open_with_art();
    struct Case {
        const char* search;
        std::vector<uint16_t> firsts;  // after each of three wheel steps down
    };
    // The trailing space matters: "kiwi " matches the eleven numbered names but not "Plum Kiwi",
    // "kiwi" matches twelve, and the empty text all thirteen. Eleven rows are visible, so the
    // highest first row is the count minus 11: 0, 1 and 2.
    const Case cases[] = {{"kiwi ", {0, 0, 0}}, {"kiwi", {1, 1, 1}}, {"", {1, 2, 2}}};
    for (const Case& c : cases) {
        log.on_search(c.search);
        std::vector<uint16_t> firsts;
        for (int i = 0; i < 3; ++i) {
            log.send_scroll(-1.0);
            firsts.push_back(log.get_first_row());
        }
        EXPECT_EQ(firsts, c.firsts) << log.available_row_count();
        // The size of the offset is ignored and only its sign counts: with 13 rows, 2.5 moves the
        // first row from 2 to 1, not to 0.
        log.send_scroll(2.5);
        EXPECT_EQ(log.get_first_row(), c.firsts.back() > 0 ? c.firsts.back() - 1 : 0) << "one row per event";
        log.send_scroll(1.0);
        log.send_scroll(1.0);
        EXPECT_EQ(log.get_first_row(), 0) << "never above the first row";
    }
}

TEST_F(QuestLogWindow, SeparatorsTakeEightPixelsInDrawingAndHits) {
    three_started();
    UIQuestLog& log = open_with_art();
    log.change_tab(UIQuestLog::IN_PROGRESS);
    // Rows are 24 pixels apart, so the second icon is at 79 + 24 = 103. The separator adds its 8
    // pixels before the third: 103 + 24 + 8 = 135.
    EXPECT_EQ(icon_tops(log), (std::vector<int16_t>{79, 103, 135}));

    struct Case {
        int32_t y;
        int16_t hovered;
    };
    // The hits fit bands that begin at y 76: row 0 up to 99, row 1 up to 123, the separator 124 to
    // 131, and row 3 from 132 to 155. Drawing and hit testing must use the same heights, or clicks
    // would land on a neighbour.
    for (const Case c : {Case{80, 0}, {110, 1}, {125, 2}, {132, 3}, {155, 3}, {157, -1}}) {
        log.send_cursor(false, at(log, 50, c.y));
        EXPECT_EQ(log.get_hovered_row(), c.hovered) << c.y;
    }
    log.send_cursor(true, at(log, 50, 140));
    log.send_cursor(false, at(log, 50, 140));
    // Hovering counts screen rows with separators while selecting counts entries, so the row
    // hovered as 3 is selected as 2.
    EXPECT_EQ(log.get_selected_row(), 2) << "the entry index";
    log.send_cursor(true, at(log, 50, 126));
    log.send_cursor(false, at(log, 50, 126));
    EXPECT_EQ(log.get_selected_row(), -1) << "a separator selects nothing";
    // A double-click finds the same rows; with no quest helper it tracks nothing.
    log.doubleclick(at(log, 50, 140));
    EXPECT_EQ(log.get_tab(), UIQuestLog::IN_PROGRESS);
}

TEST_F(QuestLogWindow, ThePlaceholderShowsOnlyInAnEmptyIdleField) {
    UIQuestLog& log = open_with_art();
    log.update();
    // A lower bound is enough to tell the placeholder from typed text and leaves its exact wording
    // free.
    EXPECT_GE(search_glyphs(log), 15u);
    log.get_search_field().set_state(Textfield::FOCUSED);
    EXPECT_EQ(search_glyphs(log), 0u);
    log.get_search_field().change_text("ab");
    log.get_search_field().set_state(Textfield::NORMAL);
    EXPECT_EQ(search_glyphs(log), 2u);
    log.get_search_field().change_text("");
    // The field is empty and not focused here, which would otherwise show the placeholder. Only
    // the disabled state can hide it.
    log.change_tab(UIQuestLog::NOT_AVAILABLE);
    EXPECT_EQ(search_glyphs(log), 0u) << "disabled in the fourth tab";
}

TEST_F(QuestLogWindow, ARowClickReturnsClickingAndPressesNoButton) {
    offers(1);
    UIQuestLog& log = open_with_art();
    log.send_cursor(false, at(log, 110, 85));
    EXPECT_EQ(log.get_hovered_row(), 0);
    // The legend button covers this point too. Rows are asked before buttons, so the click selects
    // the quest and never gets to the button; with an empty list the same point opens the legend.
    EXPECT_EQ(log.send_cursor(true, at(log, 110, 85)), Cursor::CLICKING);
    EXPECT_EQ(log.get_selected_row(), 0);
    EXPECT_FALSE(log.is_legend_shown());
    EXPECT_NE(log.get_button(UIQuestLog::BT_ICON_INFO)->get_state(), Button::PRESSED);
}

TEST_F(QuestLogWindow, APressDragsTheQuestOnlyBeyondEightPixels) {
    named(2001, "Carry me");
    host().quests.add_started(2001, "");
    UIQuestLog& log = open_with_art();
    log.change_tab(UIQuestLog::IN_PROGRESS);
    const P press = at(log, 50, 85);
    QuestDragState& drag = QuestDragState::get();

    EXPECT_EQ(log.send_cursor(true, press), Cursor::CLICKING);
    // Exactly 8 pixels is still a click; the drag needs 9.
    log.send_cursor(true, press + P(8, 0));
    EXPECT_FALSE(log.is_dragging());
    log.send_cursor(false, press + P(8, 0));
    // After the release this counts as a new press with a distance of 0. Measured from the old
    // press, its 20 pixels would start a drag.
    log.send_cursor(true, press + P(20, 0));
    EXPECT_FALSE(log.is_dragging()) << "the released press is forgotten";
    log.send_cursor(false, press);

    // A held button moving a few pixels at a time drags once 9 pixels away
    // from the press.
    log.send_cursor(true, press);
    // No single step here is longer than 3 pixels, so the distance must be taken from the press
    // and not from the previous event.
    log.send_cursor(true, press + P(3, 0));
    log.send_cursor(true, press + P(6, 0));
    log.send_cursor(true, press + P(8, 0));
    EXPECT_FALSE(log.is_dragging());
    EXPECT_EQ(log.send_cursor(true, press + P(9, 0)), Cursor::CLICKING);
    ASSERT_TRUE(log.is_dragging());
    EXPECT_TRUE(drag.active);
    EXPECT_EQ(drag.quest_id, 2001);
    EXPECT_EQ(drag.name, "Carry me");
    // This point is above the tabs, where a press would normally grip the window. A running drag
    // comes first and only updates its own cursor, kept in screen coordinates.
    EXPECT_EQ(log.send_cursor(true, at(log, 240, 20)), Cursor::CLICKING) << "the window does not move meanwhile";
    EXPECT_EQ(drag.cursor, at(log, 240, 20));
    EXPECT_EQ(log.get_position(), P(300, 160));

    // Released: the next step drops it; no quest helper takes it.
    log.update();
    EXPECT_FALSE(log.is_dragging());
    EXPECT_FALSE(drag.active);
    EXPECT_EQ(drag.quest_id, -1);
}

TEST_F(QuestLogWindow, AMovedWindowFollowsTheCursorOverItsRows) {
    offers(3);
    UIQuestLog& log = open_with_art();
    // y 10 lies above the tabs and rows, so the press takes hold of the window.
    const P grip = at(log, 140, 10);
    log.send_cursor(true, grip);
    // One event jumps 100 pixels down: the cursor lies over the rows of the
    // window's old place.
    EXPECT_EQ(log.send_cursor(true, grip + P(0, 100)), Cursor::CLICKING);
    // The window moves by the same 100 pixels as the cursor, from y 160 to 260. In the old place
    // the cursor would be at y 110, on the second row, so a selection would mean that the rows
    // were tested before the move.
    EXPECT_EQ(log.get_position(), P(300, 260));
    EXPECT_EQ(log.get_selected_row(), -1);
    log.send_cursor(false, grip + P(0, 100));
    // The new place is found in the setting after the release, from where a later window can take
    // it.
    EXPECT_EQ(Configuration::get<PosQUEST>().get_point(), P(300, 260));
}

}  // namespace
}  // namespace pq
