// World select, character select, the soft keyboard and the PIC flows.
#include "login_road_fixture.h"
#include "../../../support/app_temp_dir.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "character/look/char_look.h"
#include "data/nx/nx_files.h"
#include "net/handlers/login/login_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_char_select.h"
#include "ui/windows/login/ui_login_notice.h"
#include "ui/windows/login/ui_soft_key.h"
#include "ui/windows/login/ui_world_select.h"

#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::WireWorld;

// The load list gets one zero entry per channel so that it agrees with channel_count. The count is
// narrowed to a byte, so channels has to lie between 0 and 255.
WorldEntry world_with(uint8_t id, int channels) {
    WorldEntry world;
    world.world_id = id;
    world.channel_count = static_cast<uint8_t>(channels);
    world.channel_loads.assign(static_cast<size_t>(channels), 0);
    return world;
}

class WorldSelect : public test::LoginRoadTest {};

// finish_list enters a world that has a channel and takes the saved channel only if that world has
// it. With 3 saved, a world of 10 channels gives 3, a world of 2 falls back to 0, and a world of 4
// still has 3 because channels count from 0. In the third case world 0 is passed over for having
// none, and in the last case no world can be entered.
TEST_F(WorldSelect, RemembersTheChannelOnlyWhereItExists) {
    const struct {
        std::vector<int> channels;  // per world, ids 0, 1...
        uint8_t world;
        uint8_t channel;
        bool entered;
    } cases[] = {
        {{10}, 0, 3, true},
        {{2}, 0, 0, true},
        {{0, 4}, 1, 3, true},
        {{0, 0}, 0, 3, false},
    };
    for (const auto& c : cases) {
        Configuration::get<DefaultChannel>().set_string("3");
        Configuration::get<DefaultWorld>().set_string("1");  // plays no part
        wait_for_answer();
        UIWorldSelect* select = UI::get().emplace<UIWorldSelect>();
        // Hidden first, so that the activity checked below comes from finish_list: it shows the
        // window when no world can be entered and leaves it hidden otherwise.
        select->deactivate();
        for (size_t i = 0; i < c.channels.size(); ++i)
            select->add_world(world_with(static_cast<uint8_t>(i), c.channels[i]));
        EXPECT_EQ(select->finish_list(), c.entered);
        EXPECT_EQ(select->is_active(), !c.entered);
        // Without an entry there is no choice to check, so the world and channel in such a row
        // have no effect.
        if (c.entered) {
            EXPECT_EQ(Configuration::get().get_world(), c.world);
            EXPECT_EQ(Configuration::get().get_channel(), c.channel);
        }
    }
}

// The one channel makes finish_list enter at once, which leaves the player only the wait box.
// Pressing its button 0 has to remove world select as well, or the hidden window would stay behind
// in the login state.
TEST_F(WorldSelect, CancellingTheAutomaticEntryReturnsToLogin) {
    wait_for_answer();
    UIWorldSelect* select = UI::get().emplace<UIWorldSelect>();
    select->add_world(world_with(0, 1));
    select->finish_list();
    UIElement* wait = window(UIElement::LOGINWAIT);
    ASSERT_NE(wait, nullptr);
    wait->button_pressed(0);
    EXPECT_EQ(get<UIWorldSelect>(), nullptr);
}

