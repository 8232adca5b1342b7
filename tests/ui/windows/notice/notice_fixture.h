#pragma once

// The notice family on the recording backend: a UI.nx written for the test
// with the notice frame, the notice buttons, the invitation card and the
// notification card, each picture named in the draw log; the real game UI
// state (no start windows) behind the UI singleton, with a host that
// records what reaches the map; fresh settings, notifications and screen.

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "ui/framework/ui_state_game.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

// The recording host whose map also records the cursor that reaches it.
class NoticeHost : public RecordingHost {
public:
    NoticeHost(HostLog& log, std::vector<std::string>& stage) : RecordingHost(log), stage_(stage) {}

    Cursor::State stage_cursor(bool pressed, Point<int16_t> p) override {
        stage_.push_back((pressed ? "press " : "move ") + std::to_string(p.x()) + "," + std::to_string(p.y()));
        return Cursor::IDLE;
    }

private:
    std::vector<std::string>& stage_;
};

class NoticeTest : public WidgetTest {
protected:
    // Heights of the frame pieces of Basic.img/Notice6, all 262 wide.
    static constexpr int16_t FRAME_WIDTH = 262;
    static constexpr int16_t TOP_H = 12;
    static constexpr int16_t C_BOX_H = 8;
    static constexpr int16_t BOX_H = 30;
    static constexpr int16_t S_H = 10;
    // The invitation card and its tall form.
    static constexpr int16_t CARD_W = 280;
    static constexpr int16_t CARD_H = 96;
    static constexpr int16_t TALL_H = 140;
    // The notification card.
    static constexpr int16_t LIST_W = 218;
    static constexpr int16_t LIST_H = 66;

    void SetUp() override;
    void TearDown() override;

    // Writes UI.nx (the tall card of the given width) and opens it; names
    // every picture.
    void write_ui(uint16_t tall_width = CARD_W);

    UIStateGame& game() { return dynamic_cast<UIStateGame&>(UI::get().get_state()); }
    HostLog& host() { return ui->host; }

    // The drawn pictures of one name, after drawing the whole state.
    std::vector<DrawnQuad> frame_named(const std::string& label);
    // The same without drawing again.
    std::vector<DrawnQuad> drawn_named(const std::string& label) const;

    // The mouse and the keyboard as the program window gives them.
    void move(Point<int16_t> at) { UI::get().send_cursor(at); }
    void click(Point<int16_t> at) {
        UI::get().send_cursor(at);
        UI::get().send_cursor(true);
        UI::get().send_cursor(false);
    }
    void key(int32_t glfw_key) {
        UI::get().send_key(glfw_key, true);
        UI::get().send_key(glfw_key, false);
    }
    // A point inside a drawn picture, 3 pixels in from its corner.
    static Point<int16_t> inside(const DrawnQuad& quad) { return quad.left_top() + Point<int16_t>(3, 3); }

    // Sets the screen to this UI-space size (scale 1).
    static void set_screen(int16_t width, int16_t height);

    std::unique_ptr<UIFixture> ui;
    // What reached the map: "press x,y" and "move x,y".
    std::vector<std::string> stage;
};

}  // namespace pq::test
