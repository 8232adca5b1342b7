// The bot inventory (373): what the body gives the window and when the
// window is opened, activated or left alone.
#include "../../../support/stage_handler_fixture.h"

#include "net/handlers/player/bot_inventory_handler.h"
#include "testserver/field_wire.h"
#include "ui/windows/character/ui_char_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using testserver::WireBotInventory;
using testserver::WireBotItem;
using testserver::WireBotTab;

// Two levels are tested: read() parses a body into a record without touching the UI, and dispatch
// runs the whole handler, whose effect shows in the window and in the packets the host recorded.
class BotInventory : public test::StageHandlerTest {
protected:
    // Looked up on every call, because a dispatched packet can create the window and a kept
    // pointer would go stale.
    UICharInfo* window() { return UI::get().get_element<UICharInfo>(); }

    static std::optional<UICharInfo::BotInventory> read(const Packet& packet) {
        // The first two bytes are the opcode, which the parser does not expect. The copy is a
        // named local because the reader works on its memory while parsing.
        const std::vector<int8_t> body(packet.body().begin() + 2, packet.body().end());
        PacketReader reader(body.data(), body.size());
        return read_bot_inventory(reader);
    }

    // Recorded packets start with the opcode, low byte first. Each byte goes through uint8_t
    // before it is combined, since a negative signed byte would set the upper bits and spoil the
    // comparison. Packets under two bytes are skipped before they are indexed.
    size_t requests_of(uint16_t opcode) const {
        size_t n = 0;
        for (const auto& p : ui.host.packets)
            if (p.size() >= 2 && static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | (static_cast<uint8_t>(p[1]) << 8)) ==
                                     opcode)
                ++n;
        return n;
    }

    // A bot with one piece worn, two use items and an etc item.
    static WireBotInventory full_bot() {
        // No corrections are set here, so tests that need them add their own to this record.
        WireBotInventory bot;
        bot.bot = 4;
        bot.first = {{-11, testserver::wire_equip(1302000)}};
        bot.tabs = std::vector<WireBotTab>{{2, {{1, testserver::wire_stack(2000000, 5)},
                                                {2, testserver::wire_stack(2000001, 7)}}},
                                           {4, {{3, testserver::wire_stack(4000000, 9)}}}};
        bot.gold = 1234567;
        return bot;
    }
};

TEST_F(BotInventory, OnlyTheFlagOneOpensTheWindow) {
    // Values on both sides of 1 show that the flag is compared with 1 and not merely tested for
    // being non-zero.
    for (int8_t flag : {0, 2}) {
        WireBotInventory bot = full_bot();
        bot.flag = flag;
        dispatch(testserver::bot_inventory(bot));
        EXPECT_EQ(window(), nullptr) << int{flag};
    }
    // A body with nothing in it has no flag either, and counts as "do not open".
    dispatch(Packet(373));
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(ui.host.packets.empty());
}

TEST_F(BotInventory, TheBodyFillsTheRecord) {
    const std::optional<UICharInfo::BotInventory> bot = read(testserver::bot_inventory(full_bot()));
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->bot_id, 4);
    // The name is made from the bot number; the sample record sets neither a name nor a level.
    EXPECT_EQ(bot->name, "Bot 4");
    EXPECT_EQ(bot->level, 0);
    EXPECT_EQ(bot->gold, 1234567);
    // Tabs 1..4 go to lists 0..3, the opening list last.
    EXPECT_TRUE(bot->items[0].empty());
    ASSERT_EQ(bot->items[1].size(), 2u);
    EXPECT_EQ(bot->items[1][1].item_id, 2000001);
    EXPECT_EQ(bot->items[1][1].count, 7);
    EXPECT_EQ(bot->items[1][1].slot, 2);
    ASSERT_EQ(bot->items[3].size(), 1u);
    ASSERT_EQ(bot->items[4].size(), 1u);
    EXPECT_EQ(bot->items[4][0].item_id, 1302000);
    // Worn slots are negative and must keep their sign on the way into the record.
    EXPECT_EQ(bot->items[4][0].slot, -11);

    // The bot number is signed too, in the id as well as in the name made from it.
    WireBotInventory negative;
    negative.bot = -3;
    EXPECT_EQ(read(testserver::bot_inventory(negative))->name, "Bot -3");
    EXPECT_EQ(read(testserver::bot_inventory(negative))->bot_id, -3);
}

TEST_F(BotInventory, ABodyEndingAfterTheFirstListHasEmptyTabsAndNoGold) {
    WireBotInventory bot;
    bot.first = {{-5, testserver::wire_equip(1040000)}};
    // With neither tabs nor gold set, the body ends right after the opening list. That is a valid
    // short form, not a failed read.
    const std::optional<UICharInfo::BotInventory> read_bot = read(testserver::bot_inventory(bot));
    ASSERT_TRUE(read_bot);
    for (size_t tab = 0; tab < 4; ++tab)
        EXPECT_TRUE(read_bot->items[tab].empty()) << tab;
    EXPECT_EQ(read_bot->items[4].size(), 1u);
    EXPECT_EQ(read_bot->gold, 0);
}

