// The omok room window: its record, turn and status lines, the buttons it
// offers before, during and after a game, and the room actions it sends.
#include "owl_window_fixture.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/commerce/ui_minigame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pq::test {
namespace {

// Gives each test one room, made at its first use, and turns its buttons and requests into plain
// lists that can be compared.
class OmokRoom : public OwlTest {
public:
    // Creates the room on the first call and returns the same one afterwards. Tests can write
    // room() everywhere and still work on a single window whose record and status carry on from
    // step to step.
    UIMinigame& room() {
        if (room_ == nullptr)
            room_ = ui->state().put<UIMinigame>();
        return *room_;
    }
    bool offered(uint16_t id) { return room().get_button(id)->is_active(); }
    // The buttons offered, in id order.
    std::vector<uint16_t> offers() {
        std::vector<uint16_t> out;
        for (uint16_t id = UIMinigame::BT_CLOSE; id <= UIMinigame::BT_ABSTAIN; ++id)
            if (offered(id))
                out.push_back(id);
        return out;
    }
    // Expected packet of a room action: the 123 header and a single byte after it.
    static std::vector<uint8_t> action(int8_t byte) {
        std::vector<uint8_t> bytes = OwlWire(123);
        bytes.push_back(static_cast<uint8_t>(byte));
        return bytes;
    }

private:
    UIMinigame* room_ = nullptr;
};

// Listed in ascending id order, because offers() collects them that way and comparing vectors
// takes order into account. Ready is left out of both lists on purpose: a test below requires that
// it is not offered.
const std::vector<uint16_t> OMOK_WAITING = {UIMinigame::BT_CLOSE, UIMinigame::BT_START, UIMinigame::BT_EXIT};
const std::vector<uint16_t> OMOK_PLAYING = {UIMinigame::BT_CLOSE, UIMinigame::BT_EXIT, UIMinigame::BT_DRAW,
                                            UIMinigame::BT_ABSTAIN};

TEST_F(OmokRoom, OpensWaitingWithStartOffered) {
    EXPECT_EQ(room().get_record_label().get_text(), "W:0 T:0 L:0");
    EXPECT_EQ(room().get_status_label().get_text(), "Waiting for opponent...");
    EXPECT_EQ(room().get_turn_label().get_text(), "");
    EXPECT_EQ(room().get_result(), -1);
    EXPECT_EQ(offers(), OMOK_WAITING);
    EXPECT_EQ(room().get_dimension(), Point<int16_t>(320, 240));
    EXPECT_EQ(room().get_position(), Point<int16_t>(200, 100));
    // Bounds are asked for at an origin of zero, so the result is relative to the window: the
    // close button begins 19 pixels from the right edge, at 301.
    EXPECT_EQ(room().get_button(UIMinigame::BT_CLOSE)->bounds({}).left(), 320 - 19);
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(OmokRoom, ResultsCountAndOfferStartAgain) {
    // The cases run in one room and build on each other, so their order matters. A win, a loss and
    // a draw bring the record to 1, 1, 1; the results 3 and -1 leave it there, and the last win
    // makes it W:2.
    const struct {
        int8_t result;
        const char* record;
        const char* status;
    } cases[] = {
        {1, "W:1 T:0 L:0", "You win!"},  {0, "W:1 T:0 L:1", "You lose!"}, {2, "W:1 T:1 L:1", "Draw!"},
        // Other values leave the counters and the status of the game.
        {3, "W:1 T:1 L:1", "Game in progress"}, {-1, "W:1 T:1 L:1", "Game in progress"},
        {1, "W:2 T:1 L:1", "You win!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.result});
        // Each round begins with a start, which sets the status to "Game in progress". That is the
        // text still standing after a result that is neither win, loss nor draw.
        room().button_pressed(UIMinigame::BT_START);
        EXPECT_EQ(offers(), OMOK_PLAYING);
        room().set_result(c.result);
        EXPECT_EQ(room().get_result(), c.result);
        EXPECT_EQ(room().get_record_label().get_text(), c.record);
        EXPECT_EQ(room().get_status_label().get_text(), c.status);
        // Holds for unknown results too: whatever value arrives, the game counts as over and start
        // is offered again.
        EXPECT_EQ(offers(), OMOK_WAITING);
    }
}

TEST_F(OmokRoom, StartClearsTheResultPictures) {
    room().set_result(1);
    room().draw(1.0f);
    const NxNode common = nx_ui["UIWindow.img"]["Minigame"]["Common"];
    name(common["win"], "win");
    name(common["charWin"], "char win");
    new_frame();
    room().draw(1.0f);
    std::vector<std::string> names = drawn_names();
    // A win draws two separate pictures. Counting them, rather than just finding them, also
    // catches one that is drawn twice.
    EXPECT_EQ(std::count(names.begin(), names.end(), "win"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "char win"), 1);

    take_packets();
    room().button_pressed(UIMinigame::BT_START);
    EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{action(41)});
    // Start puts the result back to -1, the value of a room without a result, and both win
    // pictures must be gone from the next frame.
    EXPECT_EQ(room().get_result(), -1);
    EXPECT_EQ(room().get_status_label().get_text(), "Game in progress");
    new_frame();
    room().draw(1.0f);
    names = drawn_names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "win"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "char win"), 0);
}