// The view size is set before the login state opens. The expected point agrees with an 800 x 600
// design scaled by 768 / 600 = 1.28 and centred across: 515 becomes 659, and 8 becomes 10 plus a
// margin of (1366 - 1024) / 2 = 171, which gives 181. Nothing is restored at the end because the
// fixture's SetUp sets the view again for each test.
TEST_F(WorldSelect, ScalesTheDesignToTheScreen) {
    Constants::get().set_viewwidth(1366);
    Constants::get().set_viewheight(768);
    open_login_state();
    name_pictures({nx_ui["Login.img"]["Common"]["BtExit"]["normal"]["0"]}, "exit");
    // Draws a new frame at each call and returns the top left corners of the exit button's boxes,
    // so an empty list means that the scene was not drawn.
    const auto exits = [this] {
        std::vector<Point<int16_t>> found;
        for (const test::DrawnQuad& quad : draw_frame())
            if (quad.name == "exit")
                found.push_back(quad.left_top());
        return found;
    };
    UIWorldSelect* select = UI::get().emplace<UIWorldSelect>();
    EXPECT_EQ(select->to_screen(8, 515), Point<int16_t>(181, 659));
    // No world has a channel: the scene shows, its exit at the scaled place.
    select->add_world(world_with(0, 0));
    EXPECT_FALSE(select->finish_list());
    EXPECT_EQ(exits(), std::vector<Point<int16_t>>{Point<int16_t>(181, 659)});
    // A world with a channel is entered at once and the scene stays hidden.
    select = UI::get().emplace<UIWorldSelect>();
    select->deactivate();
    select->add_world(world_with(0, 1));
    EXPECT_TRUE(select->finish_list());
    EXPECT_TRUE(exits().empty());
}

// Opens character select on a list made by the test server's own writer. The look and PIC tests
// build on it through open.
class CharSelect : public test::LoginRoadTest {
protected:
    // Characters with the top (none for 0) and the job, as the server lists them.
    UICharSelect* open(int characters, int32_t slots, int8_t mode = 2, int32_t top = 0, int16_t job = 0) {
        open_login_state();
        std::vector<CharEntry> entries;
        // The int parameter characters hides the fixture's method of the same name, so the call
        // has to be qualified.
        for (testserver::WireChar& wire : test::LoginRoadTest::characters(characters)) {
            wire.stats.job = job;
            if (top != 0)
                wire.look.equips = {{5, top}};
            // Each character is written in wire form and read back, so the window gets entries
            // from the client's own parser. The first two bytes of the body come from the packet
            // itself and not from put_char, so the reader starts behind them.
            testserver::Packet packet(0);
            testserver::put_char(packet, wire);
            PacketReader reader(reinterpret_cast<const int8_t*>(packet.body().data()) + 2, packet.body().size() - 2);
            entries.push_back(parse_char_entry(reader));
        }
        // The count is passed as a signed byte, so a test can ask for at most 127 characters.
        return UI::get().emplace<UICharSelect>(entries, static_cast<int8_t>(characters), slots, mode);
    }
};

// A page holds three pedestals, so eight slots need three pages. Turning right selects the first
// slot of the new page even when it is free: 3, then 6, then 0 after the wrap. Turning left
// selects the last character of the page instead, which on page 1 (slots 3 to 5) is index 4.
TEST_F(CharSelect, FiveCharactersInEightSlots) {
    UICharSelect* select = open(5, 8);
    EXPECT_EQ(select->get_page_count(), 3);
    EXPECT_EQ(select->get_selected(), 0);
    EXPECT_EQ(select->slot_count_text(), "05/08");
    EXPECT_EQ(select->get_name_label().inner().get_text(), "Char0");
    EXPECT_EQ(select->get_level_label().inner().get_text(), "Lv. 10");

    select->button_pressed(UICharSelect::BT_PAGE_RIGHT);
    EXPECT_EQ(select->get_page(), 1);
    EXPECT_EQ(select->get_selected(), 3);
    select->button_pressed(UICharSelect::BT_PAGE_RIGHT);
    EXPECT_EQ(select->get_page(), 2);
    EXPECT_EQ(select->get_selected(), 6);  // a free slot: nothing highlighted
    // Wraps to the first page and its first slot.
    select->button_pressed(UICharSelect::BT_PAGE_RIGHT);
    EXPECT_EQ(select->get_page(), 0);
    EXPECT_EQ(select->get_selected(), 0);
    // Back from the first page to the last; it holds no character.
    select->button_pressed(UICharSelect::BT_PAGE_LEFT);
    EXPECT_EQ(select->get_page(), 2);
    select->button_pressed(UICharSelect::BT_PAGE_LEFT);
    EXPECT_EQ(select->get_page(), 1);
    EXPECT_EQ(select->get_selected(), 4);
}

