// The event window: its clock and row texts, the gauge totals kept across
// answers, scrolling, cut titles, the rate suffix, the requests it sends and
// the reward tooltips, in a real game state with the recording host.
#include "data/nx/nx_files.h"
#include "ui/windows/system/ui_event.h"

#include "system_window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

// Feeds made-up event lists to the event window and checks the texts, pictures, requests and
// tooltips that come out. The fixture writes the art for the rows, clock and gauge, and names the
// drawn pictures so that a frame can be read back as glyphs and fills. Row texts are refreshed by
// a step, so tests call steps after set_events before reading them. Drawing and hovering use the
// new list directly.
const std::vector<int8_t> REQUEST = {static_cast<int8_t>(241), 0};

// An event built here starts with a full gauge, since longest equals seconds. Positive seconds
// mean running, 0 over and negative still to come; the default rate of 100 adds no suffix to the
// title.
EventEntry event(std::string name, int32_t seconds, int16_t rate = 100, std::vector<EventReward> rewards = {}) {
    EventEntry entry;
    entry.icon = 1;
    entry.name = std::move(name);
    entry.text = "Every monster drops more.";
    entry.seconds_left = seconds;
    entry.longest = seconds;
    entry.rate = rate;
    // Has to be read before the move below, after which the parameter's content is unspecified.
    entry.show_rewards = !rewards.empty();
    entry.rewards = std::move(rewards);
    return entry;
}

std::vector<EventEntry> events_named(size_t count) {
    std::vector<EventEntry> list;
    for (size_t i = 0; i < count; ++i)
        list.push_back(event("Event " + std::to_string(i), 60));
    return list;
}

class EventWindow : public test::SystemWindowTest {
protected:
    void SetUp() override {
        SystemWindowTest::SetUp();
        Configuration::get<PosEVENT>().set_string("(99, 100)");
        NxWriter ui;
        auto& main = ui.root()["UIWindow2.img"]["EventList"]["main"];
        test::put_picture(main["backgrnd"], 326, 470);
        test::put_picture(main["backgrnd2"], 5, 5);
        test::put_picture(main["backgrnd3"], 6, 6);
        auto& row = main["event"];
        test::put_picture(row["normal"], 300, 80);
        test::put_picture(row["select"], 300, 81);
        test::put_picture(row["slot"], 36, 36);
        for (int i = 0; i < 4; ++i)
            test::put_picture(row["icon"][std::to_string(i)], 24, static_cast<uint16_t>(20 + i));
        test::put_picture(row["BtIng"]["normal"]["0"], 26, 14);
        test::put_picture(row["BtWill"]["normal"]["0"], 26, 15);
        test::put_picture(row["BtClear"]["normal"]["0"], 26, 16);
        auto& number = ui.root()["UIWindow.img"]["muruengRaid"]["number"];
        for (int i = 0; i < 10; ++i)
            test::put_picture(number[std::to_string(i)], static_cast<uint16_t>(12 + i), 20, 0, 0);
        test::put_picture(number["bar"], 6, 20, 0, 0);
        auto& gauge = ui.root()["UIWindow4.img"]["TimeEvent"]["Guage"];
        test::put_picture(gauge["backgrnd"], 100, 10, -4, -30);
        test::put_picture(gauge["cover"], 100, 11, -4, -30);
        test::put_picture(gauge["1"]["0"], 1, 6);
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 12, 12);
        nx_ui = open(ui, "UI.nx");
    }
    void TearDown() override {
        Configuration::get<PosEVENT>().set_string("(99, 100)");
        SystemWindowTest::TearDown();
    }

    // The first call builds the window, which sends a request. A later call in the same test
    // toggles the existing window, from shown to hidden or back, and earlier references to it stay
    // in use.
    UIEvent& open_window() {
        UIEvent* window = UI::get().emplace<UIEvent>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    void name_art() {
        const NxNode number = nx_ui["UIWindow.img"]["muruengRaid"]["number"];
        for (int i = 0; i < 10; ++i)
            name(number[std::to_string(i)], std::to_string(i));
        name(number["bar"], "bar");
        const NxNode gauge = nx_ui["UIWindow4.img"]["TimeEvent"]["Guage"];
        name(gauge["backgrnd"], "gauge");
        name(gauge["1"]["0"], "fill");
        name(gauge["cover"], "cover");
    }

    std::vector<test::DrawnQuad> frame(const UIEvent& window) {
        new_frame();
        window.draw(1.0f);
        name_art();
        return drawn_pictures();
    }

    // Keeps the draw order, so the list reads like the clock from left to right. The "?" of an
    // unnamed picture is one character long too, hence the range check on the digit.
    static std::vector<std::string> clock_glyphs(const std::vector<test::DrawnQuad>& quads) {
        std::vector<std::string> out;
        for (const test::DrawnQuad& quad : quads)
            if (quad.name == "bar" || (quad.name.size() == 1 && quad.name[0] >= '0' && quad.name[0] <= '9'))
                out.push_back(quad.name);
        return out;
    }
};

