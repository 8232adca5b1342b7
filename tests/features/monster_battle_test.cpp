// The battle collection window: pages, slot frames and cards, the team
// request built on a copy of the team, and the result messages.
#include "monster_windows_fixture.h"

#include "features/monster_life/monster_battle_state.h"
#include "features/monster_life/ui_monster_battle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pq::test {
namespace {

using testserver::Packet;

// Holds the one window a test looks at; the helpers below act on it, so open_battle() has to come
// before a click or a drawn frame.
class MonsterBattleWindow : public MonsterWindowTest {
protected:
    // The new window is built before the assignment destroys the old one. A reference from an
    // earlier call dangles afterwards, so a test that opens several windows must take the new one
    // each time.
    UIMonsterBattle& open_battle() {
        battle = std::make_unique<UIMonsterBattle>();
        return *battle;
    }
    // Writes the state directly, with no packet. An open window's texts catch up only at its next
    // update(). The ids run on from `first`, so with the default the unit in slot n of the first
    // page has id n + 1.
    static void state(int32_t count, std::vector<int32_t> team, int32_t first = 1) {
        MonsterBattleState::get().set(units(count, first), std::move(team));
    }
    // A screen point inside a slot of the open window.
    Point<int16_t> in_slot(int16_t slot) const {
        // Three pixels in from the origin lies well within the hit box, which reaches 29 across
        // and 40 down.
        return battle->get_position() + UIMonsterBattle::slot_origin(slot) + Point<int16_t>(3, 3);
    }
    // Press and release at the same point. The slot counts within the page being shown, not within
    // the whole collection.
    void click_slot(int16_t slot) {
        battle->send_cursor(true, in_slot(slot));
        battle->send_cursor(false, in_slot(slot));
    }
    // The frame drawn at a slot's origin ("" when none).
    std::string frame_drawn(int16_t slot) {
        new_frame();
        battle->draw(1.0f);
        const Point<int16_t> at = battle->get_position() + UIMonsterBattle::slot_origin(slot);
        // The frame is found by place alone, so card art that happens to start at the slot's
        // origin has to be passed over by name. The first match in the list wins.
        for (const DrawnQuad& quad : drawn_pictures())
            if (quad.left_top() == at && quad.name != "?" && quad.name.rfind("card", 0) != 0)
                return quad.name;
        return "";
    }

