// The handlers that only tell the outcome of something: status lines, chat
// lines and the report verdict.
#include "../../../support/message_handler_fixture.h"

#include "app/core/configuration.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/chat/report_result.h"
#include "ui/windows/notice/ui_ok.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// What one packet showed: the new status lines (oldest first, with colour)
// and the new chat lines (with their kind).
struct Shown {
    // Order matters in both lists, since the comparison goes entry by entry.
    std::vector<std::pair<Text::Color, std::string>> status;
    std::vector<std::pair<ChatLineType, std::string>> chat;
    // Comparing whole values also checks for silence: a case that expects only a status line fails
    // if a chat line appears as well.
    bool operator==(const Shown&) const = default;
};

// GoogleTest uses this operator to print both sides of a failed comparison. It finds it through
// the namespace of Shown, so it has to stay in the same one.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    for (const auto& [color, text] : shown.status)
        out << "status " << int{color} << " \"" << text << "\"; ";
    for (const auto& [type, text] : shown.chat)
        out << "chat " << static_cast<int32_t>(type) << " \"" << text << "\"; ";
    return out;
}

Shown status(Text::Color color, const std::string& text) {
    return {{{color, text}}, {}};
}

Shown chat(ChatLineType type, const std::string& text) {
    return {{}, {{type, text}}};
}

class ResultHandlers : public test::MessageHandlerTest {
protected:
    // Dispatches one packet and collects what it added. The status side starts from a fresh
    // messenger, while the chat log keeps growing, so its length is noted first and only lines
    // beyond it are taken.
    Shown shown_by(const Packet& packet) {
        fresh_messenger();
        const size_t chat_before = chat_lines().size();
        const std::string printed = dispatch(packet);
        // Printed errors fail the case here, so packets that are meant to be broken have to go
        // through dispatch directly.
        EXPECT_EQ(printed.find("Error"), std::string::npos) << printed;
        Shown shown;
        const auto& infos = messenger().get_status_infos();
        // The messenger holds the newest line first, so walking backwards gives the oldest first.
        // The test comes before the decrement, which lets an empty list end the loop at once
        // without the unsigned index wrapping inside the body.
        for (size_t i = infos.size(); i-- > 0;)
            shown.status.emplace_back(infos[i].text.get_color(), infos[i].text.get_text());
        for (size_t i = chat_before; i < chat_lines().size(); ++i)
            shown.chat.emplace_back(chat_lines()[i].type, chat_lines()[i].text);
        return shown;
    }
};

// Takes the body as raw bytes, so cases can send bodies that are too short or too long for the
// opcode.
Packet op(uint16_t opcode, std::vector<uint8_t> body = {}) {
    Packet p(opcode);
    p.bytes(body);
    return p;
}

