// Server notices and megaphones, event lines, scroll results and item gains.
#include "../../../support/message_handler_fixture.h"

#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/commerce/ui_stone_upgrade.h"
#include "ui/windows/notice/ui_ok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;
using Lines = std::vector<std::pair<std::string, ChatLineType>>;

// A notice can end up in several places: a chat line, the scrolling notice bar, a window, or the
// lock on the interface. The tests check these side by side, because each kind of notice uses its
// own mix of them.
class NoticeHandlers : public test::MessageHandlerTest {
protected:
    // The lines the packet added.
    Lines lines_of(const Packet& packet) {
        const size_t before = chat_lines().size();
        const std::string printed = dispatch(packet);
        // Every packet sent through this helper must also be read without an error, so an empty
        // result means "nothing to show" and not "failed to read".
        EXPECT_EQ(printed.find("Error"), std::string::npos) << printed;
        Lines out;
        // Starting at the old size skips earlier lines and keeps the new ones in the order they
        // were added.
        for (size_t i = before; i < chat_lines().size(); ++i)
            out.emplace_back(chat_lines()[i].text, chat_lines()[i].type);
        return out;
    }
    // The bar belongs to the UI and not to the chat bar, so it can be read even after the chat bar
    // is closed.
    std::string notice_bar() const { return UI::get().get_scrolling_notice().get_text().get_text(); }
};

// This is the part the kinds have in common. Kinds 3, 7, 8 and 10 carry more after the text, which
// the tests append to the returned packet.
Packet server_message(int8_t kind, const std::string& text) {
    Packet p(68);
    p.i8(kind).str(text);
    return p;
}

TEST_F(NoticeHandlers, AByteOneAfterTheKindIsSkipped) {
    Packet skipped(68);
    skipped.i8(0).i8(1).str("hello");
    EXPECT_EQ(lines_of(skipped), (Lines{{"[Notice] hello", ChatLineType::ITEM}}));
    // A 0 there is the first byte of the text's length.
    Packet kept(68);
    // The bytes 5 and 0 spell the text length by hand, low byte first. The byte after the kind is
    // 5 and not 1, so it has to be read as part of the length; skipping it would lose "world".
    kept.i8(0).i8(5).i8(0).bytes({'w', 'o', 'r', 'l', 'd'});
    EXPECT_EQ(lines_of(kept), (Lines{{"[Notice] world", ChatLineType::ITEM}}));
}

TEST_F(NoticeHandlers, EachKindHasItsLinesAndNoticeBar) {
    // Kind 4 goes to the notice bar alone, the others here to the chat alone. Kind -1 stands for a
    // value with no case of its own and looks like 9 and 11.
    const struct {
        int8_t kind;
        Lines lines;
        const char* bar;  // nullptr: unchanged
    } cases[] = {
        {2, {{"news", ChatLineType::MEGAPHONE_0}}, nullptr},
        {4, {}, "news"},
        {5, {{"news", ChatLineType::WHISPER}}, nullptr},
        {6, {{"news", ChatLineType::PARTY}}, nullptr},
        {9, {{"news", ChatLineType::NOTICE}}, nullptr},
        {11, {{"news", ChatLineType::NOTICE}}, nullptr},
        {-1, {{"news", ChatLineType::NOTICE}}, nullptr},
    };
    for (const auto& c : cases) {
        // The bar is reset every round, so "unchanged" is measured against a known text and not
        // against what the previous kind left there.
        UI::get().set_scrolling_notice("before");
        EXPECT_EQ(lines_of(server_message(c.kind, "news")), c.lines) << int{c.kind};
        EXPECT_EQ(notice_bar(), c.bar ? c.bar : "before") << int{c.kind};
    }
    // Kind 3 needs two more fields after the text, and shows the text both as a chat line and on
    // the notice bar.
    Packet megaphone = server_message(3, "loud");
    megaphone.i8(1).boolean(true);
    EXPECT_EQ(lines_of(megaphone), (Lines{{"loud", ChatLineType::MEGAPHONE_1}}));
    EXPECT_EQ(notice_bar(), "loud");
    expect_cuts_change_nothing(megaphone);

    // Kind 7 ends with the NPC's id, and the text alone is not enough to show the line.
    Packet npc = server_message(7, "come here");
    npc.i32(9010000);
    EXPECT_EQ(lines_of(npc), (Lines{{"come here", ChatLineType::NOTICE}}));
    expect_cuts_change_nothing(npc);
}

