#pragma once

// The real game UI state with only the chat bar, its art from the demo
// generator and a host that records the requests, the expressions and the
// clipboard and answers with the player's name and party.

#include "../../../support/ui_widget_fixture.h"

#include "character/social/party.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

class ChatHost : public UIHost {
public:
    std::unique_ptr<UIState> make_game_state() override;
    void play_sound(Sound::Name) override {}
    Cursor::State stage_cursor(bool, Point<int16_t>) override { return Cursor::IDLE; }
    void stage_key(KeyType, int32_t, bool) override {}
    std::string get_clipboard() override { return clipboard; }
    void set_clipboard(const std::string& text) override { clipboard = text; }
    std::string player_name() override { return "Rowan"; }
    const Party* player_party() override { return &party; }
    void player_expression(const std::string& name) override { expressions.push_back(name); }
    void send_packet(PacketWriter packet) override;
    void toggle_auto_play() override { ++auto_play_toggles; }

    Party party;
    int32_t auto_play_toggles = 0;
    std::string clipboard;
    std::vector<std::string> expressions;
    std::vector<std::vector<uint8_t>> packets;
};

class ChatBarTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    UIChatBar& bar();
    // The bar's position P.
    Point<int16_t> p() { return bar().get_position(); }
    void move(Point<int16_t> at) { UI::get().send_cursor(at); }
    void press() { UI::get().send_cursor(true); }
    void release() { UI::get().send_cursor(false); }
    void click(Point<int16_t> at) {
        move(at);
        press();
        release();
    }
    // Keys as the program window hands them to the UI.
    void key(int32_t glfw_key);
    // Enter starts typing; a further key press lets the next character
    // through (a real Enter makes no character of its own).
    void start_typing_by_enter();
    void type(const std::string& text);
    void enter(const std::string& text);
    std::vector<std::vector<uint8_t>> take_packets();
    std::vector<std::string> lines_after(size_t count);

    ChatHost* host = nullptr;
};

// A packet's bytes from its fields, little-endian; strings with their
// 16-bit length.
struct Bytes {
    std::vector<uint8_t> data;
    Bytes& i8(int32_t v);
    Bytes& i16(int32_t v);
    Bytes& i32(int32_t v);
    Bytes& str(const std::string& s);
};
Bytes packet_of(int16_t opcode);

}  // namespace pq::test
