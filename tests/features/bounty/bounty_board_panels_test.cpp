// The wanted board's panels, claims and bounty actions: what each panel
// draws for the bounty state (texts, places, colours and art), the row and
// claim clicks, the hint maps, and the packets and prompts of the actions.
#include "../../support/app_temp_dir.h"
#include "../../support/ui_frame_fixture.h"

#include "app/core/configuration.h"
#include "app/game_clock.h"
#include "character/inventory/inventory.h"
#include "character/quill_bounty_state.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "features/bounty/bounty_action.h"
#include "features/bounty/bounty_texts.h"
#include "features/bounty/ui_wanted_board.h"
#include "nxwrite/nx_writer.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// Milliseconds that the fixture's clock returns. It lives at namespace scope so the lambda handed
// to GameClock::set_source needs no capture, and tests move time on by adding to it.
int64_t bounty_panels_now_ms = 0;

// Defaults to state 0, an open bounty; 1, 2 and 7 stand for closed ones in these tests. Level 30
// shows up again in the cap line "Max for level 30".
BountyEntry bounty_panels_entry(int32_t id, const std::string& name, int64_t gold, uint8_t state = 0) {
    BountyEntry entry;
    entry.character_id = id;
    entry.name = name;
    entry.level = 30;
    entry.total_gold = gold;
    entry.state = state;
    entry.skin = 1;
    entry.face = 20000;
    entry.hair = 30000;
    return entry;
}

// The name follows from the id, so claim 7 is "Hero7" in every text. The other fixed values matter
// too: level 40 and 5000 gold appear in the prompts, and 3600 seconds is the start of the "min
// left" countdown.
BountyClaim bounty_panels_claim(int32_t id, int32_t safe_seconds = 0, bool bounty_open = false) {
    BountyClaim claim;
    claim.character_id = id;
    claim.name = "Hero" + std::to_string(id);
    claim.level = 40;
    claim.max_gold = 5000;
    claim.seconds_left = 3600;
    claim.safe_seconds = safe_seconds;
    claim.bounty_open = bounty_open;
    return claim;
}

// Little-endian bytes of a 268 packet, built by hand.
struct BountyPanelsBytes {
    // The packet number comes first, low byte before high: 0x0C, 0x01 reads back as 0x010C, which
    // is 268.
    std::vector<int8_t> data{0x0C, 0x01};
    // The writers return the object itself, so an expected packet is one chained expression read
    // in wire order.
    BountyPanelsBytes& i8(int8_t v) {
        data.push_back(v);
        return *this;
    }
    // The value is made unsigned before the shift, so a negative number gives its plain bit
    // pattern byte by byte. 1500 is 0x5DC and goes out as DC 05 00 00.
    BountyPanelsBytes& i32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<int8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // A two-byte length, low byte first, then the characters without a terminator: "Ann" becomes
    // 03 00 41 6E 6E. The length field holds at most 65535.
    BountyPanelsBytes& str(const std::string& s) {
        data.push_back(static_cast<int8_t>(s.size() & 0xFF));
        data.push_back(static_cast<int8_t>((s.size() >> 8) & 0xFF));
        for (const char c : s)
            data.push_back(static_cast<int8_t>(c));
        return *this;
    }
};

// Common ground for the suites below. It swaps process-wide things (the clock, the bounty state,
// the saved window place, the nx roots and the host's inventory) and puts them back, so tests can
// run in any order. The usual path is archives and balance first, then open_board(), list(), and
// frame() before looking at the draw log.
class BountyBoardFixture : public ::testing::Test {
protected:
    // The members are already built when this body runs, so host() and archives() can be used
    // here.
    BountyBoardFixture() {
        bounty_panels_now_ms = 7000000;
        GameClock::set_source([] { return bounty_panels_now_ms; });
        // The bounty state is a singleton, so a list or art left by an earlier test would
        // otherwise still be there.
        QuillBountyState::get().reset_list();
        QuillBountyState::get().reset_art();
        // With the window at 0,0 a place inside the window and a place on the screen are the same
        // numbers, which is what the drawn places below count on.
        Configuration::get<PosQUILLBOUNTY>().set_point({0, 0});
        // Has to come before nx_etc is emptied and archives() replaces the other three. The
        // destructor reads the vector by index, so the order here and there must match.
        saved_ = {nx_etc, nx_ui, nx_string, nx_map};
        // No Etc data means the board works with its built-in balance: smallest post 1,000 gold,
        // fee 10%, buy-off at 100%. Tests that need other numbers call balance().
        nx_etc = NxNode();
        host().inventory = &bag_;
        // Posts under this name count as the player's own.
        host().own_name = "Ann";
        bag_.set_gold(1000000);
        archives();
    }
    // The host must let go of bag_ here, because members die in reverse order and ui outlives
    // bag_. The nx roots go back in this body as well, while the files their nodes came from are
    // still open.
    ~BountyBoardFixture() override {
        host().inventory = nullptr;
        nx_etc = saved_[0];
        nx_ui = saved_[1];
        nx_string = saved_[2];
        nx_map = saved_[3];
        QuillBountyState::get().reset_list();
        QuillBountyState::get().reset_art();
        Configuration::get<PosQUILLBOUNTY>().set_point({340, 90});
        GameClock::set_source(nullptr);
    }

    // A reference cast, so a host of another type throws std::bad_cast instead of giving a null
    // pointer.
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    static QuillBountyState& bounty() { return QuillBountyState::get(); }
    // Packets pile up in the order they were sent, one byte vector each, until a test clears them.
    const std::vector<std::vector<int8_t>>& packets() { return ui.host.packets; }