// An NPC's notice opens its talk, which unlocks the interface as the NPC's
// own line does; a cut one leaves it locked.
TEST_F(NoticeHandlers, AnNpcNoticeUnlocksTheInterface) {
    Packet npc = server_message(7, "come here");
    npc.i32(9010000);
    // Locked first, since finding the interface enabled proves nothing unless it was disabled
    // before the packet.
    UI::get().disable();
    EXPECT_EQ(lines_of(npc), (Lines{{"come here", ChatLineType::NOTICE}}));
    EXPECT_TRUE(UI::get().is_enabled());
    // The two opcode bytes are left out because dispatch counts from behind them. The loop stops
    // below this length, so the whole packet is never sent as a cut.
    const size_t length = npc.body().size() - 2;
    for (size_t cut = 0; cut < length; ++cut) {
        // Locked again for every cut, so that one early unlock is reported for its own length and
        // does not spoil the later rounds.
        UI::get().disable();
        dispatch(npc, cut);
        EXPECT_FALSE(UI::get().is_enabled()) << cut;
    }
    // The UI is shared through UI::get(), so the lock is released before the test ends.
    UI::get().enable();
}

TEST_F(NoticeHandlers, APopUpNoticeOpensAnOkWindowAndALine) {
    // Kind 1 does two things with one text: it adds a chat line with the "[Notice]" prefix and
    // opens the window checked next.
    EXPECT_EQ(lines_of(server_message(1, "read me")), (Lines{{"[Notice] read me", ChatLineType::NOTICE}}));
    EXPECT_NE(dynamic_cast<UIOk*>(ui.state().get(UIElement::NOTICE)), nullptr);
}

TEST_F(NoticeHandlers, TheNoticeBarRunsWithoutAChatBar) {
    close_chat_bar();
    // Kind 4 does not need the chat bar: its text must reach the notice bar even though the chat
    // bar is closed.
    dispatch(server_message(4, "scrolling along"));
    EXPECT_EQ(notice_bar(), "scrolling along");
    dispatch(server_message(0, "nobody reads this"));
    // The removed bar keeps only its welcome line.
    ASSERT_EQ(chat_lines().size(), 1u);
    EXPECT_EQ(chat_lines().front().text, "[Welcome] Welcome to Brackenholme!");
}

TEST_F(NoticeHandlers, AnItemMegaphoneNamesItsItem) {
    const struct {
        const char* name;
        // The item block is a flag and then a four-byte id. It is optional as a whole: a flag of
        // 0, no block, or a set flag with too few id bytes all leave the plain text.
        std::vector<uint8_t> tail;  // after the ignored byte and bool
        const char* shown;
    } cases[] = {
        {"no item block", {}, "sell"},
        {"item flag false", {0}, "sell"},
        {"flag without the id", {1, 0x80, 0x84}, "sell"},
        {"item with data", {1, 0x80, 0x84, 0x1E, 0x00}, "sell  [Red Potion]"},
        {"item without data", {1, 0xE3, 0x84, 0x1E, 0x00}, "sell  [Item 2000099]"},
    };
    for (const auto& c : cases) {
        Packet p = server_message(8, "sell");
        p.i8(0).boolean(false).bytes(c.tail);
        EXPECT_EQ(lines_of(p), (Lines{{c.shown, ChatLineType::MEGAPHONE_2}})) << c.name;
        // The notice bar must show the same text as the chat line, item name included. An item
        // without data appears by its number and is not left out.
        EXPECT_EQ(notice_bar(), c.shown) << c.name;
    }
}