TEST_F(EventWindow, TheClockAndTheRowCountDownTheSoonestEvent) {
    UIEvent& window = open_window();
    window.set_events({event("Harvest", 3725), event("Later", -30), event("Over", 0), event("Soon", 4000)});
    steps(1);
    EXPECT_EQ(window.soonest_time(), 3725);
    // Row texts let minutes run past 60: 3725 is 62 * 60 + 5. The large clock below splits the
    // same time into hours, 1:02:05.
    EXPECT_EQ(window.get_status_text(0).get_text(), "62:05");
    EXPECT_EQ(window.get_status_text(1).get_text(), "Ended");
    EXPECT_EQ(window.get_status_text(3).get_text(), "66:40");

    auto quads = frame(window);
    EXPECT_EQ(clock_glyphs(quads), (std::vector<std::string>{"1", "bar", "0", "2", "bar", "0", "5"}));
    // Centred on (163, 105) of the window: 13 + 6 + 12 + 14 + 6 + 12 + 17 = 80 wide.
    const auto first = std::find_if(quads.begin(), quads.end(), [](const auto& q) { return q.name == "1"; });
    ASSERT_NE(first, quads.end());
    EXPECT_EQ(first->left_top(), window.get_position() + Point<int16_t>(123, 95));
    // A running event without rewards shows its gauge, full at first: 100
    // copies of the fill after the gauge's own origin.
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(), [](const auto& q) { return q.name == "fill"; }), 200);
    // The 200 fills above are two full gauges, for Harvest and Soon; the ended and the upcoming
    // event add none.
    const auto fill = std::find_if(quads.begin(), quads.end(), [](const auto& q) { return q.name == "fill"; });
    EXPECT_EQ(fill->left_top(), window.get_position() + Point<int16_t>(15, 156));

    // Each second of steps counts the running events down.
    steps(124);
    EXPECT_EQ(window.get_events()[0].seconds_left, 3724);
    EXPECT_EQ(window.get_events()[1].seconds_left, -30);
    EXPECT_EQ(window.get_events()[2].seconds_left, 0);
    EXPECT_EQ(window.get_status_text(0).get_text(), "62:04");
}

TEST_F(EventWindow, TheClockShowsHoursOnlyWhenThereAreAny) {
    struct Case {
        int32_t seconds;
        std::vector<std::string> glyphs;
    };
    // Times of 0 and below show 00:00. Hours keep their last two digits, so 123 hours, 1 minute
    // and 1 second read 23:01:01.
    const Case cases[] = {
        {0, {"0", "0", "bar", "0", "0"}},
        {-5, {"0", "0", "bar", "0", "0"}},
        {59, {"0", "0", "bar", "5", "9"}},
        {36000, {"1", "0", "bar", "0", "0", "bar", "0", "0"}},
        {123 * 3600 + 61, {"2", "3", "bar", "0", "1", "bar", "0", "1"}},
    };
    const UIEvent& window = open_window();
    for (const Case& c : cases) {
        new_frame();
        window.draw_time({100, 100}, c.seconds);
        name_art();
        EXPECT_EQ(clock_glyphs(drawn_pictures()), c.glyphs) << c.seconds;
    }
}

TEST_F(EventWindow, AnswersKeepTheLongestTotalOfEachEvent) {
    UIEvent& window = open_window();
    window.set_events({event("Harvest", 100), event("Fair", 40)});
    window.set_events({event("Harvest", 50), event("Fair", 80)});
    // The second answer brings 50 as its own longest, but the 100 seen before is larger and stays;
    // for Fair the new 80 beats 40.
    EXPECT_EQ(window.get_events()[0].longest, 100);
    EXPECT_EQ(window.get_events()[1].longest, 80);
    // The gauge shrinks to half of the kept total.
    const auto quads = frame(window);
    // Harvest has 50 of 100 seconds left and draws 50 fills; Fair has 80 of 80 and draws the full
    // 100.
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(), [](const auto& q) { return q.name == "fill"; }), 50 + 100);
    window.set_events({event("Harvest", 300)});
    EXPECT_EQ(window.get_events()[0].longest, 300);
}