    // UI.nx with stamp art and world map spots, String.nx with map names,
    // Map.nx with towns.
    void archives(const std::vector<std::string>& spots = {}, const std::vector<int32_t>& towns = {}) {
        NxWriter ui_nx;
        auto& art = ui_nx.root()["UIWindow2.img"]["QuillBounty"];
        // "Gotcha" is the one stamp with art. Any other stamp name has to fall back to text.
        art["stamp"]["Gotcha"]["big"] = NxPixels::solid(20, 10, 200, 0, 0);
        // The child names of this node are what the board tries to read as map ids, so tests also
        // put in names that are no valid id.
        auto& spot_node = ui_nx.root()["UIWindow2.img"]["QuillWorldMap"]["spot"];
        for (const std::string& spot : spots)
            spot_node[spot]["x"] = 1;
        nx_ui = keep(ui_nx, "UI");

        NxWriter strings;
        // The two names sit under different regions, so a lookup that stopped at the first region
        // would miss the second one.
        strings.root()["Map.img"]["heartland"]["100000000"]["mapName"] = "Harbor";
        strings.root()["Map.img"]["highland"]["200000000"]["mapName"] = "Old Town";
        nx_string = keep(strings, "String");

        NxWriter maps;
        for (const int32_t town : towns) {
            // The path is built from the id: 200000000 goes to Map/Map2/200000000.img. Shorter ids
            // are padded with zeros to nine digits, so an id may have nine digits at most; a
            // longer one would make the unsigned subtraction wrap.
            const std::string id = std::to_string(town);
            maps.root()["Map"]["Map" + std::to_string(town / 100000000)][std::string(9 - id.size(), '0') + id + ".img"]
                ["info"]["town"] = 1;
        }
        // A map that is present and says it is no town, next to 100000000, which has no entry in
        // Map.nx at all. Both have to count as ordinary maps.
        maps.root()["Map"]["Map3"]["300000000.img"]["info"]["town"] = 0;
        nx_map = keep(maps, "Map");
    }
    void balance(const std::map<std::string, int64_t>& keys) {
        NxWriter etc;
        auto& node = etc.root()["QuillBalance.img"];
        // Gives the image a child even when keys is empty, so "the image exists but the key is
        // missing" can be told apart from "no image".
        node["other"] = 1;
        for (const auto& [key, value] : keys)
            node[key] = value;
        nx_etc = keep(etc, "Etc");
    }
    // Writes the archive, opens it and hands back its root. The file stays in files_ until the
    // fixture dies, so nodes taken from it remain usable even after a later archive has replaced
    // the global.
    NxNode keep(NxWriter& writer, const std::string& name) {
        // The running number keeps each path unique, so a second "UI" archive never overwrites one
        // that is still open. The constructor makes UI0, String1 and Map2, so the first balance()
        // writes Etc3.nx.
        const std::string path = (dir.path() / (name + std::to_string(files_.size()) + ".nx")).string();
        writer.save(path);
        files_.push_back(std::make_unique<NxFile>(path));
        return files_.back()->root();
    }

    // board_ is a plain pointer to the board the UI state holds; calling this again moves it on to
    // the new board. The draw log is set for each new board, since a board put without it draws
    // nothing into drawn_.
    UIWantedBoard& open_board() {
        board_ = ui.state().put<UIWantedBoard>();
        board_->set_draw_log(&drawn_);
        return *board_;
    }
    // Before a board is open only the state changes, which is enough for the tests of the free
    // text functions. The map holds the player's own gold by target id, and on_me is the gold on
    // the player's head.
    void list(std::vector<BountyEntry> entries, std::map<int32_t, int64_t> mine = {},
              std::vector<BountyClaim> claims = {}, int32_t on_me = 0) {
        bounty().set_list(std::move(entries), std::move(mine), std::move(claims), on_me);
        if (board_ != nullptr)
            board_->refresh();
    }
    // One frame: update, then draw into a fresh log.
    void frame() {
        // update() goes first so the drawing shows the current clock, gold and debt. The log is
        // emptied in between, so a lookup never finds an item from the frame before.
        board_->update();
        drawn_.clear();
        board_->draw(1.0f);
    }
    // Gives the first item with exactly this text, or null. Art is logged under bracketed names
    // such as "[stamp]". The pointer goes into drawn_ and dies with the next frame().
    const UIWantedBoard::DrawnItem* drawn(const std::string& what) const {
        for (const UIWantedBoard::DrawnItem& item : drawn_) {
            if (item.what == what)
                return &item;
        }
        return nullptr;
    }
    // For texts that appear more than once in a frame, where drawn() would only give the first.
    bool drawn_at(const std::string& what, Point<int16_t> at) const {
        for (const UIWantedBoard::DrawnItem& item : drawn_) {
            if (item.what == what && item.at == at)
                return true;
        }
        return false;
    }
    bool drawn_starting(const std::string& prefix) const {
        for (const UIWantedBoard::DrawnItem& item : drawn_) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test that does not scan the rest of the text.
            if (item.what.rfind(prefix, 0) == 0)
                return true;
        }
        return false;
    }
    // Sends the characters one at a time to a focused field, as a player would, where
    // change_text() sets the whole text at once.
    static void type(Textfield& field, const std::string& text) {
        field.set_state(Textfield::FOCUSED);
        for (const char c : text)
            field.send_char(static_cast<uint8_t>(c));
    }
    // Answers the open yes/no notice.
    void answer(bool yes) {
        // The cast gives null both when no notice is open and when it is another kind of notice.
        // The ASSERT below then leaves only this helper; the calling test is marked as failed but
        // runs on.
        auto* notice = dynamic_cast<UIYesNo*>(ui.state().get(UIElement::NOTICE));
        ASSERT_NE(notice, nullptr);
        notice->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
    }

    // Declared before files_, so the directory is removed only after the archives in it are
    // closed.
    test::AppTempDir dir;
    test::UIFixture ui;
    Inventory bag_;
    std::vector<UIWantedBoard::DrawnItem> drawn_;
    // Null until open_board(); list() relies on that to know whether there is a board to refresh.
    UIWantedBoard* board_ = nullptr;

private:
    // The nx roots from before the test, in the order etc, ui, string, map.
    std::vector<NxNode> saved_;
    // Held by pointer so an open NxFile stays where it is when the vector grows.
    std::vector<std::unique_ptr<NxFile>> files_;
};

