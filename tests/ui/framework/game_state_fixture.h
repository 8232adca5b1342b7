#pragma once

// The real game UI state behind the UI singleton, with a host that records
// what reaches the map, the window, the audio and the connection, and test
// windows of chosen types.

#include "../../support/ui_frame_fixture.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/icon.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pq::test {

struct GameLog {
    std::vector<Sound::Name> sounds;
    std::vector<std::string> stage_cursor;  // "press x,y" or "move x,y"
    Cursor::State stage_answer = Cursor::IDLE;
    Point<int16_t> player;
    std::vector<StageNpc> npcs;
    // One of the player's pets lies under the cursor.
    bool pet_under_cursor = false;
    std::vector<std::vector<int8_t>> packets;
    int32_t clears = 0;
    int32_t reconnects = 0;
    int32_t screenshots = 0;
    float fade_step = 0.0f;
    std::function<void()> fade_callback;

    // The sounds played since the last call.
    std::vector<Sound::Name> take_sounds() {
        std::vector<Sound::Name> out;
        out.swap(sounds);
        return out;
    }
};

class GameHost : public RecordingHost {
public:
    GameHost(HostLog& log, GameLog& game, std::span<const UIStateGame::StartWindow> start)
        : RecordingHost(log), game_(game), start_(start) {}

    std::unique_ptr<UIState> make_game_state() override { return std::make_unique<UIStateGame>(start_); }
    void play_sound(Sound::Name name) override { game_.sounds.push_back(name); }
    Cursor::State stage_cursor(bool pressed, Point<int16_t> p) override;
    Point<int16_t> player_position() override { return game_.player; }
    std::vector<StageNpc> npcs() override { return game_.npcs; }
    bool is_pet_at(Point<int16_t>) override { return game_.pet_under_cursor; }
    void clear_stage() override { ++game_.clears; }
    void fade_out(float step, std::function<void()> callback) override;
    void reconnect() override { ++game_.reconnects; }
    void take_screenshot() override { ++game_.screenshots; }
    void send_packet(PacketWriter packet) override { game_.packets.push_back(packet.bytes()); }

private:
    GameLog& game_;
    std::span<const UIStateGame::StartWindow> start_;
};

// The nine start windows as test windows with the constants of the real
// classes; the shop is built hidden, as the real one is.
std::span<const UIStateGame::StartWindow> test_start_windows();

// Builds the game state through UI::change_state(1). The NPC talk pacing runs
// on a clock the test sets; the events of the start windows go to events.
class GameFixture {
public:
    explicit GameFixture(std::span<const UIStateGame::StartWindow> start = {});
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    UIStateGame& state() { return dynamic_cast<UIStateGame&>(UI::get().get_state()); }
    UI& ui() { return UI::get(); }
    // The events whose text contains the part.
    std::vector<std::string> events_with(const std::string& part) const;

    // Moves, presses and releases the mouse as the program window does.
    void move(int16_t x, int16_t y) { ui().send_cursor(Point<int16_t>(x, y)); }
    void press() { ui().send_cursor(true); }
    void release() { ui().send_cursor(false); }
    void click(int16_t x, int16_t y) {
        move(x, y);
        press();
        release();
    }

    UIFixture fixture;
    GameLog game;
    EventLog& events = fixture.events;
    HostLog& host = fixture.host;

    // The steady clock of the NPC talk pacing, in nanoseconds.
    static int64_t now_ns;
};

// A test window that also takes or refuses dropped icons.
template <UIElement::Type T, bool Toggled = false, bool Focused = false>
class IconWindow : public TypedWindow<T, Toggled, Focused> {
public:
    using TypedWindow<T, Toggled, Focused>::TypedWindow;
    bool send_icon(const Icon&, Point<int16_t>) override {
        ++drops;
        return accept;
    }
    bool accept = true;
    int32_t drops = 0;
};

// The window-side behaviour of a test icon: its kind and its drops on the map.
class TestIconType : public Icon::NullType {
public:
    TestIconType(Icon::IconType kind, int32_t* stage_drops) : kind_(kind), stage_drops_(stage_drops) {}
    void drop_on_stage() override { ++*stage_drops_; }
    Icon::IconType get_type() const override { return kind_; }

private:
    Icon::IconType kind_;
    int32_t* stage_drops_;
};

}  // namespace pq::test