// The saved index is kept although only 0 and 1 exist: 7 / 3 = 2 gives the page, and neither name
// tag is marked. Code that reads the selected character therefore has to check the index against
// the list first.
TEST_F(CharSelect, SavedIndexPastTheListSelectsNothing) {
    Configuration::get<DefaultCharacter>().set_string("7");
    UICharSelect* select = open(2, 9);
    EXPECT_EQ(select->get_page(), 2);
    EXPECT_EQ(select->get_selected(), 7);
    EXPECT_FALSE(select->get_name_tag(0).is_selected());
    EXPECT_FALSE(select->get_name_tag(1).is_selected());
}

// Pages are the slots divided by three, rounded up, and a negative slot count is treated as none.
// The panel has two digits and shows only the low byte of a large count, so 300 reads 300 - 256 =
// 44, while the page count still uses all 300 slots and gives 100. Each case is also drawn, to run
// the drawing code with few or no characters.
TEST_F(CharSelect, EmptyAccountAndOddCounts) {
    const struct {
        int characters;
        int32_t slots;
        const char* panel;
        int32_t pages;
    } cases[] = {{0, 6, "00/06", 2}, {3, 3, "03/03", 1}, {0, -4, "00/00", 0}, {1, 300, "01/44", 100}};
    for (const auto& c : cases) {
        UICharSelect* select = open(c.characters, c.slots);
        EXPECT_EQ(select->slot_count_text(), c.panel);
        EXPECT_EQ(select->get_page_count(), c.pages);
        draw_frame();
    }
}

// 2147483647 / 3 rounded up is 715827883. Adding 2 before the division would already overflow an
// int32, so the rounding has to be done in a wider type or in another way.
TEST_F(CharSelect, TheLargestSlotCountTurnsPagesWithoutOverflow) {
    UICharSelect* select = open(5, 2147483647);
    EXPECT_EQ(select->get_page_count(), 715827883);
    // From the first page back to the last: its pedestals lie past the int32
    // range and hold no character, so the selection stays.
    select->button_pressed(UICharSelect::BT_PAGE_LEFT);
    EXPECT_EQ(select->get_page(), 715827882);
    EXPECT_EQ(select->get_selected(), 0);
    EXPECT_EQ(select->get_name_label().inner().get_text(), "Char0");
    draw_frame();
    // The slot index is 715827882 * 3 + 2 = 2147483648, one more than an int32 can hold, so the
    // selection is kept in a wider type. With a narrower one it would turn negative or point at a
    // wrong slot.
    select->button_pressed(UICharSelect::BT_PEDESTAL0 + 2);
    EXPECT_EQ(select->get_selected(), 2147483648);
    EXPECT_FALSE(select->get_name_tag(0).is_selected());
    // On a pedestal with a character this click enters the game. Here the selected index is far
    // past the list, so it has to be checked before an entry is read.
    select->doubleclick(select->to_screen(253 + 72 * 2, 298));
    draw_frame();
    select->button_pressed(UICharSelect::BT_PAGE_RIGHT);
    EXPECT_EQ(select->get_page(), 0);
    EXPECT_EQ(select->get_selected(), 0);
    EXPECT_TRUE(select->get_name_tag(0).is_selected());
}

