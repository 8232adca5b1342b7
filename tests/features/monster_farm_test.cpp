// The farm window: the strip of units, placing on the clamped field,
// picking and carrying monsters, removing them, the title and the result
// messages.
#include "monster_windows_fixture.h"

#include "features/monster_life/monster_battle_state.h"
#include "features/monster_life/monster_life_state.h"
#include "features/monster_life/ui_monster_life.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pq::test {
namespace {

using testserver::Packet;

// Holds the farm window under test and turns farm and strip coordinates into screen points.
// at_field, at_cell and click use farm without a null check, so open_farm has to come first.
class MonsterFarmWindow : public MonsterWindowTest {
protected:
    // Constructing the window already sends a request, so a test that checks later requests calls
    // forget_sent first. Calling this again destroys the previous window: references to it dangle,
    // while the helpers follow the new one.
    UIMonsterLife& open_farm() {
        farm = std::make_unique<UIMonsterLife>();
        return *farm;
    }
    static void place_monsters(std::vector<FarmMonster> monsters, const std::string& owner = "", int32_t level = 0) {
        MonsterLifeState::get().set(0, owner, level, 0, false, std::move(monsters));
    }
    // A screen point at farm coordinates (may lie off the field).
    Point<int16_t> at_field(int16_t fx, int16_t fy) const {
        return farm->get_position() + UIMonsterLife::FIELD_ORIGIN + Point<int16_t>(fx, fy);
    }
    // Cells are 30 wide and start at x 16, and the point lies 5 inside: cell 12 gives 16 + 360 + 5
    // = 381. The index is not checked, so 13 yields a point past the strip.
    Point<int16_t> at_cell(int16_t g) const {
        return farm->get_position() + Point<int16_t>(static_cast<int16_t>(16 + 30 * g + 5), 140);
    }
    // Returns what the press gave and drops the result of the release. The release is still
    // needed, since it ends a carry that the press may have begun.
    Cursor::State click(Point<int16_t> p) {
        const Cursor::State state = farm->send_cursor(true, p);
        farm->send_cursor(false, p);
        return state;
    }

    // TearDown leaves this alone, so the window lives until the fixture object is destroyed, after
    // ui has been reset.
    std::unique_ptr<UIMonsterLife> farm;
};

// The byte after opcode 1024 tells the farm requests apart: 0 visits and 1 leaves here, and the
// tests below use 2 to place, 3 to move and 4 to remove. The expected position is the one SetUp
// stores in the settings.
TEST_F(MonsterFarmWindow, ANewWindowVisitsTheOwnFarmAndLeavingSendsOnlyFromTheCloseButton) {
    UIMonsterLife& window = open_farm();
    EXPECT_EQ(sent(), (std::vector<MonsterBytes>{monster_wire(Packet(1024).i8(0).i32(0))}));
    EXPECT_EQ(window.get_position(), Point<int16_t>(140, 40));
    forget_sent();

    window.send_key(0, true, true);
    EXPECT_FALSE(window.is_active());
    EXPECT_TRUE(sent().empty()) << "Escape only hides";
    // The window is shown again so that the next check proves the close button hides it, not the
    // key before.
    window.make_active();
    window.button_pressed(UIMonsterLife::BT_CLOSE);
    EXPECT_FALSE(window.is_active());
    EXPECT_EQ(sent(), (std::vector<MonsterBytes>{monster_wire(Packet(1024).i8(1))}));
}

TEST_F(MonsterFarmWindow, AChosenUnitIsPlacedAtTheClampedFieldPoint) {
    MonsterBattleState::get().set(units(3, 500), {});
    UIMonsterLife& window = open_farm();
    forget_sent();

    EXPECT_EQ(click(at_field(420, 330)), Cursor::CLICKING) << "no unit chosen yet";
    EXPECT_TRUE(sent().empty());

    // The ids run from 500 to 502, so cell 1 holds 501.
    EXPECT_EQ(click(at_cell(1)), Cursor::CANCLICK);
    EXPECT_EQ(window.get_selected_unit(), 501);
    EXPECT_EQ(window.get_message_text().get_text(), "Click the farm to place.");

    // The field takes x from 0 to 427 and y from 0 to 335, then limits the point to 404 and 304,
    // so (427, 335) is sent as (404, 304). One step further, at x 428 or y 336, the click is
    // refused instead of being pulled back in.
    const struct {
        Point<int16_t> field;
        bool sends;
        Point<int16_t> placed;
    } cases[] = {
        {{420, 330}, true, {404, 304}},
        {{427, 335}, true, {404, 304}},
        {{0, 0}, true, {0, 0}},
        {{120, 40}, true, {120, 40}},
        {{-1, 0}, false, {}},
        {{428, 10}, false, {}},
        {{10, 336}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field.x()) + "," + std::to_string(c.field.y()));
        forget_sent();
        click(at_field(c.field.x(), c.field.y()));
        // Left empty for a refused point, so the comparison also fails on a request that should
        // not have gone out.
        std::vector<MonsterBytes> expected;
        if (c.sends)
            expected.push_back(monster_wire(Packet(1024).i8(2).i32(501).i16(c.placed.x()).i16(c.placed.y())));
        EXPECT_EQ(sent(), expected);
        EXPECT_EQ(window.get_selected_unit(), 501) << "the unit stays chosen";
    }
    EXPECT_TRUE(MonsterLifeState::get().monsters().empty()) << "only the server places";
}

