// The gain and loss commentary: its status lines and the quest updates.
#include "../../../support/message_handler_fixture.h"

#include "app/string_utils.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/messaging/item_texts.h"
#include "net/handlers/messaging/status_info_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// A status line as colour and text.
struct Line {
    // Colour is compared along with the text because it carries meaning: refusals and unhandled
    // modes are red, and the experience lines switch between white and yellow.
    Text::Color color;
    std::string text;
    // The defaulted comparison covers both members, and EXPECT_EQ needs it to compare whole
    // vectors of lines.
    bool operator==(const Line&) const = default;
};

// gtest finds this through the namespace of Line and uses it in failure messages, which would
// otherwise show raw bytes.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << int{line.color} << " \"" << line.text << '"';
}

// The mode byte at the start of packet 39 selects the commentary. Status lines are read from the
// messenger, while quest changes are also checked in the player's quest log, the recorded sounds
// and the notifications.
class StatusInfoText : public test::MessageHandlerTest {
protected:
    // The status lines the packet added, oldest first.
    std::vector<Line> lines_of(const Packet& packet) {
        // Each call starts with a new messenger, so all lines found afterwards belong to this
        // packet and no earlier count is needed.
        fresh_messenger();
        const std::string printed = dispatch(packet);
        EXPECT_EQ(printed.find("Error"), std::string::npos) << printed;
        const auto& infos = messenger().get_status_infos();
        std::vector<Line> out;
        // The messenger keeps the newest line first, so this walks from the back. Testing before
        // decrementing visits size - 1 down to 0, skips an empty list, and avoids an unsigned i >=
        // 0 that would never be false.
        for (size_t i = infos.size(); i-- > 0;)
            out.push_back({infos[i].text.get_color(), infos[i].text.get_text()});
        return out;
    }

    // Mode 0 is a pick-up, and the second 0 says that an item follows; other values of that byte
    // are tried in OtherPickUpResults.
    static Packet pickup(int32_t item, int32_t count) {
        Packet p(39);
        p.i8(0).i8(0).i32(item).i32(count);
        return p;
    }
    // Only the common part. The caller appends what the state needs: the progress text for 1, the
    // completion time for 2, nothing for 0.
    static Packet quest_record(int16_t quest, int8_t state) {
        Packet p(39);
        p.i8(1).i16(quest).i8(state);
        return p;
    }
};