TEST_F(ResultHandlers, EachResultShowsItsLine) {
    // Some rows pin down how bytes are read. For 118 the byte 0xFE is signed and shows as -2, with
    // the two 9s left unread. For 350 the four 0xFF bytes after the first one make -1.
    const struct {
        const char* name;
        Packet packet;
        // An empty value means the packet must pass in silence, as 349 does for code 1 and for a
        // body one byte short.
        Shown shown;
        // It is false where a shorter body has a meaning of its own or is quietly ignored. 251
        // with four bytes lacks its flag and counts as a failed catch, and with three bytes it
        // shows nothing.
        bool cut_fails;  // every shorter body is a packet error
    } cases[] = {
        {"47 empty", op(47), {}, false},
        {"47 byte", op(47, {1}), {}, false},
        {"51 success", op(51, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), status(Text::WHITE, "Skill book used successfully!"), true},
        {"51 failure", op(51, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), status(Text::RED, "Skill book usage failed."), true},
        {"69", op(69), chat(ChatLineType::NOTICE, "[Incubator] The incubator finished."), false},
        {"79 rock", op(79, {2, 0, 0, 0, 0, 0, 0, 0, 0}), status(Text::RED, "The monster resisted with an Elemental Rock!"), true},
        {"79 other", op(79, {0, 0, 0, 0, 0, 0, 0, 0, 0}), status(Text::RED, "The monster is too strong to be caught right now."), true},
        {"113 empty", op(113), {}, false},
        {"113 false, reason 0", op(113, {0, 0}), chat(ChatLineType::ERROR, "[Name Change] The cancellation failed."), false},
        {"113 false, no reason", op(113, {0}), chat(ChatLineType::ERROR, "[Name Change] The cancellation failed."), false},
        {"113 false, reason 3", op(113, {0, 3}), chat(ChatLineType::ERROR, "[Name Change] The cancellation failed (reason 3)."), false},
        {"114 true", op(114, {1}), chat(ChatLineType::NOTICE, "[World Transfer] Your request was cancelled."), false},
        {"118", op(118, {0xFE, 9, 9}), chat(ChatLineType::NOTICE, "[NewYearCard] Card update (mode=-2)"), false},
        {"121 on", op(121, {1}), status(Text::WHITE, "Extra pendant slot has been activated."), false},
        {"121 off", op(121, {0}), status(Text::WHITE, "Extra pendant slot has been deactivated."), false},
        {"121 empty", op(121), {}, false},
        {"212", std::move(op(212, {0}).str("Hello all")), chat(ChatLineType::NOTICE, "Hello all"), true},
        {"214", std::move(op(214).str("Tip")), chat(ChatLineType::NOTICE, "Tip"), false},
        {"214 empty", op(214), {}, false},
        {"251 caught", op(251, {0, 0, 0, 0, 1}), status(Text::WHITE, "You have successfully caught the monster!"), false},
        {"251 four bytes", op(251, {0, 0, 0, 0}), status(Text::RED, "Failed to catch the monster."), false},
        {"251 three bytes", op(251, {0, 0, 0}), {}, false},
        {"252 captured", op(252, {0, 0, 0, 0, 0, 0, 0, 0, 1}), status(Text::WHITE, "Monster captured!"), true},
        {"252 failed", op(252, {0, 0, 0, 0, 0, 0, 0, 0, 0}), status(Text::RED, "Failed to capture the monster."), true},
        {"349 code 2", op(349, {2, 0, 0, 0}), chat(ChatLineType::ERROR, "[Name] That name cannot be used."), false},
        {"349 code 1", op(349, {1, 0, 0, 0}), {}, false},
        {"349 short", op(349, {2, 0, 0}), {}, false},
        {"350 code -1", op(350, {0, 0xFF, 0xFF, 0xFF, 0xFF}), chat(ChatLineType::ERROR, "[Name] Error -1."), false},
        {"350 short", op(350, {0, 0xFF, 0xFF, 0xFF}), {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown_by(c.packet), c.shown) << c.name;
        if (c.cut_fails)
            expect_cuts_change_nothing(c.packet);
    }
}

TEST_F(ResultHandlers, PoliceLinesGoToBothLogs) {
    // A missing text and an empty one are different bodies, but both must lead to the same default
    // sentence.
    const struct {
        const char* name;
        Packet packet;
        const char* text;
    } cases[] = {
        {"empty body", op(123), "You have been disconnected by the server police."},
        {"empty text", std::move(op(123).str("")), "You have been disconnected by the server police."},
        {"text", std::move(op(123).str("Botting detected.")), "Botting detected."},
    };
    for (const auto& c : cases) {
        const Shown shown = shown_by(c.packet);
        // Only the chat line carries the "[Police] " prefix; the status line shows the bare text.
        EXPECT_EQ(shown.chat, (std::vector<std::pair<ChatLineType, std::string>>{
                                  {ChatLineType::ERROR, std::string("[Police] ") + c.text}}))
            << c.name;
        EXPECT_EQ(shown.status, (std::vector<std::pair<Text::Color, std::string>>{{Text::RED, c.text}})) << c.name;
    }
}

TEST_F(ResultHandlers, RefusedMapsAndServers) {
    const struct {
        uint16_t opcode;
        // The code is signed in the table and cast to a byte for the body, so -1 travels as 0xFF.
        // Codes without a line of their own, such as 0 and the negative ones, fall back to the
        // general sentence of their opcode.
        int8_t code;
        const char* text;
    } cases[] = {
        {131, 1, "Equipment limitations prevent entry."},
        {131, 7, "This place is closed right now."},
        {131, 8, "Cannot enter this map."},
        {131, 0, "Cannot enter this map."},
        {131, -1, "Cannot enter this map."},
        {132, 1, "Cannot change channel right now."},
        {132, 5, "Level requirement for trading shop not met."},
        {132, 0, "Action is currently blocked."},
        {132, 6, "Action is currently blocked."},
        {132, -3, "Action is currently blocked."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown_by(op(c.opcode, {static_cast<uint8_t>(c.code)})), status(Text::RED, c.text))
            << c.opcode << ' ' << int{c.code};
    expect_cuts_change_nothing(op(131, {1}));
}

TEST_F(ResultHandlers, ARefusedChannelChangeBringsClicksAndTheChannelBack) {
    auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
    // The host builds the game state through this function, so it has to be set before
    // change_state(1). The empty span starts the state without windows.
    host.game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>()); };
    UI::get().change_state(1);
    auto& game = dynamic_cast<UIStateGame&>(UI::get().get_state());
    Configuration& config = Configuration::get();

    // Without a request a refusal changes nothing.
    config.set_channel(4);
    // Input is switched off by hand, so a refusal that wrongly switched it on again would be seen
    // although no change was requested.
    UI::get().disable();
    dispatch(op(132, {1}));
    EXPECT_FALSE(UI::get().is_enabled());
    EXPECT_EQ(config.get_channel(), 4);

    // Other refusals leave a pending change alone; code 1 ends it.
    game.begin_channel_change(2);
    // 255 stands for -1 on the wire. None of these codes may end the wait or give clicks back,
    // although each of them shows a refusal.
    for (uint8_t code : {0, 2, 5, 255})
        dispatch(op(132, {code}));
    EXPECT_TRUE(game.is_channel_change_pending());
    EXPECT_FALSE(UI::get().is_enabled());
    dispatch(op(132, {1}));
    EXPECT_FALSE(game.is_channel_change_pending());
    EXPECT_TRUE(UI::get().is_enabled());
    EXPECT_EQ(config.get_channel(), 2);
    // The configuration is shared by the whole program, so the channel is set to 0 for the tests
    // that follow.
    config.set_channel(0);
}