TEST_F(NoticeHandlers, AMultiLineNoticeStopsWhereTheStringsEnd) {
    // A byte and a second string follow the first text, and then the body ends. The handler must
    // show the strings it has and must not fail looking for more.
    Packet p = server_message(10, "first");
    p.i8(2).str("second");
    EXPECT_EQ(lines_of(p), (Lines{{"first", ChatLineType::MEGAPHONE_3}, {"second", ChatLineType::MEGAPHONE_3}}));
    // Each string is a chat line of its own, but the notice bar gets them joined by three spaces.
    EXPECT_EQ(notice_bar(), "first   second");
    EXPECT_EQ(lines_of(server_message(10, "alone")), (Lines{{"alone", ChatLineType::MEGAPHONE_3}}));
}

TEST_F(NoticeHandlers, EventLinesKeepOnlyTheFullTipTag) {
    // The tag is matched in full. With one letter less, "[PelkoTi]" is ordinary text: it stays in
    // the line and gets "[Notice]" in front.
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"[PelkoTip] Drink water.", "[PelkoTip] Drink water."},
        {"[PelkoTi] Drink water.", "[Notice] [PelkoTi] Drink water."},
        {"Double EXP today", "[Notice] Double EXP today"},
    };
    for (const auto& c : cases) {
        Packet p(77);
        p.i8(0).str(c.text);
        EXPECT_EQ(lines_of(p), (Lines{{c.line, ChatLineType::NOTICE}})) << c.text;
    }
    Packet p(77);
    p.i8(0).str("cut");
    expect_cuts_change_nothing(p);
}

TEST_F(NoticeHandlers, AScrollResultTellsOnlyThePlayer) {
    // The oid names whose scroll it was, followed by success, destroyed and a trailing short.
    // Everything the handler does here depends on that oid being the player's.
    const auto scroll = [](int32_t oid, bool success, bool destroyed) {
        Packet p(167);
        p.i32(oid).boolean(success).boolean(destroyed).i16(0);
        return p;
    };
    const int32_t me = player().get_oid();
    // Locking first gives the foreign result something it could wrongly undo: it must add no line
    // and also leave the interface locked.
    UI::get().disable();
    EXPECT_TRUE(lines_of(scroll(me + 5, true, false)).empty());
    EXPECT_FALSE(UI::get().is_enabled());

    const struct {
        bool success;
        bool destroyed;
        const char* line;
    } cases[] = {
        {true, false, "It worked!"},
        {false, false, "It failed."},
        {false, true, "It failed. The item was destroyed."},
    };
    for (const auto& c : cases) {
        UI::get().disable();
        // All three results use the ERROR colour, success included, so the colour says nothing
        // about the outcome.
        EXPECT_EQ(lines_of(scroll(me, c.success, c.destroyed)), (Lines{{c.line, ChatLineType::ERROR}}));
        EXPECT_TRUE(UI::get().is_enabled());
    }
    UI::get().disable();
    // A cut result must not unlock the interface either, which the check after it confirms.
    expect_cuts_change_nothing(scroll(me, true, false));
    EXPECT_FALSE(UI::get().is_enabled());
}

