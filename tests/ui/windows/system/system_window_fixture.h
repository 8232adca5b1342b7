#pragma once

// The channel and event windows inside a real game state (its add protocol,
// its updates of shown windows only and its channel-change wait), with the
// recording host and renderer and their art in generated archives.

#include "app/core/configuration.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace pq::test {

class SystemWindowTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        fx = std::make_unique<UIFixture>();
        host().game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>()); };
        UI::get().change_state(1);
        game = dynamic_cast<UIStateGame*>(&UI::get().get_state());
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        game = nullptr;
        fx.reset();
        UI::get().enable();
        WidgetTest::TearDown();
    }

    RecordingHost& host() { return dynamic_cast<RecordingHost&>(UI::get().host()); }
    std::vector<std::vector<int8_t>>& packets() { return fx->host.packets; }
    void steps(int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            UI::get().update();
    }
    // A press and release at a point relative to the window.
    static void click(UIElement& window, Point<int16_t> relative) {
        const Point<int16_t> at = window.get_position() + relative;
        window.send_cursor(true, at);
        window.send_cursor(false, at);
    }

    std::unique_ptr<UIFixture> fx;
    UIStateGame* game = nullptr;
};

}  // namespace pq::test
