#pragma once

// The HUD's bottom edge on the recording backend: a UI.nx written for the
// test with every picture the status bar and the toast card draw, each
// named in the draw log; a fresh Stage, notification list and warning
// settings; the UI singleton with a recording host and state.

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "character/stats/char_stats.h"

#include <memory>
#include <string>
#include <vector>

namespace pq {
class UIStateGame;
class UIStatusBar;
}  // namespace pq

namespace pq::test {

class HudTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The drawn pictures of one name.
    std::vector<DrawnQuad> drawn_named(const std::string& label) const;
    size_t count_named(const std::string& label) const { return drawn_named(label).size(); }
    // The glyphs of the gauge numbers and of the level.
    std::vector<DrawnQuad> number_glyphs() const { return drawn_named("number"); }

    RecordingHost& host() { return dynamic_cast<RecordingHost&>(UI::get().host()); }

    // More art for a suite, written into the same UI.nx and named once open.
    virtual void write_art(NxWriter::Node&) {}
    // False: the archive has no main bar, so the bar takes its classic skin.
    virtual bool with_main_bar() const { return true; }
    virtual void name_art() {}

    // HP and MP of totals, level 10 with no EXP, job 100, named Rowan.
    static void set_stats(CharStats& stats, int32_t hp, int32_t max_hp, int32_t mp = 100, int32_t max_mp = 100);

    // Puts the UI into a real game state without start windows, holding a
    // status bar of stats: the bar as the game shows it, reached by presses
    // through the UI. Sets game_ and bar_.
    void start_game_with_bar();

    std::unique_ptr<UIFixture> ui;
    CharStats stats;
    UIStateGame* game_ = nullptr;
    UIStatusBar* bar_ = nullptr;
};

}  // namespace pq::test