    std::unique_ptr<UIMonsterBattle> battle;
};

TEST_F(MonsterBattleWindow, ANewWindowAsksForTheCollectionAndShowsNoTextsUntilARefresh) {
    UIMonsterBattle& window = open_battle();
    // The request is packet 1025 with a leading byte 0; the team request further down has the same
    // number and a leading 1.
    EXPECT_EQ(sent(), (std::vector<MonsterBytes>{monster_wire(Packet(1025).i8(0))}));
    EXPECT_EQ(window.get_position(), Point<int16_t>(120, 60));
    EXPECT_EQ(window.get_dimension(), Point<int16_t>(BATTLE_WIDTH, BATTLE_HEIGHT));

    // An empty collection equals what the window last counted: no refresh,
    // and no page button can succeed either.
    window.update();
    window.button_pressed(UIMonsterBattle::BT_RIGHT);
    window.button_pressed(UIMonsterBattle::BT_LEFT);
    EXPECT_EQ(window.get_page_text().get_text(), "");
    EXPECT_EQ(window.get_team_text().get_text(), "");
    EXPECT_EQ(window.get_message_text().get_text(), "");
}

TEST_F(MonsterBattleWindow, PagesOfThirtyFollowTheArrowsAndAShrinkingCollection) {
    // 61 units at 30 a page fill two pages and leave one unit for a third. The team's four ids
    // give the 4 of "Team 4 / 6".
    state(61, {1, 2, 3, 4});
    UIMonsterBattle& window = open_battle();
    window.update();
    EXPECT_EQ(window.get_page_text().get_text(), "1 / 3");
    EXPECT_EQ(window.get_team_text().get_text(), "Team 4 / 6");

    window.button_pressed(UIMonsterBattle::BT_LEFT);
    EXPECT_EQ(window.get_page_text().get_text(), "1 / 3") << "no page before the first";
    window.button_pressed(UIMonsterBattle::BT_RIGHT);
    EXPECT_EQ(window.get_page_text().get_text(), "2 / 3");
    // Selects on the second page so that the next page change has a selection to drop.
    click_slot(0);
    EXPECT_EQ(window.get_selected_slot(), 0);
    window.button_pressed(UIMonsterBattle::BT_RIGHT);
    EXPECT_EQ(window.get_page_text().get_text(), "3 / 3");
    EXPECT_EQ(window.get_selected_slot(), -1) << "a page change drops the selection";
    window.button_pressed(UIMonsterBattle::BT_RIGHT);
    EXPECT_EQ(window.get_page_text().get_text(), "3 / 3");
    // get_page() counts from 0 while the text counts from 1, so page 2 is "3 / 3".
    EXPECT_EQ(window.get_page(), 2);

    // Exactly 30 units make one page, not two. The window still stands on page index 2, which no
    // longer exists, and the refresh has to bring it back to 0.
    state(30, {});
    EXPECT_EQ(window.get_page_text().get_text(), "3 / 3") << "texts change only at a refresh";
    window.update();
    EXPECT_EQ(window.get_page_text().get_text(), "1 / 1");
    EXPECT_EQ(window.get_page(), 0);
}

TEST_F(MonsterBattleWindow, SetTeamSendsTheWholeWantedTeamFromACopy) {
    // 200 ids, none of them the selected unit 5, so nothing is taken out. The count travels in a
    // signed byte, whose largest value is 127, and the ids sent stop there: 1001 to 1127.
    std::vector<int32_t> big_team;
    for (int32_t id = 1001; id <= 1200; ++id)
        big_team.push_back(id);
    std::vector<int32_t> first_127(big_team.begin(), big_team.begin() + 127);

    struct Case {
        const char* what;
        std::vector<int32_t> team;
        // Slot 4 holds unit 5 in every case, because state() numbers the units from 1.
        int16_t slot;  // selected slot; -1 none
        std::vector<int32_t> sent;
        bool sends;
    };
    // The button works as a toggle on unit 5. In {3, 5, 7} it is found and taken out, leaving {3,
    // 7}; in {3, 7} it is missing and goes to the end, giving {3, 7, 5}. The order of the others
    // is kept. With six or more in the team nothing is added, yet the request is still sent.
    const Case cases[] = {
        {"a team unit leaves", {3, 5, 7}, 4, {3, 7}, true},
        {"a unit joins", {3, 7}, 4, {3, 7, 5}, true},
        {"a full team stays as it is", {11, 12, 13, 14, 15, 16}, 4, {11, 12, 13, 14, 15, 16}, true},
        {"only the first occurrence leaves", {5, 9, 5}, 4, {9, 5}, true},
        {"127 ids of a 200-id team", big_team, 4, first_127, true},
        {"no selection sends nothing", {3}, -1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state(20, c.team);
        UIMonsterBattle& window = open_battle();
        window.update();
        if (c.slot >= 0)
            click_slot(c.slot);
        // Opening the window has already sent the collection request; it is dropped here so that
        // only the button's packet is compared.
        forget_sent();
        window.button_pressed(UIMonsterBattle::BT_SET_TEAM);
        std::vector<MonsterBytes> expected;
        // Layout of the team request: byte 1, the count as a byte, then each id in 32 bits. With
        // no selection the expected list stays empty, which also rules out a request with a count
        // of 0.
        if (c.sends) {
            Packet packet(1025);
            packet.i8(1).i8(static_cast<int8_t>(c.sent.size()));
            for (int32_t id : c.sent)
                packet.i32(id);
            expected.push_back(monster_wire(packet));
        }
        EXPECT_EQ(sent(), expected);
        EXPECT_EQ(MonsterBattleState::get().team(), c.team) << "only the server changes the team";
    }
}

TEST_F(MonsterBattleWindow, HoverFramesAnySlotButOnlyAUnitCanBeSelected) {
    state(32, {2});
    UIMonsterBattle& window = open_battle();
    window.update();
    window.button_pressed(UIMonsterBattle::BT_RIGHT);  // units 31 and 32, then 28 empty slots

    // Slot 5 is empty: the hover registers and the frame changes, but the cursor stays IDLE. Over
    // a unit, as in slot 1 below, it becomes CANCLICK.
    EXPECT_EQ(window.send_cursor(false, in_slot(5)), Cursor::IDLE);
    EXPECT_EQ(window.get_hover_slot(), 5);
    EXPECT_EQ(frame_drawn(5), "select");
    EXPECT_EQ(frame_drawn(6), "newSlot");
    window.send_cursor(true, in_slot(5));
    EXPECT_EQ(window.get_selected_slot(), -1);

    EXPECT_EQ(window.send_cursor(true, in_slot(1)), Cursor::CANCLICK);
    EXPECT_EQ(window.get_selected_slot(), 1);
    // Moves the pointer off all slots first, so that the "select" frame on slot 1 can come only
    // from the selection and not from the hover.
    window.send_cursor(false, window.get_position() + Point<int16_t>(10, 300));
    EXPECT_EQ(window.get_hover_slot(), -1);
    EXPECT_EQ(frame_drawn(1), "select") << "the selection stays framed";

    // The hit box ends 29 and 40 pixels past the origin, edges included.
    const Point<int16_t> origin = window.get_position() + UIMonsterBattle::slot_origin(7);
    window.send_cursor(false, origin + Point<int16_t>(29, 40));
    EXPECT_EQ(window.get_hover_slot(), 7);
    // One pixel further right hits nothing at all, so a gap lies between slot 7 and its neighbour.
    window.send_cursor(false, origin + Point<int16_t>(30, 40));
    EXPECT_EQ(window.get_hover_slot(), -1);
}

TEST_F(MonsterBattleWindow, TeamFramesFollowTheStateAtOnceTheTeamTextAtTheNextRefresh) {
    state(10, {1});
    UIMonsterBattle& window = open_battle();
    window.update();
    EXPECT_EQ(frame_drawn(0), "selectedSlot");
    EXPECT_EQ(frame_drawn(1), "newSlot");

    // Unit 2 takes the place of unit 1. The collection still has ten units, so update() does not
    // refresh; the frames change because drawing looks at the state's team itself.
    MonsterBattleState::get().set_team({2});
    window.update();
    EXPECT_EQ(frame_drawn(0), "newSlot");
    EXPECT_EQ(frame_drawn(1), "selectedSlot");
    EXPECT_EQ(window.get_team_text().get_text(), "Team 1 / 6");

    // Now the team grows from one to two, and the text still reads 1: a change of the team alone
    // does not make update() refresh. The explicit refresh() below counts it again.
    MonsterBattleState::get().set_team({2, 3});
    window.update();
    EXPECT_EQ(window.get_team_text().get_text(), "Team 1 / 6");
    window.refresh();
    EXPECT_EQ(window.get_team_text().get_text(), "Team 2 / 6");
}

TEST_F(MonsterBattleWindow, CardsAreCentredInTheirSlotsAndDoubledForTheSelection) {
    MonsterBattleState::get().set(units(3, FIRST_CARD_UNIT), {});
    UIMonsterBattle& window = open_battle();
    window.update();
    click_slot(1);
    new_frame();
    window.draw(1.0f);
    const Point<int16_t> at = window.get_position();
    std::vector<DrawnQuad> cards;
    for (const DrawnQuad& quad : drawn_pictures())
        if (quad.name == "card1001")
            cards.push_back(quad);
    // Two pictures are expected, the small one in slot 1 and the doubled one for the selection, in
    // the order they were drawn. The assertion stops the test before the indexes below could run
    // past the end.
    ASSERT_EQ(cards.size(), 2u);
    // The slot's inner box is 29 by 40, and half of what the art leaves free goes on each side.
    EXPECT_EQ(cards[0].left_top(),
              at + UIMonsterBattle::slot_origin(1) +
                  Point<int16_t>((29 - CARD_ART_WIDTH) / 2, (40 - CARD_ART_HEIGHT) / 2));
    // The doubled art is 2 * CARD_ART_WIDTH wide and starts one CARD_ART_WIDTH left of 152, so it
    // is centred on x 152; its bottom edge rests on y 300 whatever the art's height.
    EXPECT_EQ(cards[1].left_top(), at + Point<int16_t>(152 - CARD_ART_WIDTH, 300 - 2 * CARD_ART_HEIGHT));
    EXPECT_EQ(cards[1].width(), 2 * CARD_ART_WIDTH);
    EXPECT_EQ(cards[1].height(), 2 * CARD_ART_HEIGHT);
}

TEST_F(MonsterBattleWindow, ResultCodesShowTheirMessageOncePerChange) {
    // Packet 401 starts with a byte that tells its kind: 2 carries a result code, 1 a team, 0 the
    // whole collection.
    const auto code = [](int8_t c) { return Packet(401).i8(2).i8(c); };
    const Packet team_update = Packet(401).i8(1).i8(0);
    Packet whole_update(401);
    // A 16-bit count of 2, then two records of a 32-bit id, a byte, a 32-bit and a 16-bit value,
    // then a closing 16-bit zero. The field widths must match what the handler reads.
    whole_update.i8(0).i16(2).i32(1).i8(0).i32(0).i16(0).i32(2).i8(0).i32(0).i16(0).i16(0);
    UIMonsterBattle& window = open_battle();
    // What the server sends between two frames, then the message the next
    // frame shows and the code the state keeps.
    const struct {
        const char* what;
        std::vector<Packet> packets;
        const char* message;
        uint8_t code;
    } frames[] = {
        {"full", {code(2)}, "Team is full.", 2},
        {"an unknown code keeps the text", {code(9)}, "Team is full.", 9},
        {"not owned", {code(1)}, "You do not own that unit.", 1},
        {"a team update clears the code, not the text", {team_update}, "You do not own that unit.", 0},
        {"already in", {code(3)}, "That unit is already in the team.", 3},
        {"a whole update clears the code, not the text", {whole_update}, "That unit is already in the team.", 0},
        {"full again", {code(2)}, "Team is full.", 2},
        {"a code cleared before the frame never shows", {code(1), team_update}, "Team is full.", 0},
        {"of two codes before a frame the last shows", {code(1), code(3)}, "That unit is already in the team.", 3},
    };
    // The frames run in order on one window, and several expect the text left by the one before;
    // "an unknown code keeps the text" needs "full" ahead of it. Do not reorder them.
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.what);
        for (const Packet& packet : frame.packets)
            dispatch(packet);
        // One update() follows all of a frame's packets, so the window sees only the code that is
        // left. Code 1 followed by a team update leaves 0, and no message appears for it.
        window.update();
        EXPECT_EQ(window.get_message_text().get_text(), frame.message);
        EXPECT_EQ(MonsterBattleState::get().result(), frame.code);
    }
}