// Empty on purpose: GoogleTest takes the suite name from the class, so these only sort the tests
// into groups on the same fixture.
class BountyPanels : public BountyBoardFixture {};
class BountyClaims : public BountyBoardFixture {};
class BountyActions : public BountyBoardFixture {};
// The board's names, each cut once per change.
class TextCut : public BountyBoardFixture {};

// ---- list and details ----

TEST_F(BountyPanels, OffsetTwoOfNineShowsEntriesTwoToEight) {
    // Ids 100 to 108 with names N0 to N8, so the name on a row tells the index of its entry.
    std::vector<BountyEntry> entries;
    for (int32_t i = 0; i < 9; ++i)
        entries.push_back(bounty_panels_entry(100 + i, "N" + std::to_string(i), 1000));
    open_board();
    list(entries);
    // Seven rows fit. Entry 108 has index 8, and the list scrolls just far enough to put it on the
    // last row: 8 - 6 = 2.
    board_->select_target(108);
    ASSERT_EQ(board_->get_list_offset(), 2);
    frame();
    EXPECT_EQ(drawn("N1"), nullptr);
    ASSERT_NE(drawn("N2"), nullptr);
    // Rows start at y 30 and are 54 apart, and the name sits one pixel below the row's top. Row 0
    // gives 31, row 6 gives 30 + 324 + 1 = 355.
    EXPECT_EQ(drawn("N2")->at, Point<int16_t>(66, 31));
    ASSERT_NE(drawn("N8"), nullptr);
    EXPECT_EQ(drawn("N8")->at, Point<int16_t>(66, 30 + 54 * 6 + 1)) << "row 6 is entry 8";
    ASSERT_NE(drawn("[rowPick]"), nullptr);
    EXPECT_EQ(drawn("[rowPick]")->at, Point<int16_t>(12, 30 + 54 * 6));
}

TEST_F(BountyPanels, EmptyListShowsItsTextOnly) {
    // No list() call at all: the state is empty from the fixture's reset. The details then show
    // the bare title "Bounty" and a hint instead of a name.
    open_board();
    frame();
    ASSERT_NE(drawn("No bounties right now."), nullptr);
    EXPECT_EQ(drawn("No bounties right now.")->at, Point<int16_t>(191, 190));
    EXPECT_EQ(drawn("[row]"), nullptr);
    EXPECT_NE(drawn("Bounty"), nullptr);
    EXPECT_NE(drawn("Click a bounty on the left"), nullptr);
}

TEST_F(BountyPanels, ClosedRowsShowTheirStampArtOrText) {
    struct Case {
        std::string stamp;
        uint8_t state;
        std::string text;  // empty: the art
    };
    // The order of choice: art for the stamp if there is any, else the stamp's own text, else a
    // word for the state. State 2 has its own word; the unknown state 7 falls back to the one for
    // state 1.
    const std::vector<Case> cases = {
        {"Gotcha", 1, ""}, {"Nope", 1, "Nope"}, {"", 1, "CAUGHT!"}, {"", 2, "BOUGHT OUT!"}, {"", 7, "CAUGHT!"}};
    open_board();
    for (const Case& c : cases) {
        BountyEntry entry = bounty_panels_entry(5, "Closed", 1000, c.state);
        entry.stamp = c.stamp;
        // The same id comes back in each round, so the board stays open with this row selected and
        // only the stamp and state change.
        list({entry});
        frame();
        SCOPED_TRACE(c.stamp + "/" + std::to_string(c.state));
        EXPECT_NE(drawn("[cross]"), nullptr);
        if (c.text.empty()) {
            ASSERT_NE(drawn("[stamp]"), nullptr);
            // Art and text hang at different heights in the same row: the art 33 pixels below the
            // row's top, the text 22.
            EXPECT_EQ(drawn("[stamp]")->at, Point<int16_t>(12 + 296, 30 + 33));
            EXPECT_EQ(drawn("Gotcha"), nullptr);
        } else {
            EXPECT_EQ(drawn("[stamp]"), nullptr);
            ASSERT_NE(drawn(c.text), nullptr);
            EXPECT_EQ(drawn(c.text)->at, Point<int16_t>(12 + 296, 30 + 22));
        }
        // The details follow the closed state as well: no last-seen place and no way to add gold.
        ASSERT_NE(drawn("This bounty is closed."), nullptr);
        EXPECT_NE(drawn("Not known any more."), nullptr);
        EXPECT_EQ(drawn("Add gold"), nullptr);
    }
}

TEST_F(BountyPanels, LastSeenTextsCountOnFromTheList) {
    BountyEntry seen = bounty_panels_entry(1, "Seen", 1000);
    seen.last_seen_map = 100000000;
    // The age is in whole seconds at the moment the list arrives, and the text adds the time
    // passed since. 59 s plus 999 ms is still under a minute; one more millisecond makes it 60 s,
    // so "1 min ago".
    seen.last_seen_age = 59;
    list({seen});
    EXPECT_EQ(last_seen_text(seen), "Last seen: Harbor (just now)");
    bounty_panels_now_ms += 999;
    EXPECT_EQ(last_seen_text(seen), "Last seen: Harbor (just now)");
    bounty_panels_now_ms += 1;
    EXPECT_EQ(last_seen_text(seen), "Last seen: Harbor (1 min ago)");

    BountyEntry hint = seen;
    // -1 marks a hint by the poster, which has no age. One second has already passed here, so a
    // text that simply added it would reach 0 and say "just now".
    hint.last_seen_age = -1;
    EXPECT_EQ(last_seen_text(hint), "Last seen: Harbor (poster's hint)");

    // Without a map the age does not matter, whether it is a hint, fresh or old.
    for (const int32_t age : {-1, 0, 5000}) {
        BountyEntry nowhere = seen;
        nowhere.last_seen_map = 0;
        nowhere.last_seen_age = age;
        EXPECT_EQ(last_seen_text(nowhere), "Last seen: Unknown");
    }
    // Ids of 0 and below are unknown places. A positive id with no name in String.nx shows its
    // number instead.
    EXPECT_EQ(map_display_name(0), "Unknown");
    EXPECT_EQ(map_display_name(-4), "Unknown");
    EXPECT_EQ(map_display_name(300000000), "Map 300000000");
    EXPECT_EQ(map_display_name(200000000), "Old Town");
}