TEST_F(NoticeHandlers, ItemGainsCarryTheirSign) {
    // Mode 3, then a byte 1, then item and count. The note {3, 0} further down has 0 in place of
    // that 1 and shows nothing.
    const auto gain = [](int32_t item, int32_t count) {
        Packet p(206);
        p.i8(3).i8(1).i32(item).i32(count);
        return p;
    };
    // The wording stays "Gained" for a loss and only the sign tells them apart. Counts from 0
    // upwards get a plus, so 0 reads "+0".
    EXPECT_EQ(lines_of(gain(POTION, -2)), (Lines{{"Gained an item: Red Potion (-2)", ChatLineType::ITEM}}));
    EXPECT_EQ(lines_of(gain(POTION, 2)), (Lines{{"Gained an item: Red Potion (+2)", ChatLineType::ITEM}}));
    EXPECT_EQ(lines_of(gain(POTION, 0)), (Lines{{"Gained an item: Red Potion (+0)", ChatLineType::ITEM}}));
    // An item without data gives no line at all, unlike the item megaphone, which falls back to
    // the number.
    EXPECT_TRUE(lines_of(gain(NO_DATA, 2)).empty());
    expect_cuts_change_nothing(gain(POTION, 2));

    // The notes of other modes are read and show nothing.
    const std::vector<std::vector<uint8_t>> notes = {
        {3, 0}, {4, 1, 2}, {10, 1}, {21, 1}, {16, 1, 2, 3, 4}, {17, 1, 0, 'a', 1, 2, 3, 4}, {18, 1, 0, 'a'}, {99},
    };
    // The first byte of each body is the mode. Since lines_of also rejects printed errors, even
    // the unlisted mode 99 has to pass quietly.
    for (const auto& body : notes) {
        Packet p(206);
        p.bytes(body);
        EXPECT_TRUE(lines_of(p).empty()) << int{body[0]};
    }
}

TEST_F(NoticeHandlers, ASkillEchoNeedsAllFourBytes) {
    // After mode 1 come only three of the four bytes. The echo is dropped without an error and
    // must not start an effect on the player.
    Packet short_echo(206);
    short_echo.i8(1).i8(1).i8(2).i8(3);
    const std::string printed = dispatch(short_echo);
    EXPECT_EQ(printed.find("Error"), std::string::npos);
    EXPECT_EQ(player().get_effects().size(), 0u);
}

TEST_F(NoticeHandlers, ThePlayersScrollResultAnswersTheStoneOut) {
    Inventory& inventory = player().get_inventory();
    inventory.add_equip(InventoryType::EQUIPPED, 1, 1002002, false, 0, 7, 2, EquipStats{}, "", 0, 0, 0, 0, 0);
    inventory.add_item(InventoryType::USE, 4, 2040001, false, 0, 3, "", 0);
    // The cast is unchecked and relies on the fixture having installed a RecordingHost. The host
    // is pointed at the player's inventory before the upgrade window is created.
    static_cast<test::RecordingHost&>(UI::get().host()).inventory = &inventory;
    // The arguments match the items added above: stone 2040001 and the worn item in slot 1.
    UIStoneUpgrade* upgrade = UI::get().emplace<UIStoneUpgrade>(2040001, 1);
    ASSERT_NE(upgrade, nullptr);
    // The press puts a request out. Without it the window would have nothing to be answered, hence
    // the ASSERT that follows.
    upgrade->button_pressed(UIStoneUpgrade::BT_ONCE);
    ASSERT_TRUE(upgrade->is_request_out());
    const auto scroll = [](int32_t oid) {
        Packet p(167);
        p.i32(oid).boolean(true).boolean(false).i16(0);
        return p;
    };
    // Only the oid differs from the packet below, so the request staying out shows that the oid is
    // compared before the window is told.
    EXPECT_EQ(dispatch(scroll(player().get_oid() + 5)), "");
    EXPECT_TRUE(upgrade->is_request_out()) << "another character's scroll";
    EXPECT_EQ(dispatch(scroll(player().get_oid())), "");
    EXPECT_FALSE(upgrade->is_request_out());
    EXPECT_EQ(upgrade->get_stones_used(), 1);
    // The packet reports only the outcome, and nothing here changes the worn item, so the level
    // before and after is the same +2.
    EXPECT_EQ(upgrade->get_status().get_text(), "1 stone used: +2 -> +2");
}

}  // namespace
}  // namespace pq