TEST_F(MonsterBattleWindow, CloseEscapeAndDragKeepTheWindow) {
    state(40, {});
    UIMonsterBattle& window = open_battle();
    window.update();
    window.button_pressed(UIMonsterBattle::BT_RIGHT);
    window.button_pressed(UIMonsterBattle::BT_CLOSE);
    EXPECT_FALSE(window.is_active());
    window.make_active();
    // The last argument marks Escape and the one before it a press.
    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_active());
    EXPECT_EQ(window.get_page(), 1) << "hiding keeps the page";

    window.make_active();
    const Point<int16_t> grab = window.get_position() + Point<int16_t>(200, 10);
    // The first press takes hold of the window and the second, 30 right and 20 down, drags it:
    // (120, 60) becomes (150, 80). While dragging, no slot is hovered.
    window.send_cursor(true, grab);
    EXPECT_EQ(window.send_cursor(true, grab + Point<int16_t>(30, 20)), Cursor::CLICKING);
    EXPECT_EQ(window.get_hover_slot(), -1);
    window.send_cursor(false, grab + Point<int16_t>(30, 20));
    EXPECT_EQ(window.get_position(), Point<int16_t>(150, 80));
    // The new place is also in the configuration after the release.
    EXPECT_EQ(Configuration::get<PosMONSTERBATTLE>().get_point(), Point<int16_t>(150, 80));
}

}  // namespace
}  // namespace pq::test