TEST_F(MonsterFarmWindow, TheStripHoldsThirteenUnitsAndEmptyCellsSelectNothing) {
    // Ids run from 990 to 1009, so the thirteen cells end at 1002. Only the last three of them,
    // 1000 to 1002, have card art, which gives the drawing check below its count.
    MonsterBattleState::get().set(units(20, FIRST_CARD_UNIT - 10), {});
    UIMonsterLife& window = open_farm();
    EXPECT_EQ(click(at_cell(12)), Cursor::CANCLICK);
    EXPECT_EQ(window.get_selected_unit(), FIRST_CARD_UNIT + 2);

    // Unit 13 is not in the strip: its place is plain window, off the field.
    forget_sent();
    EXPECT_EQ(click(at_cell(13)), Cursor::CLICKING);
    EXPECT_EQ(window.get_selected_unit(), FIRST_CARD_UNIT + 2);
    EXPECT_TRUE(sent().empty());

    // The chosen unit's card is drawn fully opaque, the others dimmed.
    new_frame();
    window.draw(1.0f);
    std::vector<DrawnQuad> strip_cards;
    // SetUp left the farm without monsters, so these card pictures can only come from the strip.
    for (const DrawnQuad& quad : drawn_pictures())
        if (quad.name.rfind("card", 0) == 0)
            strip_cards.push_back(quad);
    ASSERT_EQ(strip_cards.size(), 3u) << "units 10 to 12 have card art";
    // Cell 12 starts at x 16 + 360 = 376. Index 2 is the chosen unit 1002 because the cards are
    // drawn from left to right.
    EXPECT_EQ(strip_cards[2].left_top(), window.get_position() + Point<int16_t>(16 + 30 * 12, 128));
    EXPECT_FLOAT_EQ(strip_cards[2].color.a(), 1.0f);
    EXPECT_FLOAT_EQ(strip_cards[0].color.a(), 0.75f);

    MonsterBattleState::get().set(units(5, 700), {});
    // This frees the first window, so window must not be used from here on. The new one starts
    // with no unit chosen.
    UIMonsterLife& fresh = open_farm();
    // Five units fill cells 0 to 4. The remaining cells still answer the press as part of the
    // strip, but the selection stays 0.
    for (int16_t g = 5; g < 13; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(click(at_cell(g)), Cursor::CANCLICK);
        EXPECT_EQ(fresh.get_selected_unit(), 0);
    }
}