TEST_F(BotInventory, ABlockOfAnotherTabIsReadAndDropped) {
    WireBotInventory bot;
    // Tab 5 is outside 1 to 4. Its entries still have to be read, or the blocks behind it would
    // start at the wrong byte. The other blocks also show that tabs need not come in ascending
    // order.
    bot.tabs = std::vector<WireBotTab>{{5, {{1, testserver::wire_stack(2000000, 1)}}},
                                       {3, {{8, testserver::wire_stack(3010000, 1)}}},
                                       {2, {{1, testserver::wire_stack(2000000, 1)}}},
                                       {2, {{6, testserver::wire_stack(2000002, 4)}}}};
    bot.gold = 50;
    const std::optional<UICharInfo::BotInventory> read_bot = read(testserver::bot_inventory(bot));
    ASSERT_TRUE(read_bot);
    ASSERT_EQ(read_bot->items[2].size(), 1u);
    EXPECT_EQ(read_bot->items[2][0].slot, 8);
    // A later block for the same tab wins.
    ASSERT_EQ(read_bot->items[1].size(), 1u);
    // The later block replaces the earlier one and is not added to it, so the list has one item,
    // 2000002, and not two.
    EXPECT_EQ(read_bot->items[1][0].item_id, 2000002);
    EXPECT_EQ(read_bot->gold, 50);
}

TEST_F(BotInventory, OneCorrectionUpdatesEveryItemOfItsSlot) {
    WireBotInventory bot = full_bot();
    // A second item in slot 1 of the use tab, so that one correction has two entries to find.
    bot.tabs->front().items.push_back({1, testserver::wire_stack(2000003, 1)});
    // Each entry is tab, slot and new count. The first sets both items in slot 1 to 40. Tab 9 does
    // not exist and nothing lies in slot 77 of tab 4, so the other two change nothing and the etc
    // item keeps 9.
    bot.corrections = std::vector<testserver::WireBotCorrection>{{2, 1, 40}, {9, 1, 99}, {4, 77, 5}};
    const std::optional<UICharInfo::BotInventory> read_bot = read(testserver::bot_inventory(bot));
    ASSERT_TRUE(read_bot);
    const auto& use = read_bot->items[1];
    ASSERT_EQ(use.size(), 3u);
    EXPECT_EQ(use[0].count, 40);
    EXPECT_EQ(use[1].count, 7);
    EXPECT_EQ(use[2].count, 40);
    EXPECT_EQ(read_bot->items[3][0].count, 9);
}

TEST_F(BotInventory, ShortListsAndTailsStopAtTheirLastWholeEntry) {
    // Counts larger than what follows: the lists end with the body.
    Packet p(373);
    // Flag 1, bot 2 and a count of 100, but only the item for slot 1 follows. The list ends with
    // the body and keeps that one entry.
    p.i8(1).i8(2).i8(100).i16(1);
    testserver::put_item(p, testserver::wire_stack(2000000, 3));
    const std::optional<UICharInfo::BotInventory> bot = read(p);
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->items[4].size(), 1u);

    // Gold with three bytes and a correction with four are skipped.
    Packet tail = testserver::bot_inventory(full_bot());
    // The correction count says 3, but only tab 2, slot 1 and a single byte of the new count
    // follow. The incomplete entry is not applied, so slot 1 keeps its 5.
    tail.i16(3).i8(2).i16(1).i8(0);
    const std::optional<UICharInfo::BotInventory> cut_tail = read(tail);
    ASSERT_TRUE(cut_tail);
    EXPECT_EQ(cut_tail->items[1][0].count, 5);
}

TEST_F(BotInventory, ACutFixedFieldLeavesTheWindowAsItWas) {
    WireBotInventory bot = full_bot();
    bot.corrections = std::vector<testserver::WireBotCorrection>{{2, 1, 40}};
    const Packet packet = testserver::bot_inventory(bot);
    // Every cut: one inside a fixed field (the bot number, a count, a slot,
    // an item record) is refused whole; one between entries is a shorter body.
    size_t refused = 0;
    // length counts the bytes after the opcode, so adding 2 compares it with the full size and
    // leaves the uncut packet out.
    for (size_t length = 0; length + 2 < packet.body().size(); ++length) {
        const std::string printed = dispatch(packet, length);
        // Only refused cuts are required to leave no window. A cut that falls between entries is
        // accepted and may open one.
        if (printed.find("Error") != std::string::npos) {
            ++refused;
            EXPECT_EQ(window(), nullptr) << length;
        }
        // Removed after every round, otherwise a window from an accepted cut would still be there
        // when the next refused one is checked.
        UI::get().remove(UIElement::CHARINFO);
    }
    // Guards the loop itself: if no cut were refused, the check inside would never run and the
    // test would prove nothing.
    EXPECT_GT(refused, 10u);
}

TEST_F(BotInventory, AnInactiveWindowIsActivatedAndFilled) {
    // The window already shows character 102 and is then hidden, so the packet meets an existing
    // but inactive window.
    UICharInfo* shown = UICharInfo::open_for(102);
    ASSERT_NE(shown, nullptr);
    shown->deactivate();
    // Counted after open_for, so that only requests caused by the bot packet can raise the number.
    const size_t requests = requests_of(97);
    dispatch(testserver::bot_inventory(full_bot()));
    ASSERT_EQ(window(), shown) << "reused, not rebuilt";
    EXPECT_TRUE(shown->is_active());
    EXPECT_TRUE(shown->is_bot_page_shown());
    EXPECT_EQ(shown->get_bot_id(), 4);
    // The window keeps its character; the bot is only a page in it, held under its own id. No new
    // request 97 is due for that reason.
    EXPECT_EQ(shown->get_cid(), 102);
    EXPECT_EQ(requests_of(97), requests);
}

TEST_F(BotInventory, WithoutAWindowOneIsBuiltForTheBot) {
    dispatch(testserver::bot_inventory(full_bot()));
    ASSERT_NE(window(), nullptr);
    // Without a window to reuse, the new one takes the bot number as its character id, and
    // building it sends exactly one request 97.
    EXPECT_EQ(window()->get_cid(), 4);
    EXPECT_TRUE(window()->is_active());
    EXPECT_TRUE(window()->is_bot_page_shown());
    EXPECT_EQ(requests_of(97), 1u);
}

}  // namespace
}  // namespace pq