TEST_F(BountyPanels, LongNameIsCutButKeepsFortyPixels) {
    // The largest gold and level make the texts around the name as wide as they can be, which
    // leaves the name the least room.
    BountyEntry entry = bounty_panels_entry(1, "Maximiliana of the Seven Long Harbors", std::numeric_limits<int64_t>::max());
    entry.level = std::numeric_limits<int32_t>::max();
    open_board();
    list({entry});
    frame();
    std::string name;
    // The shown text is not known beforehand, so the name is found by its place: the first row's
    // name sits at 66,31.
    for (const auto& item : drawn_) {
        if (item.at == Point<int16_t>(66, 31))
            name = item.what;
    }
    // Asks for the three dots and at least one letter. It has to stop the test, because with a
    // shorter text size() - 3 would wrap round and substr would throw.
    ASSERT_GE(name.size(), 4u);
    EXPECT_EQ(name.substr(name.size() - 3), "...");
    EXPECT_EQ(name.rfind("Max", 0), 0u) << "some of the name stays: " << name;
}

TEST_F(TextCut, WantedBoardNamesFollowTheSelectionAndTheList) {
    BountyEntry first = bounty_panels_entry(1, "Maximiliana of the Seven Long Harbors", 800);
    // Long and short poster names are mixed: the long ones must be cut and "Bob" must stay whole.
    first.posts = {{"Alexandrina of the Northern Reaches", 10}, {"Bob", 20}, {"Bartholomew of the Western Shore", 30}};
    BountyEntry second = bounty_panels_entry(2, "Zed", 900);
    second.posts = {{"Constantinople Ironbeard the Elder", 40}};
    open_board();
    list({first, second});
    // The text drawn at a place of the window, or "" when none is.
    const auto text_at = [this](Point<int16_t> at) {
        for (const auto& item : drawn_) {
            if (item.at == at)
                return item.what;
        }
        return std::string();
    };
    // True when the shown text is a real beginning of the whole one followed by three dots. Asking
    // for more than three characters rules out bare dots and keeps the subtraction from wrapping.
    const auto cut_from = [](const std::string& shown, const std::string& whole) {
        return shown.size() > 3 && shown.ends_with("...") && whole.starts_with(shown.substr(0, shown.size() - 3));
    };

    struct Step {
        int32_t selected;
        const char* lines[3];  // the poster lines from the top; "" for none
    };
    // There and back again. Bounty 2 has one poster, so the second and third line must go away,
    // and the return to bounty 1 must bring its own cut names back and not leave those of bounty
    // 2.
    const Step steps[] = {
        {1, {"Alexandrina of the Northern Reaches", "Bob", "Bartholomew of the Western Shore"}},
        {2, {"Constantinople Ironbeard the Elder", "", ""}},
        {1, {"Alexandrina of the Northern Reaches", "Bob", "Bartholomew of the Western Shore"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.selected);
        board_->select_target(step.selected);
        frame();
        for (int16_t i = 0; i < 3; ++i) {
            // Poster lines start at y 111 and are 15 apart, so the three places are 111, 126 and
            // 141.
            const std::string shown = text_at({402, static_cast<int16_t>(111 + 15 * i)});
            const std::string whole = step.lines[i];
            if (whole.size() > 3 && whole != "Bob")
                EXPECT_TRUE(cut_from(shown, whole)) << shown;
            else
                EXPECT_EQ(shown, whole);
        }
        const std::string& name = step.selected == 1 ? first.name : second.name;
        const std::string title = text_at({408, 33});
        // The test does not fix the width of the title: the full text and a proper cut of it both
        // pass, but a title with the other bounty's name does not.
        EXPECT_TRUE(title == "Bounty on " + name || cut_from(title, "Bounty on " + name)) << title;
    }

    // A new list shows in the rows and the title.
    first.name = "Bo";
    // The id and the selection stay the same and only the name differs, so the cut text has to
    // follow the name and not just the selected id.
    list({first, second});
    frame();
    EXPECT_EQ(text_at({66, 31}), "Bo");
    EXPECT_EQ(text_at({408, 33}), "Bounty on Bo");
}

TEST_F(BountyPanels, WeaponIconOfACharacterOffTheMapComesFromTheStoredType) {
    BountyEntry entry = bounty_panels_entry(1, "Archer", 1000);
    // The sum is 458897. Only the 145 in the low part counts, and it stands for the bow.
    entry.weapon_type = 0x70000 + 145;  // the high bits are not part of the stored value
    open_board();
    list({entry});
    frame();
    EXPECT_NE(drawn("[weapon:bow]"), nullptr);
}

TEST_F(BountyPanels, ThePlayersPostShowsAsYoursInAnyLetterCase) {
    BountyEntry entry = bounty_panels_entry(1, "Target", 800);
    // The fixture's player is "Ann". The comparison ignores case, but the line keeps the spelling
    // of the post.
    entry.posts = {{"aNN", 500}, {"Bob", 300}};
    open_board();
    list({entry});
    frame();
    ASSERT_NE(drawn("aNN (you)"), nullptr);
    EXPECT_EQ(drawn("aNN (you)")->color, Text::BROWN);
    EXPECT_EQ(drawn("aNN (you)")->at, Point<int16_t>(402, 111));
    ASSERT_NE(drawn("500"), nullptr);
    EXPECT_EQ(drawn("500")->color, Text::BROWN);
    ASSERT_NE(drawn("Bob"), nullptr);
    EXPECT_EQ(drawn("Bob")->color, Text::CHARCOAL);
    EXPECT_EQ(drawn("Bob")->at, Point<int16_t>(402, 126));
    EXPECT_EQ(drawn("-"), nullptr);
}

TEST_F(BountyPanels, AllPostsAreDrawnAndTheRestSummed) {
    BountyEntry entry = bounty_panels_entry(1, "Target", 800);
    for (int i = 0; i < 40; ++i)
        entry.posts.push_back({"P" + std::to_string(i), 10});
    // Posts beyond those in the list arrive only as a count and a sum, which share one extra line
    // after the last post.
    entry.more_posts = 3;
    entry.more_gold = 4500;
    open_board();
    list({entry});
    frame();
    ASSERT_NE(drawn("P39"), nullptr);
    EXPECT_EQ(drawn("P39")->at.y(), 111 + 15 * 39);
    ASSERT_NE(drawn("+3 more"), nullptr);
    EXPECT_EQ(drawn("+3 more")->at.y(), 111 + 15 * 40);
    EXPECT_NE(drawn("4,500"), nullptr);
}

TEST_F(BountyPanels, CapNoteShowsFullOrTheRoomLeft) {
    struct Case {
        int64_t total;
        std::string note;
        Text::Color color;
    };
    open_board();
    // The room left is the cap less the total: 5000 leaves 0 and 4999 leaves 1. At 6000 the bounty
    // is already over its cap, and the note must say "Full" rather than show a negative room.
    for (const Case& c : {Case{5000, "Full", Text::BROWN}, Case{4999, "up to 1", Text::DIM_GREY},
                          Case{6000, "Full", Text::BROWN}}) {
        BountyEntry entry = bounty_panels_entry(1, "Capped", c.total);
        entry.level_cap_gold = 5000;
        list({entry});
        frame();
        ASSERT_NE(drawn(c.note), nullptr) << c.total;
        EXPECT_EQ(drawn(c.note)->color, c.color);
        EXPECT_EQ(drawn(c.note)->at, Point<int16_t>(587, 285));
        EXPECT_NE(drawn("Max for level 30"), nullptr);
    }
}

TEST_F(BountyPanels, FocusedEmptyAddFieldHidesItsPlaceholder) {
    open_board();
    list({bounty_panels_entry(1, "Target", 1000)});
    frame();
    // Both gold fields carry the same placeholder, so only the place tells them apart: the add
    // field at 403,302 and the open field at 603,184.
    EXPECT_TRUE(drawn_at("Gold (min 1,000)", {403, 302}));
    EXPECT_TRUE(drawn_at("Gold (min 1,000)", {603, 184}));
    board_->add_field().set_state(Textfield::FOCUSED);
    // Drawn without another update(), so the focus is exactly as set above. The placeholder has to
    // depend on the focus at drawing time.
    drawn_.clear();
    board_->draw(1.0f);
    EXPECT_FALSE(drawn_at("Gold (min 1,000)", {403, 302}));
    EXPECT_TRUE(drawn_at("Gold (min 1,000)", {603, 184})) << "the open field's placeholder stays";
}

TEST_F(BountyPanels, RowClicksExplainTheBounty) {
    open_board();
    // The player has gold on two of the three. "Shut" has 500 of it but is closed, so its closed
    // text must win over the text about the player's own gold.
    list({bounty_panels_entry(1, "Mine", 1000), bounty_panels_entry(2, "Shut", 1000, 1),
          bounty_panels_entry(3, "Free", 1000)},
         {{1, 2000}, {2, 500}});
    // An old error is put there first, so each click has to replace the text and also take back
    // the error mark.
    board_->set_error_status("old");
    const Point<int16_t> at = board_->get_position();
    struct Case {
        int32_t row;
        std::string status;
    };
    for (const Case& c : {Case{0, "You have 2,000 gold on Mine. Add more, or take it back (10% fee)."},
                          Case{1, "This bounty is closed. Shut can get a new one later."},
                          Case{2, "Anyone can add gold to the bounty on Free. Type it under Add gold."}}) {
        // The cursor is given in screen places, so the window's position is added. y 40 is ten
        // pixels into the first row, and each row lies 54 further down.
        const Point<int16_t> cursor(static_cast<int16_t>(at.x() + 100), static_cast<int16_t>(at.y() + 40 + 54 * c.row));
        EXPECT_EQ(board_->send_cursor(true, cursor), Cursor::CLICKING);
        EXPECT_EQ(board_->get_selected_target(), c.row + 1);
        EXPECT_EQ(board_->get_status(), c.status);
        EXPECT_FALSE(board_->is_status_error());
    }
}

// ---- claims, hint maps and the bounty on the player ----

TEST_F(BountyClaims, SafeClaimCountsDownThenOffersTheOpenField) {
    open_board();
    // Minutes are rounded up: 61 s gives 2 min, 60 s gives 1 min, and at 0 s the claim is free.
    list({}, {}, {bounty_panels_claim(7, 61)});
    frame();
    ASSERT_NE(drawn("Safe for 2 min"), nullptr);
    EXPECT_EQ(drawn("Safe for 2 min")->at, Point<int16_t>(604, 74));
    // Takes the row in the claims panel, not a character id. A claim in its safe time is still
    // selected, as the note further down shows, but the field gets no focus and the status
    // explains why.
    board_->select_claim(0);
    EXPECT_EQ(board_->get_status(), "Hero7 was just caught: no new bounty for 2 min.");
    EXPECT_TRUE(board_->is_status_error());
    EXPECT_NE(board_->open_field().get_state(), Textfield::FOCUSED);

    bounty_panels_now_ms += 1000;
    frame();
    EXPECT_NE(drawn("Safe for 1 min"), nullptr);

    bounty_panels_now_ms += 60000;
    frame();
    // 61 of the claim's 3600 seconds have passed. The 3539 left round up to 59 min.
    EXPECT_NE(drawn("Max 5,000, 59 min left"), nullptr);
    ASSERT_NE(drawn("max 5,000"), nullptr) << "the selected claim's note";
    board_->select_claim(0);
    EXPECT_EQ(board_->open_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(board_->get_status(), "Type the gold to start the bounty on Hero7 (max 5,000 for level 40).");
    EXPECT_FALSE(board_->is_status_error());
}

TEST_F(BountyClaims, SafeSecondsAtTheIntLimitDoNotOverflow) {
    open_board();
    list({}, {}, {bounty_panels_claim(7, std::numeric_limits<int32_t>::max())});
    frame();
    // 2147483647 / 60 is 35791394 with 7 s left over, so rounded up it is 35791395. Rounding by
    // adding 59 first would overflow a 32-bit int.
    EXPECT_NE(drawn("Safe for 35791395 min"), nullptr);
    board_->select_claim(0);
    EXPECT_EQ(board_->get_status(), "Hero7 was just caught: no new bounty for 35791395 min.");
}

TEST_F(BountyClaims, TimeLeftTexts) {
    // Below an hour the minutes round up and never show less than 1, so 3599 s is "60 min". From
    // an hour on the rest is dropped: 86399 s is 23 h, and 90000 s is a day and exactly one hour.
    // The int limit is 24855 days and 11647 s, which is 3 full hours.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, "1 min left"},          {-5, "1 min left"},         {59, "1 min left"},    {61, "2 min left"},
        {3599, "60 min left"},      {3600, "1 h left"},         {86399, "23 h left"},  {86400, "1 d 0 h left"},
        {90000, "1 d 1 h left"},    {std::numeric_limits<int32_t>::max(), "24855 d 3 h left"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(time_left_text(seconds), text) << seconds;
}

TEST_F(BountyClaims, OpenBountyClaimSelectsItsRowInTheList) {
    std::vector<BountyEntry> entries;
    for (int32_t i = 0; i < 9; ++i)
        entries.push_back(bounty_panels_entry(100 + i, "N" + std::to_string(i), 1000));
    open_board();
    // The claim has 500 safe seconds and an open bounty at once. The open bounty decides, since
    // gold can still be added to it.
    list(entries, {}, {bounty_panels_claim(108, 500, true)});
    // set_selected_claim() takes the character id, while select_claim() below takes the row.
    board_->set_selected_claim(108);
    frame();
    ASSERT_NE(drawn("Open: add gold to it"), nullptr);
    EXPECT_EQ(drawn("Open: add gold to it")->color, Text::DARK_GREEN);
    board_->select_claim(0);
    // The click moves on to the bounty list: it picks the target, scrolls it into view (8 - 6 = 2)
    // and drops the claim selection back to 0.
    EXPECT_EQ(board_->get_selected_target(), 108);
    EXPECT_EQ(board_->get_list_offset(), 2);
    EXPECT_EQ(board_->get_selected_claim(), 0);
    EXPECT_EQ(board_->get_status(), "The bounty on Hero108 is already open. Add gold to it in the middle.");
    EXPECT_FALSE(board_->is_status_error());
}

TEST_F(BountyClaims, NoClaimsTellTheClaimDays) {
    // The board is opened again for each number of days, and the singular needs its own wording.
    for (const auto& [days, line] : std::vector<std::pair<int64_t, std::string>>{{1, "here for 1 day."},
                                                                                 {7, "here for 7 days."}}) {
        balance({{"bountyClaimDays", days}});
        open_board();
        frame();
        EXPECT_NE(drawn("No Claims yet."), nullptr);
        ASSERT_NE(drawn(line), nullptr) << days;
        EXPECT_EQ(drawn(line)->at, Point<int16_t>(693, 118));
        EXPECT_NE(drawn("Unknown"), nullptr) << "the hint map shows without claims";
    }
}

TEST_F(BountyClaims, HintMapsOfferOnlyNumberedMapsThatAreNoTowns) {
    // "abc" and "12x" are no numbers, 99999999999 does not fit an int32, 0 and -5 are not
    // positive, and 200000000 is a town. That leaves 100000000 and 300000000, which come out
    // lowest first although they were added the other way round.
    archives({"300000000", "abc", "99999999999", "0", "-5", "12x", "200000000", "100000000"}, {200000000});
    open_board();
    const std::vector<UIWantedBoard::HintMap>& maps = board_->get_hint_maps();
    ASSERT_EQ(maps.size(), 3u);
    // Entry 0 is the choice of giving no hint. It is there whatever the archive holds, so the
    // index has something to point at.
    EXPECT_EQ(maps[0].map_id, 0);
    EXPECT_EQ(maps[0].name, "Unknown");
    EXPECT_EQ(maps[1].map_id, 100000000);
    EXPECT_EQ(maps[1].name, "Harbor");
    EXPECT_EQ(maps[2].map_id, 300000000);
    EXPECT_EQ(maps[2].name, "Map 300000000");
    EXPECT_EQ(board_->get_hint_index(), 0);

    // New archives alone do not change an open board, so the maps are loaded again by hand. With
    // no usable spot left only "Unknown" remains.
    archives({"abc", "200000000"}, {200000000});
    board_->load_hint_maps();
    ASSERT_EQ(board_->get_hint_maps().size(), 1u);
    EXPECT_EQ(board_->get_hint_maps()[0].name, "Unknown");
}

TEST_F(BountyClaims, DebtLinesOnlyWithADebt) {
    open_board();
    frame();
    EXPECT_NE(drawn("No bounty on you."), nullptr);
    EXPECT_FALSE(drawn_starting("Debt: "));
    EXPECT_EQ(drawn("[fieldDebt]"), nullptr);
    EXPECT_EQ(drawn("All I can"), nullptr);
    EXPECT_EQ(board_->debt_field().get_state(), Textfield::DISABLED);

    // Gold on the player's head and debt are separate values, set through separate calls. The debt
    // is set after the refresh in list(), so it is the update() in frame() that has to notice it.
    list({}, {}, {}, 900);
    bounty().set_debt(1234);
    frame();
    EXPECT_NE(drawn("There is a bounty on you!"), nullptr);
    ASSERT_NE(drawn("Debt: 1,234 gold"), nullptr);
    EXPECT_EQ(drawn("Debt: 1,234 gold")->at, Point<int16_t>(598, 350));
    EXPECT_NE(drawn("All I can"), nullptr);
    EXPECT_NE(drawn("Half of your gold income pays it."), nullptr);
    EXPECT_NE(board_->debt_field().get_state(), Textfield::DISABLED);
}

// ---- actions ----

TEST_F(BountyActions, ParseGoldAmountStopsPastTheLimit) {
    // Posts are limited to 2,000,000,000 gold. Anything above gives 2,000,000,001 and the parser
    // reads no further, so the caller can tell "too much" and even 23 digits cannot overflow the
    // result.
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"", 0}, {"0", 0}, {"999", 999}, {"2000000000", 2000000000}, {"2000000001", 2000000001},
        {"9999999999", 2000000001}, {"99999999999999999999999", 2000000001}};
    for (const auto& [text, value] : cases) {
        Textfield field;
        field.change_text(text);
        EXPECT_EQ(parse_gold_amount(field), value) << text;
    }
}

TEST_F(BountyActions, AddGoldChecksTheAmount) {
    balance({{"bountyMinGold", 1000}});
    open_board();
    list({bounty_panels_entry(1, "Ann", 5000)});
    struct Case {
        std::string typed;
        int64_t gold;
        std::string error;  // empty: sent
    };
    // Each case fails on one check only; the bag of 3,000,000,000, for example, leaves the limit
    // as the only reason to refuse. The last case spends the whole bag to the last coin, and comes
    // last because a sent post leaves the board busy.
    const std::vector<Case> cases = {
        {"", 1000000, "Type how much gold you add to the bounty on Ann."},
        {"9999999999", 3000000000, "That is too much gold for one post."},
        {"999", 1000000, "The smallest amount is 1,000 gold."},
        {"5000", 4999, "You don't have that much gold."},
        {"2000000000", 2000000000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        board_->add_field().change_text(c.typed);
        bag_.set_gold(c.gold);
        // Clears what an earlier case may have sent, so the count below belongs to this case
        // alone.
        ui.host.packets.clear();
        board_->button_pressed(UIWantedBoard::BT_ADD);
        if (c.error.empty()) {
            EXPECT_EQ(packets().size(), 1u);
            EXPECT_TRUE(board_->is_busy());
        } else {
            EXPECT_TRUE(packets().empty());
            EXPECT_EQ(board_->get_status(), c.error);
            EXPECT_TRUE(board_->is_status_error());
        }
    }
}

TEST_F(BountyActions, OpenOnAJustCaughtHeroTellsTheMinutesLeft) {
    open_board();
    list({}, {}, {bounty_panels_claim(7, 61)});
    board_->set_selected_claim(7);
    // A valid amount, so the safe time is the only reason for the refusal. 61 s reads as 2 min;
    // after 60 s the single second left still reads as 1 min.
    board_->open_field().change_text("5000");
    board_->button_pressed(UIWantedBoard::BT_OPEN);
    EXPECT_EQ(board_->get_status(), "Hero7 was just caught: no new bounty for 2 min.");
    bounty_panels_now_ms += 60000;
    board_->open_bounty();
    EXPECT_EQ(board_->get_status(), "Hero7 was just caught: no new bounty for 1 min.");
    EXPECT_TRUE(board_->is_status_error());
    EXPECT_TRUE(packets().empty());

    // 0 means no claim is picked. The amount is still in the field, but a hero has to be picked
    // first.
    board_->set_selected_claim(0);
    board_->open_bounty();
    EXPECT_EQ(board_->get_status(), "Pick a hero from your Claims first.");
}

TEST_F(BountyActions, TakeBackOffersTheGoldLessTheFee) {
    open_board();
    // The fee is 10% rounded down: 1005 gives 100 and 905 back, while 9 gives 0 and the whole 9
    // back. Asking sends nothing yet.
    for (const auto& [mine, prompt] : std::vector<std::pair<int64_t, std::string>>{
             {1005, "Take back your 1,005 gold from the bounty on Ann? You get 905 back; 100 is the fee."},
             {9, "Take back your 9 gold from the bounty on Ann? You get 9 back; 0 is the fee."}}) {
        list({bounty_panels_entry(1, "Ann", 5000)}, {{1, mine}});
        board_->take_back();
        EXPECT_EQ(board_->last_prompt(), prompt);
    }
    EXPECT_TRUE(packets().empty());
}

TEST_F(BountyActions, BuyOffPriceRoundsThePercentUp) {
    // 1001 at 150% is 1501.5 and the price goes up to 1,502, so the player never pays less than
    // the percentage.
    for (const auto& [percent, price] : std::vector<std::pair<int64_t, std::string>>{{100, "1,001"}, {150, "1,502"}}) {
        balance({{"bountyBuyoutPercent", percent}});
        open_board();
        list({}, {}, {}, 1001);
        board_->buy_off();
        EXPECT_EQ(board_->last_prompt(),
                  "Pay " + price + " gold to remove the bounty on you? Each poster gets their own gold back.");
    }
    // The price of the last round still holds. With too little gold the board reports an error and
    // asks nothing.
    bag_.set_gold(1000);
    board_->buy_off();
    EXPECT_EQ(board_->get_status(), "You need 1,502 gold to buy off the bounty on you.");
    EXPECT_TRUE(board_->is_status_error());
}

TEST_F(BountyActions, PayDebtAsksForWhatThePlayerCanPay) {
    open_board();
    bounty().set_debt(500);
    bag_.set_gold(800);
    struct Case {
        std::string typed;
        std::string prompt;
    };
    // An empty field means as much as possible: the debt of 500, since the bag holds 800. Typing
    // 700 is lowered to the 500 owed.
    for (const Case& c : {Case{"", "Pay 500 gold of your debt? The gold is gone for good. That pays it off."},
                          Case{"300", "Pay 300 gold of your debt? The gold is gone for good. Debt left: 200 gold."},
                          Case{"700", "Pay 500 gold of your debt? The gold is gone for good. That pays it off."}}) {
        board_->debt_field().change_text(c.typed);
        board_->pay_debt();
        EXPECT_EQ(board_->last_prompt(), c.prompt) << c.typed;
    }
    // 900 is more than the 800 in the bag and is refused, although the debt of 500 could be paid.
    // The bag is checked against the typed amount, before it is lowered to the debt.
    board_->debt_field().change_text("900");
    board_->pay_debt();
    EXPECT_EQ(board_->get_status(), "You don't have that much gold.");
    EXPECT_TRUE(board_->is_status_error());

    bag_.set_gold(0);
    board_->debt_field().change_text("");
    board_->pay_debt();
    EXPECT_EQ(board_->get_status(), "You have no gold in your bag to pay with.");
    EXPECT_TRUE(packets().empty());
}

TEST_F(BountyActions, DebtPaymentAboveTheIntLimitIsSentCapped) {
    open_board();
    bounty().set_debt(5000000000);
    // The packet has a 32-bit amount, so 3,000,000,000 goes out as 2147483647 instead of wrapping
    // to a negative number. The status still names the amount that was asked for.
    board_->send_debt_payment(3000000000);
    ASSERT_EQ(packets().size(), 1u);
    EXPECT_EQ(packets()[0], BountyPanelsBytes().i8(6).i32(std::numeric_limits<int32_t>::max()).data);
    EXPECT_EQ(board_->get_status(), "Paying 3,000,000,000 gold of your debt...");
}

TEST_F(BountyActions, EnterWhileBusyOnlyUnfocuses) {
    open_board();
    list({bounty_panels_entry(1, "Ann", 5000)});
    board_->update();
    // Busy is set before the typing, so Enter arrives with a valid amount in the field and busy is
    // the only thing that holds it back.
    board_->set_busy_status("Working...");
    type(board_->add_field(), "5000");
    board_->add_field().send_key(KeyType::ACTION, KeyAction::RETURN, true);
    EXPECT_TRUE(packets().empty());
    EXPECT_EQ(board_->add_field().get_state(), Textfield::NORMAL);
    EXPECT_EQ(board_->get_status(), "Working...");
}

TEST_F(BountyActions, YesAfterTheStateChangedSendsNothing) {
    open_board();
    list({bounty_panels_entry(1, "Ann", 5000)}, {{1, 1000}});
    board_->take_back();
    // The new list no longer has the player's gold on this bounty. The question was asked under
    // the old state, so the answer has to check again before it sends.
    list({bounty_panels_entry(1, "Ann", 4000)});
    answer(true);
    EXPECT_TRUE(packets().empty()) << "the player's gold left the bounty meanwhile";

    bounty().set_debt(500);
    board_->pay_debt();
    // The second way for a yes to come too late: the question was open before another action
    // began.
    board_->set_busy_status("Working...");
    answer(true);
    EXPECT_TRUE(packets().empty()) << "busy when the answer came";
}

TEST_F(BountyActions, PacketsOfEachAction) {
    // One usable spot, so the hint maps are "Unknown" and 100000000, and a single step forward
    // picks the real map.
    archives({"100000000"});
    open_board();
    list({bounty_panels_entry(1, "Ann", 5000)}, {{1, 1000}}, {bounty_panels_claim(7)}, 100);
    bounty().set_debt(500);

    board_->add_field().change_text("1500");
    board_->button_pressed(UIWantedBoard::BT_ADD);
    ASSERT_EQ(packets().size(), 1u);
    // Code 1 puts gold on a name and carries the name, the gold and the hint map. Adding to an
    // existing bounty sends map 0.
    EXPECT_EQ(packets()[0], BountyPanelsBytes().i8(1).str("Ann").i32(1500).i32(0).data);
    EXPECT_EQ(board_->get_status(), "Adding 1,500 gold to the bounty on Ann...");

    board_ = ui.state().put<UIWantedBoard>();  // a board that is not busy
    // The list and the debt live in the bounty state, so a fresh board knows them, but its
    // selection and fields start anew. That is why the claim is picked again.
    board_->set_selected_claim(7);
    board_->button_pressed(UIWantedBoard::BT_MAP_NEXT);
    board_->open_field().change_text("2500");
    board_->button_pressed(UIWantedBoard::BT_OPEN);
    ASSERT_EQ(packets().size(), 2u);
    // Opening uses the same code 1 as adding, here with the chosen hint map in the last field.
    EXPECT_EQ(packets()[1], BountyPanelsBytes().i8(1).str("Hero7").i32(2500).i32(100000000).data);

    board_ = ui.state().put<UIWantedBoard>();
    board_->select_target(1);
    board_->button_pressed(UIWantedBoard::BT_TAKE_BACK);
    answer(true);
    ASSERT_EQ(packets().size(), 3u);
    // Code 5 names the target by its character id, where code 1 uses the name.
    EXPECT_EQ(packets()[2], BountyPanelsBytes().i8(5).i32(1).data);
    EXPECT_EQ(board_->get_status(), "Taking back your gold from the bounty on Ann...");

    board_->button_pressed(UIWantedBoard::BT_BUY_OFF);
    answer(false);
    EXPECT_EQ(packets().size(), 3u) << "no sends nothing";
    board_->button_pressed(UIWantedBoard::BT_BUY_OFF);
    answer(true);
    ASSERT_EQ(packets().size(), 4u);
    // Buying off needs no data: the packet is the number 268 and code 2, three bytes in all.
    EXPECT_EQ(packets()[3], BountyPanelsBytes().i8(2).data);

    board_ = ui.state().put<UIWantedBoard>();
    board_->debt_field().change_text("200");
    board_->button_pressed(UIWantedBoard::BT_PAY_DEBT);
    answer(true);
    ASSERT_EQ(packets().size(), 5u);
    // Code 6 carries the gold to pay. 200 is less than the debt of 500, so it goes out as typed.
    EXPECT_EQ(packets()[4], BountyPanelsBytes().i8(6).i32(200).data);

    // The sighting packet, code 3 with one id, is built directly, since none of the board's
    // buttons above sends it.
    EXPECT_EQ(BountyAction::sighting(9).bytes(), BountyPanelsBytes().i8(3).i32(9).data);
}

}  // namespace
}  // namespace pq
