// The options dialog: sliders and tick boxes, what OK writes and applies,
// what Cancel restores, and percentages read and written within 0..100.
#include "system_dialog_fixture.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/system/ui_option_menu.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace pq {
namespace {

// Each case builds the menu on the fixture's default settings, drives it with cursor events or
// button ids, then checks the recording host, the Configuration entries or the Settings file.
class OptionMenu : public test::SystemDialogTest {
protected:
    // A press and release at a point of the window.
    static void click(UIOptionMenu& menu, Point<int16_t> at) {
        // Slider and box positions are relative to the window, while send_cursor takes screen
        // points, so the window's position is added first.
        const Point<int16_t> screen = menu.get_position() + at;
        menu.send_cursor(true, screen);
        menu.send_cursor(false, screen);
    }
    static Point<int16_t> inside_box(UIOptionMenu::Box box) {
        // Three pixels in from the corner on both axes, so the press lands within the box and not
        // on its edge.
        return UIOptionMenu::BOX_CORNERS[box] + Point<int16_t>(3, 3);
    }
    static Point<int16_t> on_track(UIOptionMenu::Slider slider, int16_t along) {
        const UIOptionMenu::SliderRow row = UIOptionMenu::SLIDER_ROWS[slider];
        return {static_cast<int16_t>(row.x + along), row.y};
    }
    std::pair<int32_t, int32_t> last_volumes() const {
        // The pair is effects volume first, music second. With no call recorded it is -1, -1,
        // which no percentage can equal, so an expectation fails cleanly instead of reading back()
        // of an empty vector.
        return ui->host.volumes.empty() ? std::pair<int32_t, int32_t>{-1, -1} : ui->host.volumes.back();
    }
};

TEST_F(OptionMenu, APressBesideTheTrackGrabsItAndTheValueStopsAtItsEnds) {
    UIOptionMenu menu;
    const Point<int16_t> corner = menu.get_position();
    // Five pixels left of the track still grabs the slider, and the value is held at 0 instead of
    // going negative. The host hears it during the press, with effects still at the default 50.
    menu.send_cursor(true, corner + on_track(UIOptionMenu::MUSIC, -5));
    EXPECT_EQ(menu.get_grabbed(), UIOptionMenu::MUSIC);
    EXPECT_EQ(menu.get_value(UIOptionMenu::MUSIC), 0);
    EXPECT_EQ(last_volumes(), std::make_pair(50, 0));

    // Held, the slider follows the cursor off its row and past its end.
    menu.send_cursor(true, corner + on_track(UIOptionMenu::MUSIC, 200) + Point<int16_t>(0, 90));
    // The cursor is 200 pixels along and 90 below the row, yet the grabbed slider takes it and
    // stops at 100.
    EXPECT_EQ(menu.get_value(UIOptionMenu::MUSIC), 100);
    menu.send_cursor(false, corner);
    EXPECT_EQ(menu.get_grabbed(), -1);
}

TEST_F(OptionMenu, WhileMusicIsMutedTheSliderIsSilentAndOkStillWritesIt) {
    UIOptionMenu menu;
    click(menu, inside_box(UIOptionMenu::MUSIC_MUTED));
    EXPECT_EQ(last_volumes(), std::make_pair(50, 0));
    // The number of calls is kept, not just the last pair, because a repeated 50, 0 would look the
    // same as silence.
    const size_t heard = ui->host.volumes.size();

    click(menu, on_track(UIOptionMenu::MUSIC, 13));
    EXPECT_EQ(menu.get_value(UIOptionMenu::MUSIC), 20);
    EXPECT_EQ(ui->host.volumes.size(), heard);

    menu.button_pressed(UIOptionMenu::BT_OK);
    EXPECT_FALSE(menu.is_active());
    EXPECT_EQ(Configuration::get<BGMVolume>().get_string(), "20");
    // OK stores the slider's 20 but still plays music at 0, since the mute box stays ticked.
    EXPECT_EQ(last_volumes(), std::make_pair(50, 0));
    EXPECT_TRUE(ui->host.packets.empty());
}

TEST_F(OptionMenu, ThePairThatStoresNothingIsExclusiveAndWritesNothing) {
    UIOptionMenu untouched;
    // Applying an untouched menu first puts everything OK normally saves into the file, so the
    // later comparison can differ only through the clicked box.
    untouched.apply();
    const std::string settings = test::read_file("Settings");

    UIOptionMenu menu;
    click(menu, inside_box(UIOptionMenu::CHOICE_A));
    EXPECT_TRUE(menu.get_box(UIOptionMenu::CHOICE_A));
    EXPECT_FALSE(menu.get_box(UIOptionMenu::CHOICE_B));
    menu.apply();
    EXPECT_EQ(test::read_file("Settings"), settings);
}

TEST_F(OptionMenu, CancelRestoresTheEffectsVolume) {
    UIOptionMenu menu;
    click(menu, on_track(UIOptionMenu::SOUND, 0));
    EXPECT_EQ(last_volumes(), std::make_pair(0, 50));
    menu.button_pressed(UIOptionMenu::BT_CANCEL);
    EXPECT_FALSE(menu.is_active());
    // The drag had already reached the host as 0, so Cancel has to send the old 50 again; closing
    // the window alone would leave the effects silent.
    EXPECT_EQ(last_volumes(), std::make_pair(50, 50));
    EXPECT_EQ(menu.get_value(UIOptionMenu::SOUND), 50);
    EXPECT_EQ(Configuration::get<SFXVolume>().get_string(), "50");
}

TEST_F(OptionMenu, OkTogglesTheWindowModeOnlyWhenTheBoxDisagrees) {
    UIOptionMenu agreeing;
    agreeing.apply();
    EXPECT_EQ(ui->host.fullscreen_toggles, 0);
    // The mouse speed is sent even when nothing changed, whereas the window mode is toggled only
    // on a difference.
    EXPECT_EQ(ui->host.mouse_speeds, std::vector<int32_t>{50});

    UIOptionMenu menu;
    // The box starts ticked to match the default windowed mode, so this click clears it and OK
    // must toggle once and store Fullscreen as true.
    click(menu, inside_box(UIOptionMenu::WINDOWED));
    menu.apply();
    EXPECT_EQ(ui->host.fullscreen_toggles, 1);
    EXPECT_TRUE(Configuration::get<Fullscreen>().get_bool());
}

// Kept at namespace scope because open_test_minimap is a plain function and cannot reach the
// fixture's members.
int minimap_openings = 0;
// The log of the case that opens the minimap: its fixture's, which outlives
// the game state the minimap lives in.
test::EventLog* minimap_log = nullptr;

void open_test_minimap(UIStateGame& state) {
    ++minimap_openings;
    state.emplace<test::TypedWindow<UIElement::MINIMAP>>(minimap_log);
}

// A span does not own its elements, so the list has static storage and outlives any state built
// from it.
constexpr UIStateGame::StartWindow MINIMAP_ONLY[] = {{UIElement::MINIMAP, "UIMiniMap", open_test_minimap}};

TEST_F(OptionMenu, AMinimapModeChangeReopensTheMinimapFromTheStartList) {
    // Globals keep their values between cases in one process, so the count starts again here.
    minimap_openings = 0;
    minimap_log = &ui->events;
    // The factory has to be in place before change_state(1), which builds the game state through
    // it and opens the start list once.
    host().game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>(MINIMAP_ONLY)); };
    UI::get().change_state(1);
    ASSERT_EQ(minimap_openings, 1);

    UIOptionMenu unchanged;
    unchanged.apply();
    EXPECT_EQ(minimap_openings, 1);

    UIOptionMenu menu;
    click(menu, inside_box(UIOptionMenu::MINIMAP_SIMPLE));
    EXPECT_FALSE(menu.get_box(UIOptionMenu::MINIMAP_NORMAL));
    menu.apply();
    EXPECT_EQ(minimap_openings, 2);
    EXPECT_TRUE(Configuration::get<MiniMapSimpleMode>().get_bool());
    // Asserted rather than expected, because the next line dereferences the window.
    ASSERT_NE(UI::get().get_state().get(UIElement::MINIMAP), nullptr);
    EXPECT_TRUE(UI::get().get_state().get(UIElement::MINIMAP)->is_active());
}

TEST_F(OptionMenu, PercentagesAboveAHundredReadAndSaveAsAHundred) {
    // The setting accepts 300 as it stands; the limit is applied when the value is read. Regaining
    // focus sends the volumes to the host, and the music arrives as 100.
    ASSERT_TRUE(Configuration::get<BGMVolume>().set_string("300"));
    UI::get().focus(true);
    EXPECT_EQ(last_volumes(), std::make_pair(50, 100));

    UIOptionMenu menu;
    EXPECT_EQ(menu.get_value(UIOptionMenu::MUSIC), 100);
    // OK writes back the slider's 100, which replaces the stored 300 both in memory and in the
    // file.
    menu.apply();
    EXPECT_EQ(Configuration::get<BGMVolume>().get_string(), "100");
    EXPECT_NE(test::read_file("Settings").find("BGMVolume = 100"), std::string::npos) << test::read_file("Settings");
}

}  // namespace
}  // namespace pq
