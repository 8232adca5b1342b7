/*
 * Runs the chat bar inside a real game UI state and turns test input into the keys and characters
 * the UI receives. SetUp opens the generated archives and resets the shared guild and invite state
 * before it installs the host and enters the game state; TearDown leaves the state first and then
 * drops the host. What the bar sends ends up in the host's packet list, which tests compare with
 * bodies built by Bytes.
 */
#include "chat_bar_fixture.h"

#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "ui/framework/ui_state_game.h"

#include <GLFW/glfw3.h>

namespace pq::test {

std::unique_ptr<UIState> ChatHost::make_game_state() {
    // Static storage keeps the table valid after this function returns.
    static const UIStateGame::StartWindow start[] = {
        {UIElement::CHATBAR, "UIChatBar",
         [](UIStateGame& s) { s.emplace<UIChatBar>(Point<int16_t>(512, ui_screen_size().y())); }},
    };
    return std::make_unique<UIStateGame>(start);
}

// The writer's signed bytes become unsigned, so that -1 is stored as 255 and compares equal to
// what Bytes builds.
void ChatHost::send_packet(PacketWriter packet) {
    std::vector<uint8_t> bytes;
    for (int8_t b : packet.bytes())
        bytes.push_back(static_cast<uint8_t>(b));
    packets.push_back(std::move(bytes));
}

void ChatBarTest::SetUp() {
    WidgetTest::SetUp();
    demo::DemoArchiveSet set;
    demo::add_chat_bar(set);
    NxWriter character;
    for (int i = 0; i < expression_count(); ++i)
        put_picture(character.root()["Face"]["00020000.img"][expression_name(i)]["0"]["face"], 20, 18);
    nx_ui = open(set.archive("UI.nx"), "UI.nx");
    nx_character = open(character, "Character.nx");
    // Guild and last invite are kept outside the bar and outlive a test, so they are reset here
    // and again in TearDown.
    guild_reset();
    party_last_invite_name().clear();

    auto owned = std::make_unique<ChatHost>();
    // The raw pointer is taken before ownership moves to the UI; it may be used only until
    // TearDown replaces the host.
    host = owned.get();
    UI::get().set_host(std::move(owned));
    UI::get().change_state(1);
    UI::get().enable();
    UI::get().update();
}

void ChatBarTest::TearDown() {
    UI::get().change_state(0);
    UI::get().set_host(nullptr);
    guild_reset();
    party_last_invite_name().clear();
    WidgetTest::TearDown();
}

UIChatBar& ChatBarTest::bar() {
    auto* chatbar = UI::get().get_element<UIChatBar>();
    if (!chatbar)
        throw std::runtime_error("no chat bar");
    return *chatbar;
}

void ChatBarTest::key(int32_t glfw_key) {
    UI::get().send_key(glfw_key, true);
    UI::get().send_key(glfw_key, false);
}

void ChatBarTest::start_typing_by_enter() {
    key(GLFW_KEY_ENTER);
    key(GLFW_KEY_RIGHT);
}

void ChatBarTest::type(const std::string& text) {
    // Characters go in one byte at a time, so this suits ASCII text only. The unsigned type keeps
    // high bytes from turning negative.
    for (unsigned char c : text)
        UI::get().send_char(c);
}

void ChatBarTest::enter(const std::string& text) {
    type(text);
    key(GLFW_KEY_ENTER);
}

std::vector<std::vector<uint8_t>> ChatBarTest::take_packets() {
    // The swap empties the host's list, so the next call returns only packets sent after this one.
    std::vector<std::vector<uint8_t>> out;
    out.swap(host->packets);
    return out;
}

// Pass the line count taken before the action. It is used as an index, so the result holds only
// while the log has not begun to drop old lines.
std::vector<std::string> ChatBarTest::lines_after(size_t count) {
    std::vector<std::string> out;
    const auto& lines = bar().get_lines();
    for (size_t i = count; i < lines.size(); ++i)
        out.push_back(lines[i].text);
    return out;
}

Bytes& Bytes::i8(int32_t v) {
    data.push_back(static_cast<uint8_t>(v));
    return *this;
}

// Low byte first: 0x1234 becomes 34 12. Negative values keep their two's complement bits, so
// i32(-5) gives FB FF FF FF.
Bytes& Bytes::i16(int32_t v) {
    i8(v & 0xFF);
    return i8((v >> 8) & 0xFF);
}

Bytes& Bytes::i32(int32_t v) {
    i16(v & 0xFFFF);
    return i16((v >> 16) & 0xFFFF);
}

Bytes& Bytes::str(const std::string& s) {
    i16(static_cast<int32_t>(s.size()));
    data.insert(data.end(), s.begin(), s.end());
    return *this;
}

Bytes packet_of(int16_t opcode) {
    Bytes b;
    b.i16(opcode);
    return b;
}

}  // namespace pq::test