// Four rows fit on a page, so six events allow a first row from 0 to 2, and the last two of the
// four scrolls change nothing. A negative value scrolls down; an empty list stays at 0.
TEST_F(EventWindow, ScrollingStopsAtTheLastFullPage) {
    UIEvent& window = open_window();
    window.send_scroll(-1.0);
    EXPECT_EQ(window.get_first_row(), 0);
    window.set_events(events_named(6));
    window.send_scroll(1.0);
    EXPECT_EQ(window.get_first_row(), 0);
    for (int i = 0; i < 4; ++i)
        window.send_scroll(-1.0);
    EXPECT_EQ(window.get_first_row(), 2);
    steps(1);
    EXPECT_EQ(window.get_title_text(0).get_text(), "Event 2");
    EXPECT_EQ(window.get_title_text(3).get_text(), "Event 5");

    // A click on a row selects its event.
    test::SystemWindowTest::click(window, {50, 126 + 82 + 10});
    // Rows start at y 126 and lie 82 apart, so the click at y 218 hits the second visible row:
    // first row 2 plus 1 is event 3.
    EXPECT_EQ(window.get_selected_index(), 3);
    window.set_events(events_named(3));
    // Three events fit on one page and index 3 no longer exists, so the scroll position and the
    // selection both return to 0.
    EXPECT_EQ(window.get_first_row(), 0);
    EXPECT_EQ(window.get_selected_index(), 0);
}