TEST_F(MonsterFarmWindow, PickingCarriesTheTopMonsterAndAReleaseMovesIt) {
    // Each entry begins with the monster's id, its unit and its x and y on the field. List order
    // matters, since a later entry is drawn over an earlier one.
    place_monsters({{7, 500, 100, 100, 0, 0}, {8, 501, 110, 110, 0, 0}, {9, 502, 300, 50, 0, 0}});
    UIMonsterLife& window = open_farm();
    window.update();
    forget_sent();

    // The two overlap at (115, 115): the later one, drawn on top, is picked.
    EXPECT_EQ(window.send_cursor(true, at_field(115, 115)), Cursor::CARRYING);
    EXPECT_EQ(window.get_selected_monster(), 8);
    // A press while carrying continues the move and does not pick again, so monster 8 is still the
    // one released below.
    EXPECT_EQ(window.send_cursor(true, at_field(200, 200)), Cursor::CARRYING);
    EXPECT_EQ(window.send_cursor(false, at_field(420, 200)), Cursor::CARRYING);
    // The request carries the release point itself, limited like a placement: x 420 becomes 404
    // and y 200 stays. The 5 pixels between the grab point and the monster's corner are not
    // subtracted.
    EXPECT_EQ(sent(), (std::vector<MonsterBytes>{monster_wire(Packet(1024).i8(3).i32(8).i16(404).i16(200))}));
    EXPECT_EQ(window.get_moving_monster(), 0);

    // A release off the field ends the move without a request.
    forget_sent();
    window.send_cursor(true, at_field(301, 51));
    EXPECT_EQ(window.get_moving_monster(), 9);
    EXPECT_EQ(window.send_cursor(false, at_field(430, 51)), Cursor::CARRYING);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(window.get_moving_monster(), 0);
    // Index 2 is monster 9. Its stored position is untouched, as the abandoned move never reached
    // the state.
    EXPECT_EQ(MonsterLifeState::get().monsters()[2].x, 300);

    // The selected one is marked, and the remove button takes it off.
    new_frame();
    window.draw(1.0f);
    // Monster 9 stays selected after the abandoned move. Its cover is expected at (294, 225) in
    // the window, 6 left of the monster's x and 175 below its y.
    bool covered = false;
    for (const DrawnQuad& quad : drawn_pictures())
        if (quad.name == "farm cover")
            covered = quad.left_top() == window.get_position() + Point<int16_t>(300 - 6, 50 + 175);
    EXPECT_TRUE(covered);
    window.button_pressed(UIMonsterLife::BT_REMOVE);
    EXPECT_EQ(sent(), (std::vector<MonsterBytes>{monster_wire(Packet(1024).i8(4).i32(9))}));
    EXPECT_EQ(window.get_selected_monster(), 0);
    forget_sent();
    // The first press cleared the selection, so the second has no monster to name and sends
    // nothing.
    window.button_pressed(UIMonsterLife::BT_REMOVE);
    EXPECT_TRUE(sent().empty());
}

// Zero is also what get_selected_monster returns for no selection. The entry with id 0 lies on top
// at the same point, and the search ends there without going on to monster 4 beneath it.
TEST_F(MonsterFarmWindow, AMonsterWithIdZeroStopsThePick) {
    MonsterBattleState::get().set(units(2, 500), {});
    place_monsters({{4, 500, 100, 100, 0, 0}, {0, 501, 100, 100, 0, 0}});
    UIMonsterLife& window = open_farm();
    // With a unit chosen, the field click has something to send, which shows that it fell through
    // to placing.
    click(at_cell(0));
    forget_sent();
    // Nothing is picked, so the click places the chosen unit instead.
    EXPECT_EQ(click(at_field(105, 105)), Cursor::CANCLICK);
    EXPECT_EQ(window.get_selected_monster(), 0);
    EXPECT_EQ(sent(), (std::vector<MonsterBytes>{monster_wire(Packet(1024).i8(2).i32(500).i16(105).i16(105))}));
}

TEST_F(MonsterFarmWindow, MonstersWithoutCardArtUseTheDefaultArt) {
    // Unit 1000 has card art and unit 5 has none. The strip is empty here, so card1000 can only be
    // the monster on the field.
    place_monsters({{1, FIRST_CARD_UNIT, 10, 20, 0, 0}, {2, 5, 40, 60, 0, 0}});
    UIMonsterLife& window = open_farm();
    new_frame();
    window.draw(1.0f);
    std::vector<std::string> shown;
    for (const DrawnQuad& quad : drawn_pictures())
        if (quad.name == "farm default" || quad.name == "card1000") {
            shown.push_back(quad.name);
            // Both kinds of art use the same offset of 9 and 186 from the monster's point: (10,
            // 20) gives (19, 206) and (40, 60) gives (49, 246).
            const Point<int16_t> expected =
                window.get_position() + (quad.name == "card1000" ? Point<int16_t>(19, 206) : Point<int16_t>(49, 246));
            EXPECT_EQ(quad.left_top(), expected) << quad.name;
        }
    EXPECT_EQ(shown, (std::vector<std::string>{"card1000", "farm default"}));
}

