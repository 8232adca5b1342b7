/*
 * Tests the quest tracker from its inputs to what the player sees. A stored objective list and the
 * host's inventory are turned into rows when the UI is stepped, while a text file supplies the
 * folded and hidden flags of each player. The usual order is to write the file if one is needed,
 * make the archives, enter the game and step, then look at the window, the chat bar, the file or
 * the recorded quads. The list and the flags outlive the window, so they are reset around each
 * test.
 */
#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/quest/quest_tracker_data.h"
#include "ui/windows/quest/ui_quest_tracker.h"

#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pq {
namespace test {
namespace {

// The player as the tracker reads it: its object id and its inventory.
class TrackerHost : public UIHost {
public:
    int32_t player_oid() override { return oid; }
    const Inventory* player_inventory() override { return &inventory; }
    void play_sound(Sound::Name) override {}

    // The flags are stored under this id, so it decides which line of the settings file applies to
    // the player.
    int32_t oid = 7;
    Inventory inventory;
};

// Binary mode keeps line ends exactly as the test wrote them, and earlier contents are replaced.
void write_file(const std::string& text) {
    std::ofstream out(QUEST_TRACKER_FILE, std::ios::binary | std::ios::trunc);
    out << text;
}

// A missing file reads as empty text, so tests that care about the difference ask the file system
// instead.
std::string read_file() {
    std::ifstream in(QUEST_TRACKER_FILE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Without a line end, find gives npos and the whole text is returned.
std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// The real game state (status bar, chat bar, quest tracker) over a player
// the test fills, with the tracker's art and item names in generated
// archives. The objective list and the settings start empty.
class QuestTracker : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        reset_quest_tracker_data();
        auto owned = std::make_unique<TrackerHost>();
        // The plain pointer is taken before ownership moves to the UI. It stays usable until
        // TearDown hands the UI a null host.
        host = owned.get();
        UI::get().set_host(std::move(owned));
    }
    void TearDown() override {
        // The game state is left before the host goes, because the tracker reads the player
        // through that host.
        UI::get().change_state(0);
        UI::get().set_host(nullptr);
        reset_quest_tracker_data();
        WidgetTest::TearDown();
    }

    // Etc items with icons and names, and the tracker's pictures in UI.nx.
    void make_archives(const std::map<int32_t, std::string>& names) {
        NxWriter items;
        NxWriter strings;
        for (const auto& [id, name] : names) {
            // Item.nx uses eight digits and groups by the first four: 4000101 is found under
            // "0400.img" as "04000101". The names in String.nx use the plain number.
            const std::string padded = "0" + std::to_string(id);
            // The origin (0, 32) is the icon's bottom left corner, so it is drawn upwards from the
            // point it is given.
            put_picture(items.root()["Etc"][padded.substr(0, 4) + ".img"][padded]["info"]["icon"], 32, 32, 0, 32);
            strings.root()["Etc.img"]["Etc"][std::to_string(id)]["name"] = name;
        }
        nx_item = open(items, "Item.nx");
        nx_string = open(strings, "String.nx");

        NxWriter ui;
        auto& art = ui.root()["UIWindow2.img"]["QuillQuestTrack"];
        put_picture(art["panel"]["top"], 220, 14);
        put_picture(art["panel"]["mid"], 220, 1);
        put_picture(art["panel"]["bottom"], 220, 10);
        put_picture(art["icon"], 16, 16);
        put_picture(art["fold"]["open"], 11, 11);
        put_picture(art["fold"]["closed"], 12, 12);
        put_picture(art["line"], 200, 1);
        put_picture(art["slot"], 34, 34);
        put_picture(art["bar"]["track"], 160, 6);
        put_picture(art["bar"]["frame"], 161, 6);
        put_picture(art["bar"]["fill"], 1, 1);
        put_picture(art["bar"]["ready"], 160, 7);
        put_picture(art["check"], 13, 13);
        put_picture(art["banner"]["left"], 34, 40);
        put_picture(art["banner"]["mid"], 1, 40);
        put_picture(art["banner"]["right"], 12, 40);
        // The main status bar (84 pixels high) rather than the classic one.
        put_picture(ui.root()["StatusBar2.img"]["mainBar"]["backgrnd"], 8, 84);
        nx_ui = open(ui, "UI.nx");
        const NxNode node = nx_ui["UIWindow2.img"]["QuillQuestTrack"];
        for (const char* part : {"top", "mid", "bottom"})
            name(node["panel"][part], part);
        for (const char* part : {"icon", "line", "slot", "check"})
            name(node[part], part);
        for (const char* part : {"open", "closed"})
            name(node["fold"][part], part);
        for (const char* part : {"track", "frame", "fill"})
            name(node["bar"][part], part);
        // The prefix keeps the banner's "mid" apart from the panel's, since drawn_named() compares
        // nothing but the label.
        for (const char* part : {"left", "mid", "right"})
            name(node["banner"][part], std::string("banner ") + part);
    }

    // Call it after make_archives(). The player's flags are in force right after it, while the
    // rows need a step.
    void enter_game() {
        UI::get().change_state(1);
        UI::get().enable();
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i)
            UI::get().update();
    }
    void hold(int32_t item_id, int16_t count) {
        // The slot comes from the last two digits: 4000111 goes to slot 12 and 4000112 to slot 13.
        // Items held in the same test must differ in those digits, or they would share a slot.
        host->inventory.add_item(InventoryType::ETC, static_cast<int16_t>(item_id % 100 + 1), item_id, false, 0, count,
                                 "", 0);
    }
    UIStateGame& state() { return dynamic_cast<UIStateGame&>(UI::get().get_state()); }
    UIQuestTracker& tracker() {
        auto* window = UI::get().get_element<UIQuestTracker>();
        // A reference cannot be null, so a missing window ends the test with an exception.
        if (!window)
            throw std::runtime_error("no quest tracker");
        return *window;
    }
    // A point inside the header, which is 30 pixels high and stays when the tracker is folded. The
    // position is read afresh because the layout may have changed.
    Point<int16_t> header() {
        const Point<int16_t> p = tracker().get_position();
        return {static_cast<int16_t>(p.x() + 100), static_cast<int16_t>(p.y() + 10)};
    }
    std::vector<DrawnQuad> drawn_named(const std::string& label) const {
        std::vector<DrawnQuad> out;
        for (const DrawnQuad& quad : drawn())
            if (quad.name == label)
                out.push_back(quad);
        return out;
    }