TEST_F(OmokRoom, ReadyIsNeverOffered) {
    // Start and ready share one place in the room's art: a click there is
    // start while start is offered and must never be ready, in any phase.
    const NxNode common = nx_ui["UIWindow.img"]["Minigame"]["Common"];
    // Names every frame of every look of the ready button, so it is noticed whichever state it
    // might be drawn in.
    for (const NxNode look : common["btReady"])
        for (const NxNode frame : look)
            name(frame, "ready");
    const Point<int16_t> shared_place = room().get_position() + Point<int16_t>(16 + 30, 212 + 9);
    // Both buttons must cover the point; otherwise a click there could not show which of the two
    // answers.
    ASSERT_TRUE(room().get_button(UIMinigame::BT_START)->bounds(room().get_position()).contains(shared_place));
    ASSERT_TRUE(room().get_button(UIMinigame::BT_READY)->bounds(room().get_position()).contains(shared_place));
    // Moves onto the place, presses and releases, then returns what was sent. Taking the packets
    // here leaves the record empty for the next click.
    const auto click_shared_place = [&] {
        room().send_cursor(false, shared_place);
        room().send_cursor(true, shared_place);
        room().send_cursor(false, shared_place);
        return take_packets();
    };
    const auto ready_drawn = [&] {
        new_frame();
        room().draw(1.0f);
        const std::vector<std::string> names = drawn_names();
        return std::count(names.begin(), names.end(), "ready");
    };
    const std::vector<std::vector<uint8_t>> start = {action(41)};
    const std::vector<std::vector<uint8_t>> nothing;

    // A new room, then every way a game ends; after each, the click starts
    // the next game and, during it, sends nothing.
    const std::vector<int8_t> game_ends = {0, 1, 2, 5, -1};
    // Runs one round more than there are results: round 0 is the new room, and round n begins with
    // game_ends[n - 1].
    for (size_t game = 0; game <= game_ends.size(); ++game) {
        SCOPED_TRACE(game == 0 ? std::string("a new room") : "after result " + std::to_string(game_ends[game - 1]));
        if (game > 0)
            room().set_result(game_ends[game - 1]);
        EXPECT_EQ(ready_drawn(), 0);
        EXPECT_EQ(click_shared_place(), start);
        EXPECT_EQ(ready_drawn(), 0) << "during the game";
        // The first click has just started the game, so start is gone from this place. If ready
        // took over, this second click would send its action of 40.
        EXPECT_EQ(click_shared_place(), nothing) << "during the game";
    }
}

TEST_F(OmokRoom, EachButtonSendsItsAction) {
    const struct {
        uint16_t button;
        int8_t byte;
        bool closes;
    } cases[] = {
        {UIMinigame::BT_DRAW, 45, false},  {UIMinigame::BT_ABSTAIN, 44, false}, {UIMinigame::BT_READY, 40, false},
        {UIMinigame::BT_EXIT, 10, true},   {UIMinigame::BT_CLOSE, 10, true},
    };
    // Calls the handler directly instead of clicking, which is how ready can be tested although it
    // isn't offered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Exit and close hide the room, so it is shown again before each case; otherwise the check
        // on is_active would see the state left by the one before.
        room().make_active();
        EXPECT_EQ(room().button_pressed(c.button), Button::NORMAL);
        EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{action(c.byte)});
        EXPECT_EQ(room().is_active(), !c.closes);
    }
    // Set by the ready case in the middle of the table. The exit and close cases after it leave
    // the status alone.
    EXPECT_EQ(room().get_status_label().get_text(), "Ready!");
    room().make_active();
    room().send_key(KeyAction::ESCAPE, true, true);
    EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{action(10)});
    EXPECT_FALSE(room().is_active());
    room().make_active();
    // The same key with the second argument false must do nothing. If both calls acted, one Escape
    // could send the leave action twice.
    room().send_key(KeyAction::ESCAPE, false, true);
    EXPECT_TRUE(take_packets().empty());
    EXPECT_TRUE(room().is_active());
}

TEST_F(OmokRoom, RecordTurnAndReadinessLines) {
    room().set_record(2, 1, 0);
    EXPECT_EQ(room().get_record_label().get_text(), "W:2 T:1 L:0");
    room().set_turn(true);
    EXPECT_TRUE(room().is_my_turn());
    EXPECT_EQ(room().get_turn_label().get_text(), "Your turn");
    room().set_turn(false);
    EXPECT_EQ(room().get_turn_label().get_text(), "Opponent's turn");
    // The last argument is the opponent's readiness. Both ready announces the start and the
    // opponent alone is named, but the player's own readiness by itself reads the same as none:
    // "Waiting...".
    const struct {
        bool ready, opponent;
        const char* status;
    } cases[] = {{false, true, "Opponent ready"}, {true, true, "Game starting..."}, {true, false, "Waiting..."},
                 {false, false, "Waiting..."}};
    for (const auto& c : cases) {
        room().set_ready(c.ready, c.opponent);
        EXPECT_EQ(room().get_status_label().get_text(), c.status);
    }
    // 32767 is the largest signed 16-bit number. One more win must leave the count there instead
    // of moving on to 32768 or wrapping to a negative value.
    room().set_record(32767, 0, 0);
    room().set_result(1);
    EXPECT_EQ(room().get_record_label().get_text(), "W:32767 T:0 L:0");
}

}  // namespace
}  // namespace pq::test