// update rebuilds the title only when the monster count or the loaded flag changes. An empty owner
// gives the plain title without a level.
TEST_F(MonsterFarmWindow, TheTitleFollowsTheOwnerAndAFirstWholeFarm) {
    UIMonsterLife& window = open_farm();
    window.update();
    EXPECT_EQ(window.get_title_text().get_text(), "") << "no refresh before the first farm";

    // Same monster count (none), but the first whole farm refreshes the title.
    place_monsters({});
    window.update();
    EXPECT_EQ(window.get_title_text().get_text(), "Farm");

    place_monsters({{1, 2, 0, 0, 0, 0}}, "Ann", 7);
    window.update();
    EXPECT_EQ(window.get_title_text().get_text(), "Ann's Farm   Lv.7");
    // One monster replaces one monster, so the count stays 1 and update sees no change although
    // owner and level differ.
    place_monsters({{1, 2, 0, 0, 0, 0}}, "Bo", -3);
    window.update();
    EXPECT_EQ(window.get_title_text().get_text(), "Ann's Farm   Lv.7") << "until the count or loaded changes";
    window.refresh_title();
    EXPECT_EQ(window.get_title_text().get_text(), "Bo's Farm   Lv.-3");
}

// The rows form one sequence: each starts from the text and the remembered code that the row
// before left, so reordering them changes the expected messages.
TEST_F(MonsterFarmWindow, ResultCodesShowTheirMessagesOncePerChange) {
    // One unit in the strip: choosing it writes its own line over a message,
    // so a message shown again can be told from one kept.
    dispatch(Packet(401).i8(0).i16(1).i32(500).i8(0).i32(0).i16(0).i16(0));
    UIMonsterLife& window = open_farm();
    // Opcode 400 covers several farm replies, told apart by the first byte: 4 is a result followed
    // by its code, 2 a moved monster and 0 a whole farm.
    const auto code = [](int8_t c) { return Packet(400).i8(4).i8(c); };
    Packet whole_farm(400);
    whole_farm.i8(0).i32(0).str("Ann").i8(1).i32(0).i8(0).i16(0);
    constexpr const char* CHOOSE = "Click the farm to place.";
    // What happens between two frames: a packet of the server or the player
    // choosing the unit; then the message the next frame shows.
    const struct {
        const char* what;
        std::optional<Packet> packet;  // none: the player clicks the unit
        const char* message;
    } frames[] = {
        {"full", code(1), "Farm is full."},
        {"not owned", code(2), "You do not own that monster."},
        {"cannot edit", code(3), "You cannot edit this farm."},
        {"an unknown code keeps the text", code(9), "You cannot edit this farm."},
        {"invalid position", code(4), "Invalid position."},
        {"the player chooses the unit", std::nullopt, CHOOSE},
        {"the same code twice in a row shows once", code(4), CHOOSE},
        {"a moved monster keeps the code", Packet(400).i8(2).i32(1).i16(5).i16(5), CHOOSE},
        {"so the same code still shows nothing", code(4), CHOOSE},
        {"a whole farm clears the code", whole_farm, CHOOSE},
        {"so the same code shows again", code(4), "Invalid position."},
        {"the player chooses the unit again", std::nullopt, CHOOSE},
        {"gone", code(5), "That monster is no longer there."},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.what);
        if (frame.packet)
            dispatch(*frame.packet);
        else
            click(at_cell(0));
        // A result packet reaches the text only through update, while the click writes its line at
        // once. Running update after both also shows that an unchanged code does not overwrite
        // that line.
        window.update();
        EXPECT_EQ(window.get_message_text().get_text(), frame.message);
    }
}

}  // namespace
}  // namespace pq::test