TEST_F(EventWindow, TitlesAndDescriptionsAreCutBetweenCharacters) {
    const std::string thirty(30, 'a');
    const std::string forty_two(42, 'd');
    struct Case {
        std::string name;
        int16_t rate;
        std::string title;
    };
    // A title keeps at most 30 bytes and gets two dots when cut. The rate is appended before the
    // cut: 25 letters and " (1.5x)" make 32 bytes, so the last two go. Rates of 100 and 0 add
    // nothing, and others show one decimal, 125 as 1.2.
    const Case cases[] = {
        {thirty, 100, thirty},
        {thirty + "b", 100, thirty + ".."},
        // 29 bytes and a two-byte character: the character does not fit.
        {std::string(29, 'a') + "\xC3\xA9", 100, std::string(29, 'a') + ".."},
        {"Fair", 100, "Fair"},
        {"Fair", 101, "Fair (1.0x)"},
        {"Fair", 150, "Fair (1.5x)"},
        {"Fair", 125, "Fair (1.2x)"},
        {"Fair", 300, "Fair (3.0x)"},
        {"Fair", 0, "Fair"},
        {std::string(25, 'f'), 150, std::string(25, 'f') + " (1.5.."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIEvent::title_of(event(c.name, 10, c.rate)), c.title) << c.name << " " << c.rate;

    EventEntry entry = event("Fair", 10);
    entry.text = forty_two;
    EXPECT_EQ(UIEvent::description_of(entry), forty_two);
    entry.text = forty_two + "e";
    EXPECT_EQ(UIEvent::description_of(entry), forty_two + "..");
    // Descriptions keep at most 42 bytes. This three-byte character would end at byte 44, so the
    // cut falls back to 41 rather than splitting it.
    entry.text = std::string(41, 'd') + "\xE2\x82\xAC";
    EXPECT_EQ(UIEvent::description_of(entry), std::string(41, 'd') + "..");

    // The window shows them on its next step.
    UIEvent& window = open_window();
    window.set_events({event(thirty + "b", 10, 150)});
    steps(1);
    EXPECT_EQ(window.get_title_text(0).get_text(), thirty + "..");
}

TEST_F(EventWindow, RequestsGoOutWhenBuiltAndEveryTenSecondsWhileShown) {
    UIEvent& window = open_window();
    EXPECT_EQ(packets(), std::vector<std::vector<int8_t>>{REQUEST});
    steps(UIEvent::REFRESH_STEPS - 1);
    EXPECT_EQ(packets().size(), 1u);
    steps(1);
    EXPECT_EQ(packets().size(), 2u);
    EXPECT_EQ(packets().back(), REQUEST);

    // Hidden, it neither asks nor counts; shown again, it asks at its own time.
    window.set_events({event("Harvest", 100)});
    open_window();
    ASSERT_FALSE(window.is_active());
    steps(3 * UIEvent::REFRESH_STEPS);
    EXPECT_EQ(packets().size(), 2u);
    // Time spent hidden is not made up for: three whole periods leave the packet count and the
    // event's 100 seconds as they were.
    EXPECT_EQ(window.get_events()[0].seconds_left, 100);
    open_window();
    ASSERT_TRUE(window.is_active());
    // Showing the window sends nothing by itself. The last request ended a full period just before
    // it was hidden, so another full period has to pass.
    EXPECT_EQ(packets().size(), 2u);
    steps(UIEvent::REFRESH_STEPS);
    EXPECT_EQ(packets().size(), 3u);
}

TEST_F(EventWindow, RewardTooltipsShowInsideTheirBoxes) {
    UIEvent& window = open_window();
    std::vector<EventReward> rewards;
    for (int32_t i = 0; i < 7; ++i)
        rewards.push_back({2000000 + i, 1});
    window.set_events({event("Upcoming", -600, 100, {{2000000, 3}, {2000001, 1}}), event("Many", 50, 100, rewards)});
    const Point<int16_t> origin = window.get_position();
    struct Case {
        Point<int16_t> at;
        bool shown;
    };
    // Boxes are 36 pixels wide and high and 38 apart. The first covers x 19 to 54 and y 167 to
    // 202, so 55 falls in the gap and 57 starts the second. A third would start at 95, but the
    // first event has two rewards. The second row lies 82 lower and shows five of its seven
    // rewards, so the sixth place gives no tooltip.
    const Case cases[] = {
        {{19, 167}, true},        {{54, 202}, true},         {{57, 170}, true},   {{55, 170}, false},
        {{19, 166}, false},       {{19, 203}, false},        {{95, 170}, false},  {{19 + 38 * 4, 167 + 82}, true},
        {{19 + 38 * 5, 167 + 82}, false}, {{300, 20}, false},
    };
    for (const Case& c : cases) {
        window.send_cursor(false, origin + c.at);
        EXPECT_EQ(game->get_tooltip_parent() == Tooltip::EVENT, c.shown) << c.at.x() << ", " << c.at.y();
    }
    // The last case ends away from the boxes, so the cursor goes back onto one; otherwise there
    // would be no tooltip for remove_cursor to take away.
    window.send_cursor(false, origin + Point<int16_t>(19, 167));
    ASSERT_EQ(game->get_tooltip_parent(), Tooltip::EVENT);
    window.remove_cursor();
    EXPECT_EQ(game->get_tooltip_parent(), Tooltip::NONE);
}

TEST_F(EventWindow, RewardIconsSitInsideTheirSlots) {
    // An item icon that hangs from its bottom-left corner, as item icons do.
    constexpr int32_t REWARD = 2000123;
    NxWriter items;
    test::put_picture(items.root()["Consume"]["0200.img"]["02000123"]["info"]["iconRaw"], 26, 26, 0, 26);
    nx_item = open(items, "Item.nx");
    UIEvent& window = open_window();
    window.set_events({event("Fair", -60, 100, {{REWARD, 1}, {REWARD, 2}})});
    new_frame();
    window.draw(1.0f);
    name(nx_item["Consume"]["0200.img"]["02000123"]["info"]["iconRaw"], "reward");
    name(nx_ui["UIWindow2.img"]["EventList"]["main"]["event"]["slot"], "slot");
    std::vector<Point<int16_t>> slots;
    std::vector<Point<int16_t>> icons;
    for (const test::DrawnQuad& quad : drawn_pictures()) {
        if (quad.name == "slot")
            slots.push_back(quad.left_top() - window.get_position());
        else if (quad.name == "reward")
            icons.push_back(quad.left_top() - window.get_position());
    }
    EXPECT_EQ(slots, (std::vector<Point<int16_t>>{{19, 167}, {57, 167}}));
    // An icon sits 2 pixels in from its slot's corner. Its origin is at its bottom edge, 26 down,
    // so it has to be drawn at y 195 for its top to be at 169.
    EXPECT_EQ(icons, (std::vector<Point<int16_t>>{{21, 169}, {59, 169}}));
    // The item file is global state, and the TearDown of this class resets just the window
    // position, so the test lets go of the file itself.
    nx_item = NxNode();
}

TEST_F(EventWindow, AnEmptyListSaysSoAfterTheFirstStep) {
    UIEvent& window = open_window();
    EXPECT_EQ(window.get_empty_text().get_text(), "Requesting events...");
    steps(1);
    // The text changes with the first step, not with an answer: set_events has not been called at
    // this point.
    EXPECT_EQ(window.get_empty_text().get_text(), "No events running right now");
    const auto quads = frame(window);
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(), [](const auto& q) { return q.name == "gauge"; }), 0);
    window.set_events(events_named(1));
    window.set_events({});
    steps(1);
    EXPECT_EQ(window.get_empty_text().get_text(), "No events running right now");
}

TEST_F(EventWindow, CloseButtonAndEscapeHideIt) {
    UIEvent& window = open_window();
    window.button_pressed(0);
    EXPECT_FALSE(window.is_active());
    // Shows the hidden window again, so that Escape has an open window to close.
    open_window();
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_active());
}

}  // namespace
}  // namespace pq