    TrackerHost* host = nullptr;
};

TEST_F(QuestTracker, TheHeaderClickFoldsAndRewritesTheFileInIdOrder) {
    // A line holds the player id, the folded flag and the hidden flag. Player 7 starts folded, and
    // the ids are out of order on purpose.
    write_file("7 1 0\n3 0 1\n");
    make_archives({{4000101, "Acorn"}});
    store_quest_tracker_list({{1, 4000101, 5}});
    enter_game();
    step();
    EXPECT_EQ(state().get_zorder().back(), UIElement::QUESTTRACKER);
    ASSERT_TRUE(tracker().is_folded());
    EXPECT_EQ(tracker().get_dimension().y(), 30);

    UI& ui = UI::get();
    ui.send_cursor(header());
    ui.send_cursor(true);
    EXPECT_FALSE(tracker().is_folded());
    EXPECT_EQ(first_line(read_file()), "3 0 1");
    // The whole file is written again, sorted by id, and the line of player 3 has to survive
    // although only player 7 changed.
    EXPECT_EQ(read_file(), "3 0 1\n7 0 0\n");
    // The text is first written to a temporary file, and none may be left behind once the settings
    // are saved.
    EXPECT_FALSE(std::filesystem::exists(std::string(QUEST_TRACKER_FILE) + ".tmp"));

    // Moving with the button held does not fold again; the next press does.
    ui.send_cursor(Point<int16_t>(static_cast<int16_t>(header().x() + 5), header().y()));
    EXPECT_FALSE(tracker().is_folded());
    ui.send_cursor(false);
    // The fold happens on the press, and only after a release can another press fold again.
    ui.send_cursor(true);
    ui.send_cursor(false);
    EXPECT_TRUE(tracker().is_folded());
    EXPECT_EQ(read_file(), "3 0 1\n7 1 0\n");
}

TEST_F(QuestTracker, AGarbledLineKeepsTheOthers) {
    // Two lines are bad: one has no numbers and "5 1" lacks the hidden flag. The line of player 3
    // stands between them and must still be read.
    write_file("7 1 0\nnot a line\n3 0 1\n5 1\n\n");
    make_archives({});
    host->oid = 3;
    enter_game();
    EXPECT_TRUE(tracker().is_hidden());
    EXPECT_FALSE(tracker().is_folded());

    // The hide key of the game state.
    state().send_key(KeyType::MENU, 8, true, false);
    // The release must not toggle again, or each stroke of the key would undo itself.
    state().send_key(KeyType::MENU, 8, false, false);
    EXPECT_FALSE(tracker().is_hidden());
    // Unreadable lines are skipped on loading, so the next write drops them for good; players 3
    // and 7 remain.
    EXPECT_EQ(read_file(), "3 0 0\n7 1 0\n");
}

TEST_F(QuestTracker, ParsingTheFile) {
    struct Case {
        const char* text;
        std::map<int32_t, std::pair<bool, bool>> expected;
    };
    // A line counts when it begins with three whole numbers, parted by spaces or tabs; anything
    // after them is ignored, a carriage return included. 99999999999 does not fit 32 bits and
    // loses its line, while a negative id is accepted. The last line needs no line end.
    const Case cases[] = {
        {"", {}},
        {"7 1 0\n3 0 1\n", {{3, {false, true}}, {7, {true, false}}}},
        {"7 1 0\n7 0 2\n", {{7, {false, true}}}},  // a later line wins; not 0 is true
        {"x 1 1\n4 1\n\n  \n5 1 1 trailing\n", {{5, {true, true}}}},
        {"99999999999 1 1\n-2 0 1\r\n", {{-2, {false, true}}}},
        {"8\t1\t1", {{8, {true, true}}}},
    };
    for (const Case& c : cases) {
        std::map<int32_t, std::pair<bool, bool>> got;
        // The flags are copied into pairs because those can be compared and printed by the test
        // library.
        for (const auto& [id, flags] : parse_quest_tracker_settings(c.text))
            got[id] = {flags.folded, flags.hidden};
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST_F(QuestTracker, AMissingFileGivesNoFlagsAndAFailedWriteKeepsTheOldFile) {
    make_archives({});
    host->oid = 9;
    enter_game();
    EXPECT_FALSE(tracker().is_hidden());
    EXPECT_FALSE(tracker().is_folded());
    // Looking for settings does not create the file; it appears with the first change.
    EXPECT_FALSE(std::filesystem::exists(QUEST_TRACKER_FILE));
    UI::get().change_state(0);

    // The flags already loaded would be kept for the rest of the run, so without this reset the
    // new file would not be read.
    reset_quest_tracker_data();
    write_file("3 0 1\n");
    // The temporary file cannot be written: the old file stays whole.
    std::filesystem::create_directory(std::string(QUEST_TRACKER_FILE) + ".tmp");
    host->oid = 3;
    enter_game();
    state().send_key(KeyType::MENU, 8, true, false);
    // The change holds in memory even though it could not be saved.
    EXPECT_FALSE(tracker().is_hidden());
    EXPECT_EQ(read_file(), "3 0 1\n");
    // The flags stay for the run.
    UI::get().change_state(0);
    enter_game();
    // The file still says that player 3 is hidden. Finding the tracker shown proves that the flags
    // in memory win over the file on the second entry.
    EXPECT_FALSE(tracker().is_hidden());
}

TEST_F(QuestTracker, ReadyRowsComeFirstWithCheckAndBar) {
    make_archives({{4000111, "Bolt"}, {4000112, "Acorn"}});
    hold(4000111, 3);
    hold(4000112, 5);
    // Bolt comes first in the list but has 3 of 10, while Acorn has its 5 of 5. The rows must
    // therefore come out in the opposite order.
    store_quest_tracker_list({{1, 4000111, 10}, {2, 4000112, 5}});
    enter_game();
    step();

    const auto& rows = tracker().get_rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name.get_text(), "Acorn");
    EXPECT_EQ(rows[0].count.get_text(), "5/5");
    EXPECT_EQ(rows[0].count.get_color(), Text::BRIGHT_GREEN);
    EXPECT_EQ(rows[1].name.get_text(), "Bolt");
    EXPECT_EQ(rows[1].count.get_text(), "3/10");
    EXPECT_EQ(rows[1].count.get_color(), Text::WHITE);
    // The header counts the ready rows, not all of them, as long as there is at least one.
    EXPECT_EQ(tracker().get_header_count().get_text(), "1 ready");
    EXPECT_EQ(tracker().get_header_count().get_color(), Text::BRIGHT_GREEN);

    name(nx_item["Etc"]["0400.img"]["04000112"]["info"]["icon"], "acorn");
    new_frame();
    tracker().draw(1.0f);
    const Point<int16_t> p = tracker().get_position();
    // The first row's item icon stands in its slot (origin at its bottom).
    const auto acorn = drawn_named("acorn");
    ASSERT_EQ(acorn.size(), 1u);
    EXPECT_EQ(acorn[0].left_top(), Point<int16_t>(static_cast<int16_t>(p.x() + 9), static_cast<int16_t>(p.y() + 36)));
    // There is one slot for each row but a single check, for the ready one.
    EXPECT_EQ(drawn_named("check").size(), 1u);
    EXPECT_EQ(drawn_named("slot").size(), 2u);
    EXPECT_EQ(drawn_named("open").size(), 1u);
    const auto fill = drawn_named("fill");
    // Only the unfinished row draws the fill; the ready row has a bar picture of its own.
    ASSERT_EQ(fill.size(), 1u);
    // The 1 x 1 picture is stretched to the width of the progress, and 474 / 10 is cut to 47.
    EXPECT_EQ(fill[0].width(), 47);  // 3 x 158 / 10
    EXPECT_EQ(fill[0].height(), 4);
    // Rows are 40 pixels high, so the second row's bar at y 98 matches y 58 in the first.
    EXPECT_EQ(fill[0].left_top(), Point<int16_t>(static_cast<int16_t>(p.x() + 51), static_cast<int16_t>(p.y() + 98)));

    // None ready: the grey number of rows.
    store_quest_tracker_list({{1, 4000111, 10}});
    step();
    EXPECT_EQ(tracker().get_header_count().get_text(), "(1)");
    EXPECT_EQ(tracker().get_header_count().get_color(), Text::SILVER);
}

TEST_F(QuestTracker, CompletingAnObjectiveIsAnnouncedOnce) {
    make_archives({{4000121, "Clover"}, {4000122, "Pebble"}});
    hold(4000121, 6);
    hold(4000122, 1);
    store_quest_tracker_list({{1, 4000121, 7}});
    enter_game();
    // This first step records the objective as incomplete at 6 of 7. An announcement needs such an
    // earlier state to differ from.
    step();
    auto* chat = UI::get().get_element<UIChatBar>();
    ASSERT_NE(chat, nullptr);
    // Entering the game may already have put lines in the chat, so later checks count from here.
    const size_t lines = chat->get_lines().size();
    EXPECT_TRUE(tracker().get_banner().empty());

    hold(4000121, 7);
    step();
    ASSERT_EQ(chat->get_lines().size(), lines + 1);
    EXPECT_EQ(chat->get_lines().back().text, "Clover 7/7: go back to Wren!");
    EXPECT_EQ(chat->get_lines().back().type, ChatLineType::NOTICE);
    EXPECT_EQ(tracker().get_banner().get_text(), "Clover 7/7: go back to Wren!");
    // The timer still holds its full 4000 ms after the step that made the announcement.
    EXPECT_EQ(tracker().get_banner_timer(), 4000);

    // More than needed shows needed/needed; staying complete, a new list or
    // an objective complete from its first row says nothing.
    hold(4000121, 9);
    step();
    EXPECT_EQ(tracker().get_rows()[0].count.get_text(), "7/7");
    store_quest_tracker_list({{1, 4000121, 7}});
    step();
    // Pebble is complete when its row first appears, with 1 held of 1 needed. It was never seen
    // incomplete, so nothing is announced.
    store_quest_tracker_list({{1, 4000121, 7}, {2, 4000122, 1}});
    step();
    EXPECT_EQ(tracker().get_rows().size(), 2u);
    EXPECT_EQ(chat->get_lines().size(), lines + 1);
}

TEST_F(QuestTracker, TheBannerFadesInStaysAndFadesOutEvenWhenHidden) {
    make_archives({});
    enter_game();
    tracker().toggle_hidden();
    tracker().announce("Done");
    const auto banner_left = [this] {
        new_frame();
        tracker().draw(1.0f);
        const auto left = drawn_named("banner left");
        // -1 means that no banner was drawn, which an opacity of 0 could not tell apart from a
        // transparent one.
        return left.empty() ? -1.0f : left[0].color.a();
    };
    // Counts in the frame that banner_left() has just drawn, so it must be called after it.
    const auto glyphs = [this] {
        size_t count = 0;
        for (const DrawnQuad& quad : drawn())
            count += quad.name == "glyph";
        return count;
    };
    struct Case {
        int steps;      // 8 ms each, from the previous case
        float opacity;  // of the banner art
        bool text;
    };
    // The values fit a fade-in over 250 ms and a fade-out over the last 500: 16 steps take 128 ms,
    // and 128 / 250 = 0.512; near the end 104 / 500 = 0.208. The text is left out at the low
    // opacity of 0.208 but drawn at 0.512.
    const Case cases[] = {
        {0, -1.0f, false},  // t = 4000: fully transparent
        {16, 0.512f, true},  // t = 3872
        {40, 1.0f, true},    // t = 3552
        {431, 0.208f, false},  // t = 104
        {13, -1.0f, false},  // t = 0: gone
    };
    for (const Case& c : cases) {
        step(c.steps);
        const float opacity = banner_left();
        // Fully transparent may mean either drawn with an alpha of 0 or not drawn at all; both
        // pass.
        if (c.opacity < 0.0f) {
            EXPECT_LE(opacity, 0.0f) << tracker().get_banner_timer();
        } else {
            EXPECT_NEAR(opacity, c.opacity, 0.01f) << tracker().get_banner_timer();
        }
        EXPECT_EQ(glyphs() > 0, c.text) << tracker().get_banner_timer();
    }
}

TEST_F(QuestTracker, LayoutBelowThePanelsAndAboveTheStatusBar) {
    const Point<int16_t> screen = ui_screen_size();
    ASSERT_EQ(screen, Point<int16_t>(1280, 720));
    make_archives({});
    enter_game();
    auto* bar = UI::get().get_element<UIStatusBar>();
    ASSERT_NE(bar, nullptr);
    // The bar's art is 84 pixels high and stands at the bottom of the screen: 720 - 84 = 636.
    ASSERT_EQ(bar->get_top(), 636);

    struct Case {
        int32_t rows;
        size_t shown;
        int16_t height;
        const char* more;
    };
    // Rows fit while top 62 + height <= 636 - 8.
    const Case cases[] = {
        {1, 1, 80, ""},
        {13, 13, 560, ""},
        {14, 12, 536, "+2 more"},
        {20, 12, 536, "+8 more"},
    };
    for (const Case& c : cases) {
        std::vector<QuestTrackerEntry> entries;
        for (int32_t i = 0; i < c.rows; ++i)
            entries.push_back({i, 4000200 + i, 3});
        store_quest_tracker_list(entries);
        step();
        EXPECT_EQ(tracker().get_shown_rows(), c.shown) << c.rows;
        EXPECT_EQ(tracker().get_dimension(), Point<int16_t>(220, c.height)) << c.rows;
        // The right edge is at 1054 + 220 = 1274, 6 pixels from the edge of the screen, and the
        // top stays put whatever the height.
        EXPECT_EQ(tracker().get_position(), Point<int16_t>(1054, 62)) << c.rows;
        if (c.shown < static_cast<size_t>(c.rows)) {
            EXPECT_EQ(tracker().get_more_line().get_text(), c.more) << c.rows;
        }
    }

    // Folded: the header alone.
    tracker().send_cursor(true, header());
    tracker().send_cursor(false, header());
    step();
    EXPECT_EQ(tracker().get_shown_rows(), 0u);
    EXPECT_EQ(tracker().get_dimension().y(), 30);
}

TEST_F(QuestTracker, AnEmptyListDrawsNothingAndTakesNoClicks) {
    make_archives({});
    enter_game();
    step();
    // With no objectives the window claims no area, so the cursor there is left to whatever lies
    // below.
    EXPECT_FALSE(tracker().is_in_range(header()));
    UI::get().send_cursor(header());
    UI::get().send_cursor(true);
    UI::get().send_cursor(false);
    EXPECT_FALSE(tracker().is_folded());
    // A click that changes no flag must not write the settings either.
    EXPECT_FALSE(std::filesystem::exists(QUEST_TRACKER_FILE));
    new_frame();
    tracker().draw(1.0f);
    EXPECT_TRUE(drawn().empty());

    // Hidden, a list is still not drawn and its header takes no clicks.
    store_quest_tracker_list({{1, 4000131, 2}});
    tracker().toggle_hidden();
    step();
    // The list has a row now, so the hidden flag alone has to keep the header from taking clicks.
    EXPECT_FALSE(tracker().is_in_range(header()));
    new_frame();
    tracker().draw(1.0f);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(QuestTracker, NamesAreShortenedAtCharacterBoundaries) {
    const std::string wide = "Extraordinarily Long Enchanted Acorn of the Deep Woods";
    // Twenty times the same accented letter, two bytes each in UTF-8. A cut at an odd byte would
    // leave half a character.
    const std::string accented = "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9";
    EXPECT_EQ(UIQuestTracker::shorten_name("Acorn", 112), "Acorn");
    for (const std::string& name : {wide, accented}) {
        const std::string cut = UIQuestTracker::shorten_name(name, 112);
        ASSERT_GT(cut.size(), 3u);
        EXPECT_EQ(cut.substr(cut.size() - 3), "...");
        const std::string kept = cut.substr(0, cut.size() - 3);
        // What stands before the dots must be an unchanged beginning of the name.
        EXPECT_EQ(name.compare(0, kept.size(), kept), 0) << cut;
        // The limit includes the dots. Together with the next check, which adds one character of
        // one or two bytes, it shows that the longest possible beginning was kept.
        EXPECT_LE(Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, cut).width(), 112) << cut;
        // Longer by one more character would not fit.
        EXPECT_GT(Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, name.substr(0, kept.size() + (name == wide ? 1 : 2)) + "...")
                      .width(),
                  112)
            << cut;
        if (name == accented) {
            // An even number of bytes means that no letter was split.
            EXPECT_EQ(kept.size() % 2, 0u);
        }
    }
    // Nothing fits: the first character stays.
    EXPECT_EQ(UIQuestTracker::shorten_name("\xc3\xa9\xc3\xa9", 1), "\xc3\xa9...");

    // An item without a name is called by its id.
    make_archives({});
    // Neither archive knows this item, yet its row must still appear.
    store_quest_tracker_list({{1, 4000999, 2}});
    enter_game();
    step();
    ASSERT_EQ(tracker().get_rows().size(), 1u);
    EXPECT_EQ(tracker().get_rows()[0].name.get_text(), "Item 4000999");
}

}  // namespace
}  // namespace test
}  // namespace pq