// Starts a maker result with its two leading numbers. The kind decides how the rest is laid out,
// so each test below appends the fields that belong to its kind.
Packet maker(int32_t kind) {
    Packet p(217);
    p.i32(0).i32(kind);
    return p;
}

TEST_F(ResultHandlers, ItemMakerResults) {
    Packet made = maker(1);
    // The flag after the kind means failure, so false is the successful case. The line names only
    // the item and its count of 5, but the fields behind them still have to be complete, as the
    // cuts below check.
    made.boolean(false).i32(POTION).i32(5).i32(1).i32(4000000).i32(2).i32(1).i32(9).i8(1).i32(0).i32(0);
    EXPECT_EQ(shown_by(made), status(Text::WHITE, "Created: Red Potion x5"));
    expect_cuts_change_nothing(made);

    Packet failed = maker(1);
    failed.boolean(true);
    EXPECT_EQ(shown_by(failed), status(Text::RED, "Item creation failed."));

    Packet catalyst = maker(3);
    // NO_DATA is an item without a name, so the line falls back to its number, "Item 2000099".
    catalyst.i32(POTION).i32(NO_DATA);
    EXPECT_EQ(shown_by(catalyst), status(Text::WHITE, "Created: Red Potion (used Item 2000099)"));

    Packet apart = maker(4);
    // After the item taken apart comes the number of pairs, here 2, then an id and a count for
    // each, and one more number that must be there though the line doesn't show it.
    apart.i32(SHELL).i32(2).i32(POTION).i32(3).i32(NO_DATA).i32(1).i32(0);
    EXPECT_EQ(shown_by(apart), status(Text::WHITE, "Disassembled Snail Shell: Red Potion x3, Item 2000099 x1"));
    expect_cuts_change_nothing(apart);

    Packet nothing = maker(4);
    // With no pairs the list would be blank, so the line says "nothing". The closing number is
    // still sent.
    nothing.i32(SHELL).i32(0).i32(0);
    EXPECT_EQ(shown_by(nothing), status(Text::WHITE, "Disassembled Snail Shell: nothing"));

    // An unknown kind shows nothing and prints no error.
    EXPECT_EQ(shown_by(maker(9)), Shown{});

    // A pair count far beyond the body is a packet error, nothing more.
    Packet huge = maker(4);
    // The body claims two billion pairs and holds half of one. The handler has to stop at the end
    // of the body; reserving memory by the claimed count would be a danger here.
    huge.i32(SHELL).i32(2000000000).i32(POTION);
    const std::string printed = dispatch(huge);
    EXPECT_NE(printed.find("Opcode [217] Error:"), std::string::npos);
}

TEST_F(ResultHandlers, ReportVerdictsOpenAnOkNotice) {
    const struct {
        std::vector<uint8_t> body;
        const char* text;  // nullptr: no notice
    } cases[] = {
        {{}, nullptr},
        {{0}, "Thank you. Our team will check your report."},
        {{1}, "You sent too many reports. Try again later."},
        {{2}, "You already reported this hero a moment ago."},
        {{3}, "That hero is not on your map."},
        {{4}, "You can't report this hero."},
        {{9}, "Your report could not be sent."},
    };
    for (const auto& c : cases) {
        // A notice left from the row before would make the next check pass without a new one being
        // opened.
        ui.state().remove(UIElement::NOTICE);
        dispatch(op(55, c.body));
        // The cast gives null both when there is no notice and when the notice is of another type,
        // so a null result covers both.
        auto* notice = dynamic_cast<UIOk*>(ui.state().get(UIElement::NOTICE));
        if (c.text == nullptr) {
            EXPECT_EQ(notice, nullptr);
            // Skipping the rest also matters because this row's body is empty, and body[0] below
            // would read past its end.
            continue;
        }
        EXPECT_NE(notice, nullptr) << c.text;
        // The wording is checked through report_result_text and the notice only for being there.
        // Code 9 shows that a number without its own sentence gets the general one.
        EXPECT_STREQ(report_result_text(c.body[0]), c.text);
    }
}

}  // namespace
}  // namespace pq