// Index 0 is removed, so every later character moves down one place and the selection must follow
// its character, not its number. Index 3 becomes 2 and the page turns back from 1 to 0, while
// index 4 becomes 3 and stays on page 1.
TEST_F(CharSelect, DeletingACharacterBeforeTheSelectedOneKeepsTheSelection) {
    const struct {
        int characters;
        int selected;        // before the delete, by index
        int32_t page;        // after it: the page that shows the selection
    } cases[] = {{3, 2, 0}, {4, 3, 0}, {5, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        UICharSelect* select = open(c.characters, 6);
        // One turn to the right for every three indexes, then the remainder picks the pedestal:
        // index 4 takes one turn and pedestal 1.
        for (int turns = 0; turns < c.selected / 3; ++turns)
            select->button_pressed(UICharSelect::BT_PAGE_RIGHT);
        select->button_pressed(static_cast<uint16_t>(UICharSelect::BT_PEDESTAL0 + c.selected % 3));
        ASSERT_EQ(select->get_selected(), c.selected);
        // Copied before the removal, because the entries move afterwards and this index then means
        // another character.
        const std::string name = select->get_characters()[static_cast<size_t>(c.selected)].stats.name;

        select->remove_character(select->get_characters()[0].id);
        EXPECT_EQ(select->get_selected(), c.selected - 1);
        EXPECT_EQ(select->get_page(), c.page);
        EXPECT_EQ(select->get_name_label().inner().get_text(), name);
        // Goes through all remaining characters to catch tags or looks that did not move along
        // with the entries: name, tag and stance have to agree at every index.
        for (size_t i = 0; i < select->get_characters().size(); ++i) {
            const bool chosen = static_cast<int64_t>(i) == select->get_selected();
            EXPECT_EQ(select->get_characters()[i].stats.name == name, chosen) << i;
            EXPECT_EQ(select->get_name_tag(i).is_selected(), chosen) << i;
            EXPECT_EQ(select->get_look(i).get_stance(), chosen ? Stance::WALK1 : Stance::STAND1) << i;
        }
    }
}

// The script expects id 102 in packet 19. Ids start at 100, so that is index 2, the character
// still selected after the addition and both removals.
TEST_F(CharSelect, AddRemoveAndDoubleClick) {
    start_server("accept\nexpect 35 end\nexpect 19 i32:102 str:* str:* end\nquiet 200\n");
    UICharSelect* select = open(3, 6);
    CharEntry added;
    added.id = 200;
    added.stats.name = "Newcomer";
    select->add_character(added);
    // The window is checked only after both calls. The new character comes after the first three
    // at index 3, which puts it on page 3 / 3 = 1.
    select->after_add_character();
    EXPECT_EQ(select->get_page(), 1);
    EXPECT_EQ(select->get_selected(), 3);
    EXPECT_EQ(select->slot_count_text(), "04/06");

    // Deleting the only character of page 1 turns to page 0, its last character.
    select->remove_character(200);
    EXPECT_EQ(select->get_page(), 0);
    EXPECT_EQ(select->get_selected(), 2);
    // An id that is not in the list removes nothing.
    select->remove_character(999);
    EXPECT_EQ(select->get_characters().size(), 3u);

    // A double click on the selected pedestal enters the game.
    // The pointer rests on it, as it does during a real double click.
    const Point<int16_t> pedestal = select->to_screen(253 + 72 * 2, 298) + Point<int16_t>(5, 5);
    select->send_cursor(false, pedestal);
    select->doubleclick(pedestal);
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
    // What is remembered is the index in the list, not the character's id 102.
    EXPECT_EQ(Configuration::get<DefaultCharacter>().get_string(), "2");
}

// 7000 / 8 = 875 updates of 8 ms make seven seconds, by which time the panel has slid away by its
// full PANEL_SLIDE. The click on the badge starts the way back, and 100 more updates (800 ms) are
// enough to finish it.
TEST_F(CharSelect, SlotPanelHidesAndTheBadgeBringsItBack) {
    UICharSelect* select = open(1, 3);
    for (int step = 0; step < 7000 / 8; ++step)
        select->update();
    EXPECT_EQ(select->get_panel_offset(), UICharSelect::PANEL_SLIDE);
    const Point<int16_t> badge = select->to_screen(8, 90) + Point<int16_t>(2, 2);
    EXPECT_EQ(select->send_cursor(true, badge), Cursor::CLICKING);
    for (int step = 0; step < 100; ++step)
        select->update();
    EXPECT_EQ(select->get_panel_offset(), 0);
}

// The characters' looks on the recording renderer, with one body and one
// coat in the archive: each box tells where its look stands.
class CharSelectLooks : public CharSelect {
protected:
    static constexpr int32_t TOP = 1040002;

    // The archive has to be in nx_character before CharLook::init runs. The call to open is
    // qualified because CharSelect's own open hides the one that loads archives.
    void SetUp() override {
        CharSelect::SetUp();
        NxWriter character;
        test::put_look_art(character.root(), {0}, {TOP});
        nx_character = test::WidgetTest::open(character, "CharacterLooks.nx");
        CharLook::init();
    }

    // The boxes of one name drawn in a whole frame.
    std::vector<test::DrawnQuad> quads(const std::string& wanted) {
        // Both kinds are named before the frame that counts is drawn. Each call draws a frame of
        // its own, so bodies and tops in a test come from separate frames.
        name_pictures(test::look_bodies(0), "body");
        name_pictures(test::look_tops(TOP), "top");
        std::vector<test::DrawnQuad> found;
        for (const test::DrawnQuad& quad : draw_frame())
            if (quad.name == wanted)
                found.push_back(quad);
        return found;
    }
    // Whether a box stands on the point: centred on it, its bottom on it.
    static bool stands_on(const test::DrawnQuad& quad, Point<int16_t> point) {
        // The midpoint is the same when left and right are swapped, as the absolute width taken in
        // the test below allows for.
        return (quad.left + quad.right) / 2 == point.x() && quad.bottom == point.y();
    }
};

// The boxes are matched to pedestals by their order in the log, so this also relies on the looks
// being drawn in list order.
TEST_F(CharSelectLooks, EachCharacterStandsDressedOnItsPedestalAndFreeSlotsShowNone) {
    UICharSelect* select = open(2, 3, UICharSelect::PIC_NONE, TOP);
    // 1280 x 720: scale 1.2 from the top left corner.
    const auto pedestal = [select](int k) { return select->to_screen(static_cast<int16_t>(278 + 72 * k), 374); };
    const std::vector<test::DrawnQuad> bodies = quads("body");
    ASSERT_EQ(bodies.size(), 2u);
    const std::vector<test::DrawnQuad> tops = quads("top");
    ASSERT_EQ(tops.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(stands_on(bodies[static_cast<size_t>(k)], pedestal(k)));
        EXPECT_TRUE(stands_on(tops[static_cast<size_t>(k)], pedestal(k)));
        // The 20 x 40 body at scale 1.2 is 24 x 48.
        EXPECT_EQ(std::abs(bodies[static_cast<size_t>(k)].width()), 24);
        EXPECT_EQ(bodies[static_cast<size_t>(k)].height(), 48);
    }
    for (const test::DrawnQuad& body : bodies)
        EXPECT_FALSE(stands_on(body, pedestal(2))) << "a look on the free slot";
}

TEST_F(CharSelectLooks, TheSelectedCharacterWalksAndTheOthersStand) {
    UICharSelect* select = open(3, 6, UICharSelect::PIC_NONE, TOP);
    EXPECT_EQ(select->get_look(0).get_stance(), Stance::WALK1);
    EXPECT_EQ(select->get_look(1).get_stance(), Stance::STAND1);
    select->button_pressed(UICharSelect::BT_PEDESTAL0 + 2);
    EXPECT_EQ(select->get_look(0).get_stance(), Stance::STAND1);
    EXPECT_EQ(select->get_look(2).get_stance(), Stance::WALK1);
    // Every look steps with the window.
    for (int step = 0; step < 40; ++step)
        select->update();
    // Forty updates are 320 ms. The standing look has to advance as well, not just the selected
    // one.
    EXPECT_NE(select->get_look(2).frame_state().get(), 0);
    EXPECT_NE(select->get_look(1).frame_state().get(), 0);

    // A removed character's look goes with it: the next one moves up and
    // walks in the selected place.
    select->remove_character(101);
    ASSERT_EQ(select->get_characters().size(), 2u);
    EXPECT_EQ(select->get_look(1).get_stance(), Stance::WALK1);
    EXPECT_EQ(quads("body").size(), 2u);

    // An added character stands on the next pedestal.
    CharEntry added;
    added.id = 300;
    added.stats.name = "Newcomer";
    added.look.face = 20000;
    added.look.hair = 30000;
    select->add_character(added);
    select->after_add_character();
    EXPECT_EQ(select->get_selected(), 2);
    EXPECT_EQ(select->get_look(2).get_stance(), Stance::WALK1);
    const std::vector<test::DrawnQuad> bodies = quads("body");
    // The count has to stop the test when it is wrong, because bodies[2] is read next.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_TRUE(stands_on(bodies[2], select->to_screen(278 + 72 * 2, 374)));
}

class SoftKey : public test::LoginRoadTest {
protected:
    // The callbacks report into accepted and cancels, which belong to the test and keep their
    // values when another keyboard is opened.
    UISoftKey* open_keyboard() {
        open_login_state();
        return UI::get().emplace<UISoftKey>([this](const std::string& pic) { accepted = pic; },
                                            [this] { ++cancels; });
    }
    void letter(UISoftKey* keys, int k) { keys->button_pressed(static_cast<uint16_t>(UISoftKey::BT_LETTER0 + k)); }
    void digit(UISoftKey* keys, int k) { keys->button_pressed(static_cast<uint16_t>(UISoftKey::BT_DIGIT0 + k)); }
    // Rounds up to whole updates of 8 ms: 100 ms takes 13 of them, and 0 takes none.
    static void wait_ms(UISoftKey* keys, int ms) {
        for (int t = 0; t < ms; t += 8)
            keys->update();
    }

    std::string accepted;
    int cancels = 0;
};

// Pressing the same key again soon replaces the last letter with the key's next one, so three taps
// on key 0 give c. After a pause of 1000 ms, or on another key, a new letter begins, as in aa and
// ad. Tab 1 types small letters and tab 2 capitals. In the last case key 9 adds nothing, and two
// taps on key 8 give z.
TEST_F(SoftKey, MultiTapLetters) {
    const struct {
        uint16_t tab;
        std::vector<std::pair<int, int>> presses;  // key, wait in ms before the next
        const char* text;
    } cases[] = {
        {1, {{0, 100}, {0, 100}, {0, 0}}, "c"},
        {1, {{0, 1000}, {0, 0}}, "aa"},
        {1, {{0, 0}, {1, 0}}, "ad"},
        {2, {{0, 100}, {0, 0}}, "B"},
        {1, {{9, 0}, {8, 100}, {8, 0}}, "z"},
    };
    for (const auto& c : cases) {
        UISoftKey* keys = open_keyboard();
        keys->button_pressed(static_cast<uint16_t>(UISoftKey::BT_TAB0 + c.tab));
        for (const auto& [key, wait] : c.presses) {
            letter(keys, key);
            wait_ms(keys, wait);
        }
        EXPECT_EQ(keys->get_text(), c.text);
    }
}

// Digit button 0 types 1, so the rows stand for 12345, 123456, 111234 and 111123. Six characters
// are enough, a run of three equal ones passes and a run of four is refused.
TEST_F(SoftKey, OkChecksLengthAndRuns) {
    const struct {
        std::vector<int> digits;
        const char* message;  // empty: accepted
    } cases[] = {
        {{0, 1, 2, 3, 4}, "The PIC needs to be at least 6 characters long."},
        {{0, 1, 2, 3, 4, 5}, ""},
        {{0, 0, 0, 1, 2, 3}, ""},
        {{0, 0, 0, 0, 1, 2}, "Your 2nd password cannot contain three of the same character in a row."},
    };
    for (const auto& c : cases) {
        // Cleared for each case, or the PIC accepted in an earlier one would make a refusal look
        // like a success.
        accepted.clear();
        UISoftKey* keys = open_keyboard();
        for (int k : c.digits)
            digit(keys, k);
        keys->button_pressed(UISoftKey::BT_OK);
        EXPECT_EQ(keys->get_message(), c.message);
        EXPECT_EQ(accepted.empty(), *c.message != '\0');
        // An accepted PIC closes the keyboard; a refused one leaves it open to show the message.
        EXPECT_EQ(get<UISoftKey>() == nullptr, *c.message == '\0');
    }
}

// Fifteen digits and one letter fill the text. The second tap on key 3 changes j to k in place, so
// the limit must not block it, while a further digit would lengthen the text and is dropped.
TEST_F(SoftKey, SixteenCharactersAtMostButTapsStillCycle) {
    UISoftKey* keys = open_keyboard();
    for (int i = 0; i < 15; ++i)
        digit(keys, 1);
    keys->button_pressed(static_cast<uint16_t>(UISoftKey::BT_TAB0 + 1));
    letter(keys, 3);
    letter(keys, 3);
    EXPECT_EQ(keys->get_text().size(), 16u);
    EXPECT_EQ(keys->get_text().back(), 'k');
    keys->button_pressed(static_cast<uint16_t>(UISoftKey::BT_TAB0));
    digit(keys, 2);
    EXPECT_EQ(keys->get_text().size(), 16u);
    keys->button_pressed(UISoftKey::BT_DEL);
    EXPECT_EQ(keys->get_text().size(), 15u);
}

TEST_F(SoftKey, TypedLettersAreRefusedAndEscapeCancels) {
    UISoftKey* keys = open_keyboard();
    keys->update();
    type("a1");
    EXPECT_EQ(keys->get_text(), "");
    EXPECT_EQ(keys->get_message(), "and the numbers and letters can only be entered using a mouse.");
    press(GLFW_KEY_ESCAPE);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(get<UISoftKey>(), nullptr);
    // Calls the window directly, past the UI's key handling. The counter goes on from the first
    // keyboard, so it reaches 2.
    open_keyboard()->send_key(0, true, true);
    EXPECT_EQ(cancels, 2);
}

class PicFlows : public CharSelect {
protected:
    UISoftKey* keyboard() { return get<UISoftKey>(); }
    // A notice that exists but is not active counts as none, so a test cannot press a question
    // that has already been closed.
    UILoginNotice* notice() {
        UILoginNotice* n = get<UILoginNotice>();
        return n != nullptr && n->is_active() ? n : nullptr;
    }
    // Types the PIC on the open keyboard and confirms it. A missing keyboard fails the test but
    // leaves only this helper, so the calling test goes on.
    void enter_pic(const std::string& digits) {
        UISoftKey* keys = keyboard();
        ASSERT_NE(keys, nullptr);
        // The digit buttons run from 1 to 9 and then 0, so '1' is button 0 and '0' is button 9.
        for (char c : digits)
            keys->button_pressed(static_cast<uint16_t>(UISoftKey::BT_DIGIT0 + (c == '0' ? 9 : c - '1')));
        keys->button_pressed(UISoftKey::BT_OK);
    }
};

// Neither step opens the keyboard: the select button alone sends packet 19, and the yes on notice
// 13 sends packet 23 directly.
TEST_F(PicFlows, NoPicSelectsAtOnceAndDeletesWithAnEmptyPic) {
    start_server("accept\nexpect 35 end\nexpect 19 i32:100 str:* str:* end\nexpect 23 str:\"\" i32:100 end\nquiet 200\n");
    UICharSelect* select = open(2, 6, UICharSelect::PIC_NONE);
    select->button_pressed(UICharSelect::BT_SELECT);
    select->button_pressed(UICharSelect::BT_DELETE);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_id(), 13);
    notice()->button_pressed(UILoginNotice::BT_YES);
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

// Selecting opens the keyboard at once, while deleting asks notice 13 first and opens it after the
// yes. Two different PICs are typed, so a value kept from the first request would fail the second.
TEST_F(PicFlows, RequiredPicGoesFirst) {
    start_server("accept\nexpect 35 end\nexpect 30 str:123456 i32:100 str:* str:* end\n"
                 "expect 23 str:654321 i32:100 end\nquiet 200\n");
    UICharSelect* select = open(2, 6, UICharSelect::PIC_REQUIRED);
    select->button_pressed(UICharSelect::BT_SELECT);
    enter_pic("123456");
    select->button_pressed(UICharSelect::BT_DELETE);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_id(), 13);
    notice()->button_pressed(UILoginNotice::BT_YES);
    enter_pic("654321");
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

// Jobs below 1000 get question 13 with two buttons, and from 1000 on they get notice 55 with one.
TEST_F(PicFlows, AdvancedJobAsksNoQuestionAndNoOnlyRefreshes) {
    // The job compares as an unsigned 16-bit number: -1 is 65535.
    const struct {
        int16_t job;
        uint16_t notice;
    } cases[] = {{0, 13}, {999, 13}, {1000, 55}, {2112, 55}, {-1, 55}};
    for (const auto& c : cases) {
        UICharSelect* select = open(1, 3, UICharSelect::PIC_REQUIRED, 0, c.job);
        // Lets the slot panel slide away first, so that the offset of 0 after the no shows that
        // the answer brought it back.
        for (int step = 0; step < 7000 / 8; ++step)
            select->update();
        select->button_pressed(UICharSelect::BT_DELETE);
        ASSERT_NE(notice(), nullptr) << "job " << c.job;
        EXPECT_EQ(notice()->get_id(), c.notice) << "job " << c.job;
        if (c.notice == 55) {
            // One button, straight to the keyboard.
            EXPECT_FALSE(notice()->has_two_buttons()) << "job " << c.job;
            notice()->button_pressed(UILoginNotice::BT_YES);
            EXPECT_NE(keyboard(), nullptr) << "job " << c.job;
        } else {
            EXPECT_TRUE(notice()->has_two_buttons()) << "job " << c.job;
            notice()->button_pressed(UILoginNotice::BT_NO);
            EXPECT_EQ(select->get_panel_offset(), 0);
            EXPECT_EQ(keyboard(), nullptr) << "job " << c.job;
        }
    }
}

// Without a registered PIC, deleting ends at notice 94, and selecting leads through notice 95 to
// the keyboard. Packet 29 is expected once, with the PIC that was typed twice alike.
TEST_F(PicFlows, RegistrationAsksTwiceAndStartsOverOnAMismatch) {
    start_server("accept\nexpect 35 end\nexpect 29 i8:0 i32:100 str:* str:* str:246810 end\nquiet 200\n");
    UICharSelect* select = open(1, 3, UICharSelect::PIC_UNREGISTERED);
    select->button_pressed(UICharSelect::BT_DELETE);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_id(), 94);
    notice()->button_pressed(UILoginNotice::BT_YES);

    select->button_pressed(UICharSelect::BT_SELECT);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_id(), 95);
    notice()->button_pressed(UILoginNotice::BT_YES);
    EXPECT_EQ(keyboard()->get_message(), "Your new PIC must at least be 6 characters long.");
    enter_pic("135791");
    EXPECT_EQ(keyboard()->get_message(), "Please re-enter your new PIC.");
    // Differs from the first entry in its last digit only.
    enter_pic("135790");
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_id(), 41);
    notice()->button_pressed(UILoginNotice::BT_YES);
    // The mismatch has to discard 135791. If it were kept, this entry would be compared with it
    // and fail again instead of counting as a new first entry.
    enter_pic("246810");
    enter_pic("246810");
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

// The notice was opened by the first window, but its answer has to reach the one that is open now.
// An action holding on to the first window would use an object that has been replaced. The
// replacement's panel is slid away beforehand, so its offset of 0 shows which window got the
// answer.
TEST_F(PicFlows, ActionsFindTheCurrentCharacterSelect) {
    UICharSelect* select = open(1, 3, UICharSelect::PIC_REQUIRED);
    select->button_pressed(UICharSelect::BT_DELETE);
    // A new list replaces the window while the question is open.
    UICharSelect* replacement =
        UI::get().emplace<UICharSelect>(std::vector<CharEntry>(), 0, 3, UICharSelect::PIC_REQUIRED);
    UI::get().update();
    for (int step = 0; step < 7000 / 8; ++step)
        replacement->update();
    ASSERT_NE(notice(), nullptr);
    notice()->button_pressed(UILoginNotice::BT_NO);
    EXPECT_EQ(get<UICharSelect>(), replacement);
    EXPECT_EQ(replacement->get_panel_offset(), 0);
}

}  // namespace
}  // namespace pq