TEST_F(StatusInfoText, ItemPickUpsByCount) {
    // Only 1 and -1 use the singular and hide the number. 0 counts as a gain in the plural, and a
    // positive count has no plus sign, unlike gold.
    const struct {
        int32_t count;
        const char* line;
    } cases[] = {
        {-2, "You have lost items in the Use tab (Red Potion -2)"},
        {-1, "You have lost an item in the Use tab (Red Potion)"},
        {0, "You have gained items in the Use tab (Red Potion 0)"},
        {1, "You have gained an item in the Use tab (Red Potion)"},
        {5, "You have gained items in the Use tab (Red Potion 5)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines_of(pickup(POTION, c.count)), (std::vector<Line>{{Text::WHITE, c.line}})) << c.count;
    EXPECT_EQ(lines_of(pickup(SHELL, 1)),
              (std::vector<Line>{{Text::WHITE, "You have gained an item in the Etc tab (Snail Shell)"}}));
    // An item without data yields no line instead of one with an empty name.
    EXPECT_TRUE(lines_of(pickup(NO_DATA, 1)).empty());
    expect_cuts_change_nothing(pickup(POTION, 3));
}

TEST_F(StatusInfoText, LongNamesAreCutByCharacters) {
    // The name is cut to 21 characters before ".." is added. Here the 21st is the space after
    // "Starlight", which explains the gap before the dots.
    EXPECT_EQ(lines_of(pickup(LONG_NAMED, 1)),
              (std::vector<Line>{{Text::WHITE, "You have gained an item in the Cash tab (Glittering Starlight ..)"}}));
    // Two-byte characters: 21 of them, never half of one.
    const std::string wide = short_item_name(WIDE_NAME);
    // 21 characters of two bytes are 42 bytes, and the dots make 44 bytes and 23 characters.
    // Counting bytes for the cut would split a character in half.
    EXPECT_EQ(wide, utf8_head(WIDE_NAME, 21) + "..");
    EXPECT_EQ(utf8_length(wide), 23u);
    EXPECT_EQ(wide.size(), 44u);
    // This name has exactly 21 characters and stays whole, so shortening starts with the 22nd.
    EXPECT_EQ(short_item_name("exactly twenty-one ch"), "exactly twenty-one ch");
    // The tab follows from the item id: 1302000 is an equip and 3010000 a setup item, while
    // 9000000 matches no tab and gets a placeholder.
    EXPECT_EQ(inventory_tab_name(1302000), "Eqp");
    EXPECT_EQ(inventory_tab_name(3010000), "Setup");
    EXPECT_EQ(inventory_tab_name(9000000), "UNKNOWN");
}

TEST_F(StatusInfoText, OtherPickUpResults) {
    Packet gold(39);
    // Second byte 1 means gold, with one more byte before the amount. A negative amount still
    // reads "gained", and only the sign shows the loss.
    gold.i8(0).i8(1).i8(0).i32(-500);
    EXPECT_EQ(lines_of(gold), (std::vector<Line>{{Text::WHITE, "You have gained gold (-500)"}}));
    expect_cuts_change_nothing(gold);
    Packet gained(39);
    gained.i8(0).i8(1).i8(0).i32(750);
    EXPECT_EQ(lines_of(gained), (std::vector<Line>{{Text::WHITE, "You have gained gold (+750)"}}));

    Packet not_now(39);
    not_now.i8(0).i8(-2);
    EXPECT_EQ(lines_of(not_now), (std::vector<Line>{{Text::RED, "You can't pick up this item right now."}}));
    // Eight more bytes after the -2 change nothing: the refusal is decided by that byte, with or
    // without a tail.
    Packet not_now_long(39);
    not_now_long.i8(0).i8(-2).i32(1).i32(2);
    EXPECT_EQ(lines_of(not_now_long), (std::vector<Line>{{Text::RED, "You can't pick up this item right now."}}));
    Packet full(39);
    full.i8(0).i8(-1);
    EXPECT_EQ(lines_of(full), (std::vector<Line>{{Text::WHITE, "You can't get anymore items."}}));
    // An unlisted second byte is reported on screen with both numbers rather than ignored.
    Packet other(39);
    other.i8(0).i8(7);
    EXPECT_EQ(lines_of(other), (std::vector<Line>{{Text::RED, "Mode: 0, Mode 2: 7 is not handled."}}));
}

TEST_F(StatusInfoText, QuestRecords) {
    Packet started = quest_record(NAMED_QUEST, 1);
    started.str("000");
    EXPECT_EQ(lines_of(started), (std::vector<Line>{{Text::WHITE, "Quest updated."}}));
    // at() throws for an absent quest, so the test fails here if the record was not stored.
    EXPECT_EQ(player().get_quests().get_started().at(NAMED_QUEST), "000");
    ASSERT_FALSE(ui.host.sounds.empty());
    EXPECT_EQ(ui.host.sounds.front(), Sound::questCount);

    // State 0 removes the quest that the packet above started, so the order of these blocks
    // matters.
    Packet forfeit = quest_record(NAMED_QUEST, 0);
    EXPECT_EQ(lines_of(forfeit), (std::vector<Line>{{Text::WHITE, "Quest forfeited."}}));
    EXPECT_FALSE(player().get_quests().is_started(NAMED_QUEST));

    // Cleared so that the exact comparison below covers the completion alone and not the progress
    // sound from before.
    ui.host.sounds.clear();
    Packet completed = quest_record(NAMED_QUEST, 2);
    completed.i64(123456789);
    const size_t effects = player().get_effects().size();
    EXPECT_EQ(lines_of(completed), (std::vector<Line>{{Text::WHITE, "Quest completed!"}}));
    EXPECT_EQ(player().get_quests().get_completed().at(NAMED_QUEST), 123456789);
    EXPECT_EQ(ui.host.sounds, (std::vector<Sound::Name>{Sound::QuestClear}));
    EXPECT_GE(player().get_effects().size(), effects);
    // Exactly one notification: neither the progress "000" nor the forfeit raised any.
    ASSERT_EQ(notifications().size(), 1u);
    EXPECT_EQ(notifications().back().title, "Quest Completed");
    EXPECT_EQ(notifications().back().text, "Slime Hunt");

    Packet nameless = quest_record(UNKNOWN_QUEST, 2);
    nameless.i64(1);
    lines_of(nameless);
    EXPECT_EQ(notifications().back().text, "Quest #2000");

    // A state outside 0 to 2 is read without an error and shows nothing.
    Packet other_state = quest_record(NAMED_QUEST, 5);
    EXPECT_TRUE(lines_of(other_state).empty());

    expect_cuts_change_nothing(started);
    expect_cuts_change_nothing(completed);
}

TEST_F(StatusInfoText, AQuestBecomingCompletableIsAnnouncedOnce) {
    // The steps build on each other. Progress "003" is the first that makes the quest completable,
    // and "004" must not announce it again. The sounds are per step, but the notification count is
    // a running total: 0, 1, 1.
    const struct {
        const char* progress;
        std::vector<Sound::Name> sounds;
        size_t notifications;
    } steps[] = {
        {"002", {Sound::questCount}, 0},
        {"003", {Sound::questCount, Sound::QuestAlert}, 1},
        {"004", {Sound::questCount}, 1},  // already completable
    };
    for (const auto& step : steps) {
        ui.host.sounds.clear();
        Packet p = quest_record(NAMED_QUEST, 1);
        p.str(step.progress);
        EXPECT_EQ(lines_of(p), (std::vector<Line>{{Text::WHITE, "Quest updated."}})) << step.progress;
        EXPECT_EQ(ui.host.sounds, step.sounds) << step.progress;
        EXPECT_EQ(notifications().size(), step.notifications) << step.progress;
    }
    EXPECT_EQ(notifications().front().title, "Quest Ready");
    EXPECT_EQ(notifications().front().text, "Slime Hunt is ready to complete!");
}

TEST_F(StatusInfoText, ExactlyFourBytesAfterTheProgressAreNotSkipped) {
    // A tail of four bytes and one of five must both leave the progress stored. The texts differ,
    // so the second check cannot pass on the value left by the first packet.
    Packet four = quest_record(NAMED_QUEST, 1);
    four.str("001").i32(0);
    dispatch(four);
    EXPECT_EQ(player().get_quests().get_started().at(NAMED_QUEST), "001");
    Packet five = quest_record(NAMED_QUEST, 1);
    five.str("002").i32(0).i8(0);
    dispatch(five);
    EXPECT_EQ(player().get_quests().get_started().at(NAMED_QUEST), "002");
}

TEST_F(StatusInfoText, ExperienceFameGoldAndText) {
    // The parameters are the fields that affect the lines: colour flag, amount and bonus. The rest
    // is filled with zeros, but still has to be there for the packet to be complete.
    const auto exp = [](bool white, int64_t amount, int32_t bonus) {
        Packet p(39);
        p.i8(3).boolean(white).i64(amount).boolean(false).i32(bonus).i16(0).i32(0).boolean(false).i32(0).i32(0).i32(0);
        return p;
    };
    // This amount does not fit in 32 bits, so a narrower read or format would print another
    // number.
    EXPECT_EQ(lines_of(exp(true, 5000000000, 0)),
              (std::vector<Line>{{Text::WHITE, "You have gained experience (+5000000000)"}}));
    // A bonus above 0 adds a second line in the same colour, after the main one; with 0, as above,
    // there is none.
    EXPECT_EQ(lines_of(exp(false, 40, 30)), (std::vector<Line>{{Text::YELLOW, "You have gained experience (+40)"},
                                                               {Text::YELLOW, "+ Bonus EXP (+30)"}}));
    expect_cuts_change_nothing(exp(false, 40, 30));

    // Fame changes its verb with the sign, unlike gold, and 0 counts as a gain.
    Packet fame(39);
    fame.i8(4).i32(-3);
    EXPECT_EQ(lines_of(fame), (std::vector<Line>{{Text::WHITE, "You have lost fame. (-3)"}}));
    Packet fame_up(39);
    fame_up.i8(4).i32(0);
    EXPECT_EQ(lines_of(fame_up), (std::vector<Line>{{Text::WHITE, "You have gained fame. (+0)"}}));
    Packet gold(39);
    gold.i8(5).i32(12).i16(0);
    EXPECT_EQ(lines_of(gold), (std::vector<Line>{{Text::WHITE, "You have gained gold (+12)"}}));
    expect_cuts_change_nothing(gold);
    Packet text(39);
    // The %s must reach the line unchanged, which shows that the text is not used as a format.
    text.i8(9).str("The %s moon rises.");
    EXPECT_EQ(lines_of(text), (std::vector<Line>{{Text::YELLOW, "The %s moon rises."}}));
    // Mode 9 without its text is no error; it only shows nothing.
    Packet no_text(39);
    no_text.i8(9);
    EXPECT_TRUE(lines_of(no_text).empty());
    Packet two(39);
    two.i8(2);
    EXPECT_EQ(lines_of(two), (std::vector<Line>{{Text::RED, "Mode: 2 is not handled."}}));
}

TEST_F(StatusInfoText, QuestUpdatesHappenWithTheMessengerClosed) {
    // From here on plain dispatch is used, since lines_of would bring in a new messenger. The
    // quest log has to be updated even though there is nowhere to show the line.
    close_messenger();
    Packet started = quest_record(NAMED_QUEST, 1);
    started.str("010");
    dispatch(started);
    EXPECT_EQ(player().get_quests().get_started().at(NAMED_QUEST), "010");
    EXPECT_TRUE(status_lines().empty());
}

}  // namespace
}  // namespace pq
