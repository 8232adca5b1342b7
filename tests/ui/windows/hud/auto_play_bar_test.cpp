// The auto-play bar: its labels, the "@apset" commands of its segments, the
// pet pick-up panel with its time, button, tooltip and requests, and its
// place in the lower-right corner.
#include "pet_panels_fixture.h"

#include "app/core/constants.h"
#include "ui/windows/hud/auto_play_settings.h"
#include "ui/windows/hud/ui_auto_play_bar.h"
#include "ui/windows/hud/ui_pet_loot_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq::test {
namespace auto_play_bar_cases {

// Each test works on one bar, made when first asked for. Clicks change the shared
// auto_play_settings or call the host, and the tests read the outcome from labels, recorded
// sounds, and the commands and packets taken since the last look.
class AutoPlayBar : public PetPanelsTest {
protected:
    // The first call creates the bar, so a test can set up the host before it. Later calls return
    // the same one.
    UIAutoPlayBar& bar() {
        if (!bar_)
            bar_ = UI::get().emplace<UIAutoPlayBar>();
        return *bar_;
    }
    // A click in the middle of a segment.
    Cursor::State click_segment(uint8_t id) {
        const Rectangle<int16_t> r = bar().segment_bounds(id);
        // The sums are worked out as int and cast back, because Point takes 16-bit values.
        const Point<int16_t> middle(static_cast<int16_t>((r.left() + r.right()) / 2),
                                    static_cast<int16_t>((r.top() + r.bottom()) / 2));
        // A press without a release: the segments act on the press.
        return bar().send_cursor(true, middle);
    }
    // The panel reaches 104 pixels right and 20 down from its corner, so (52, 10) is its centre.
    Point<int16_t> panel_middle() { return bar().get_pet_position() + Point<int16_t>(52, 10); }

    // The UI holds the bar; this pointer only remembers it.
    UIAutoPlayBar* bar_ = nullptr;
};

TEST_F(AutoPlayBar, AtStartItShowsTheDefaultsInTheLowerRightCorner) {
    EXPECT_EQ(bar().get_mode_text().get_text(), "AUTO: OFF");
    EXPECT_EQ(bar().get_skills_text().get_text(), "[x] Skills");
    EXPECT_EQ(bar().get_aim_text().get_text(), "[x] Aim");
    EXPECT_EQ(bar().get_hp_text().get_text(), "HP 50%");
    EXPECT_EQ(bar().get_mp_text().get_text(), "MP 30%");
    // On a 1280 by 720 screen the bar's corner is (944, 687) and the panel's is (893, 654), 51
    // pixels further left and 33 higher.
    EXPECT_EQ(bar().get_position(), Point<int16_t>(1280 - 336, 720 - 33));
    EXPECT_EQ(bar().get_pet_position(), Point<int16_t>(1280 - 387, 720 - 66));

    // The server's settings show at the next step.
    auto_play_settings = {false, false, 10, 90};
    // The bar copies the shared settings into its labels on update, so a change made from outside
    // does not need to tell it.
    bar().update();
    EXPECT_EQ(bar().get_skills_text().get_text(), "[ ] Skills");
    EXPECT_EQ(bar().get_aim_text().get_text(), "[ ] Aim");
    EXPECT_EQ(bar().get_hp_text().get_text(), "HP 10%");
    EXPECT_EQ(bar().get_mp_text().get_text(), "MP 90%");
}

TEST_F(AutoPlayBar, EachPreferenceClickSendsTheWholeCommandAimFirst) {
    // Five HP minus clicks from the defaults: the last one at the floor.
    std::vector<std::string> commands;
    // HP goes 50, 40, 30, 20, 10 and then stays at 10. The fifth click changes nothing but still
    // sends the full command.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(click_segment(UIAutoPlayBar::HP_DOWN), Cursor::CLICKING);
        // Taking the commands empties the record, so each turn adds just what its own click sent.
        for (const std::string& command : take_commands())
            commands.push_back(command);
    }
    EXPECT_EQ(commands, (std::vector<std::string>{"@apset 1 1 40 30", "@apset 1 1 30 30", "@apset 1 1 20 30",
                                                  "@apset 1 1 10 30", "@apset 1 1 10 30"}));
    EXPECT_EQ(bar().get_hp_text().get_text(), "HP 10%");

    // The settings are listed as aim, skills, HP, MP, the same order as in the command. The first
    // four cases try a step of 10 and the limits: 90 does not rise, 10 does not fall. The last
    // three flip one flag and must leave the other values alone.
    const struct {
        AutoPlaySettings before;
        uint8_t segment;
        std::string command;
    } cases[] = {
        {{true, true, 50, 90}, UIAutoPlayBar::MP_UP, "@apset 1 1 50 90"},
        {{true, true, 50, 30}, UIAutoPlayBar::MP_UP, "@apset 1 1 50 40"},
        {{true, true, 50, 10}, UIAutoPlayBar::MP_DOWN, "@apset 1 1 50 10"},
        {{true, true, 90, 30}, UIAutoPlayBar::HP_UP, "@apset 1 1 90 30"},
        {{true, true, 50, 30}, UIAutoPlayBar::SKILLS, "@apset 1 0 50 30"},
        {{true, false, 50, 30}, UIAutoPlayBar::AIM, "@apset 0 0 50 30"},
        {{false, true, 20, 60}, UIAutoPlayBar::AIM, "@apset 1 1 20 60"},
    };
    for (const auto& c : cases) {
        // No update() follows, so the click has to work from the shared settings themselves and
        // not from what the labels last showed.
        auto_play_settings = c.before;
        // Clears the sounds of the previous case, so the check below sees those of one click.
        sounds.clear();
        click_segment(c.segment);
        EXPECT_EQ(take_commands(), std::vector<std::string>{c.command}) << c.command;
        EXPECT_EQ(sounds, std::vector<WidgetSound>{WidgetSound::BT_MOUSE_CLICK}) << c.command;
    }
    // The last case turned aim on, and the label shows it without an update().
    EXPECT_EQ(bar().get_aim_text().get_text(), "[x] Aim");
}

TEST_F(AutoPlayBar, TheModeSegmentTogglesAutoPlayAndSendsNothing) {
    EXPECT_EQ(click_segment(UIAutoPlayBar::MODE), Cursor::CLICKING);
    // The mode is switched through the host, on the client alone, so neither a command nor a
    // packet goes out.
    EXPECT_TRUE(take_packets().empty());
    EXPECT_EQ(sounds, std::vector<WidgetSound>{WidgetSound::BT_MOUSE_CLICK});
    EXPECT_EQ(host().auto_play_toggles, 1);
    EXPECT_EQ(bar().get_mode_text().get_text(), "AUTO: ON");
    // The mode is not one of the four settings, which stay at their defaults.
    EXPECT_EQ(auto_play_settings, AutoPlaySettings());

    host().auto_play_assist = true;
    // The assist flag was changed behind the bar's back, so the label needs an update to show it.
    bar().update();
    EXPECT_EQ(bar().get_mode_text().get_text(), "AUTO: ASSIST");
    click_segment(UIAutoPlayBar::MODE);
    // The assist flag is still set here, but with auto-play off the label ignores it.
    EXPECT_EQ(bar().get_mode_text().get_text(), "AUTO: OFF");
}

TEST_F(AutoPlayBar, TheModeSegmentIsGreyOffYellowWhileThePlayerSteersGreenOtherwise) {
    struct Case {
        bool on;
        bool assisting;
        Text::Color colour;
    };
    // The second case pins the order of the checks: off is grey even while the assist flag is set.
    const Case cases[] = {
        {false, false, Text::MEDIUM_GREY},
        {false, true, Text::MEDIUM_GREY},
        {true, true, Text::YELLOW},
        {true, false, Text::GREEN},
    };
    const Rectangle<int16_t> mode = bar().segment_bounds(UIAutoPlayBar::MODE);
    for (const Case& c : cases) {
        // Names the failing case by its two flags, such as "01" for off and assisting.
        SCOPED_TRACE(std::to_string(c.on) + std::to_string(c.assisting));
        host().auto_play_on = c.on;
        host().auto_play_assist = c.assisting;
        // A fresh draw log for each case, or the fills of earlier cases would be counted too. The
        // bar is not updated in between, so it must read the flags when it draws.
        new_frame();
        bar().draw(1.0f);
        std::vector<DrawnQuad> fills;
        // The segment's background is found by name, corner and width, because the bar draws other
        // boxes as well.
        for (const DrawnQuad& quad : drawn())
            if (quad.name == "box" && quad.left_top() == mode.get_left_top() && quad.width() == mode.width())
                fills.push_back(quad);
        // Must stop the test when no fill is found, as fills[0] is read next.
        ASSERT_EQ(fills.size(), 1u);
        const Text::Rgb& expected = Text::rgb(c.colour);
        EXPECT_FLOAT_EQ(fills[0].color.r(), expected.r);
        EXPECT_FLOAT_EQ(fills[0].color.g(), expected.g);
        EXPECT_FLOAT_EQ(fills[0].color.b(), expected.b);
    }
}

TEST_F(AutoPlayBar, HoveringMarksASegmentAndOutsideIsIdle) {
    const Rectangle<int16_t> r = bar().segment_bounds(UIAutoPlayBar::AIM);
    // Both corner points count as inside, so a segment includes its right and bottom edges.
    EXPECT_EQ(bar().send_cursor(false, r.get_left_top()), Cursor::CANCLICK);
    EXPECT_EQ(bar().get_hovered(), UIAutoPlayBar::AIM);
    EXPECT_EQ(bar().send_cursor(false, r.get_right_bottom()), Cursor::CANCLICK);
    // Between two segments.
    EXPECT_EQ(bar().send_cursor(false, r.get_right_bottom() + Point<int16_t>(2, 0)), Cursor::IDLE);
    // -1 means that no segment is hovered.
    EXPECT_EQ(bar().get_hovered(), -1);
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(AutoPlayBar, ThePetTimeShowsAsMinutesOrHoursWithItsButtonAndTooltip) {
    // The button shows what a click would do: play while stopped, pause while running. 3725
    // seconds are 3600 + 2 * 60 + 5, so 1:02:05. The tooltips hold a backslash and an n as two
    // characters, not a line break.
    const struct {
        int32_t seconds;
        bool running;
        std::string time;
        Text::Color colour;
        UIAutoPlayBar::PetButton button;
        std::string tooltip;
    } cases[] = {
        {3725, false, "1:02:05", Text::SILVER, UIAutoPlayBar::PLAY,
         "Pet pickup: 1:02:05 left\\nTime counts only while ON.\\nClick to resume.\\nRight-click: gear filter."},
        {75, true, "1:15", Text::WHITE, UIAutoPlayBar::PAUSE,
         "Pet pickup: 1:15 left\\nTime counts only while ON.\\nClick to pause.\\nRight-click: gear filter."},
        {0, false, "0:00", Text::SILVER, UIAutoPlayBar::PLAY_DISABLED,
         "Pet pickup: 0:00 left\\nUse a Pickup Ticket to start.\\nTime counts only while ON.\\nRight-click: gear "
         "filter."},
        // No time left does not run; a negative time is none.
        {0, true, "0:00", Text::SILVER, UIAutoPlayBar::PLAY_DISABLED,
         "Pet pickup: 0:00 left\\nUse a Pickup Ticket to start.\\nTime counts only while ON.\\nRight-click: gear "
         "filter."},
        {-40, true, "0:00", Text::SILVER, UIAutoPlayBar::PLAY_DISABLED,
         "Pet pickup: 0:00 left\\nUse a Pickup Ticket to start.\\nTime counts only while ON.\\nRight-click: gear "
         "filter."},
    };
    host().has_pet = true;
    for (const auto& c : cases) {
        host().pet_time = {c.seconds, c.running};
        bar().update();
        EXPECT_EQ(bar().get_time_text().get_text(), c.time) << c.seconds;
        // White needs both a running clock and time left; the other cases are silver.
        EXPECT_EQ(bar().get_time_text().get_color(), c.colour) << c.seconds;
        EXPECT_EQ(bar().pet_button(), c.button) << c.seconds;
        EXPECT_EQ(bar().get_tooltip_text(), c.tooltip) << c.seconds;
    }

    // Pairs around the changes of form: 59 to 60 starts the minutes, 3599 to 3600 the hours.
    // Seconds have two digits throughout, minutes only behind an hour: 36061 is 10 * 3600 + 60 +
    // 1, so 10:01:01.
    const std::pair<int32_t, std::string> formats[] = {{0, "0:00"},     {9, "0:09"},       {59, "0:59"},
                                                       {60, "1:00"},    {3599, "59:59"},   {3600, "1:00:00"},
                                                       {36061, "10:01:01"}, {-1, "0:00"}};
    for (const auto& [seconds, text] : formats)
        EXPECT_EQ(UIAutoPlayBar::format_pet_time(seconds), text) << seconds;
}

TEST_F(AutoPlayBar, APanelClickAsksToPauseOrResumeEvenWithoutTime) {
    host().has_pet = true;
    // One case stopped with no time and one running. Both must send the same request.
    for (const PetLootTime time : {PetLootTime{0, false}, PetLootTime{300, true}}) {
        host().pet_time = time;
        bar().update();
        sounds.clear();
        EXPECT_EQ(bar().send_cursor(false, panel_middle()), Cursor::CANCLICK);
        EXPECT_TRUE(bar().is_pet_hovered());
        // The hover marks the panel but sends nothing; the request waits for the press.
        EXPECT_TRUE(take_packets().empty());
        EXPECT_EQ(bar().send_cursor(true, panel_middle()), Cursor::CLICKING);
        // The bytes are the same for pausing and resuming, so the request does not say which one
        // is meant.
        EXPECT_EQ(take_packets(), (std::vector<std::vector<int8_t>>{packet_bytes(265, {0})}));
        EXPECT_EQ(sounds, std::vector<WidgetSound>{WidgetSound::BT_MOUSE_CLICK});
        // Only the server's answer changes the time.
        EXPECT_EQ(bar().pet_button(), time.running ? UIAutoPlayBar::PAUSE : UIAutoPlayBar::PLAY_DISABLED);
    }
}

TEST_F(AutoPlayBar, WithoutAPetThePanelIsNotThere) {
    // The panel has a position even without a pet, which lets the test aim at the place where it
    // would be.
    const Point<int16_t> corner = bar().get_pet_position();
    // There is time left on purpose: the missing pet alone must hide the panel.
    host().pet_time = {3725, false};
    bar().update();

    new_frame();
    bar().draw(1.0f);
    EXPECT_EQ(count_named("base off"), 0u);
    EXPECT_EQ(count_named("play"), 0u);
    EXPECT_FALSE(bar().is_in_range(panel_middle()));
    EXPECT_EQ(bar().send_cursor(true, panel_middle()), Cursor::IDLE);
    // The right-click lands where the panel would be and must not open the menu.
    bar().rightclick(panel_middle());
    EXPECT_EQ(UI::get().get_element<UIPetLootMenu>(), nullptr);
    EXPECT_TRUE(take_packets().empty());

    // With a pet: drawn, in range edges included, and its right-click opens
    // the menu 210 pixels above it.
    host().has_pet = true;
    // Drawn without an update() after the pet appears, so the bar asks the host for the pet when
    // it draws.
    new_frame();
    bar().draw(1.0f);
    EXPECT_EQ(count_named("base off"), 1u);
    EXPECT_EQ(count_named("paw off"), 1u);
    EXPECT_EQ(count_named("play"), 1u);
    EXPECT_TRUE(bar().is_in_range(corner));
    // The far corner at (104, 20) is still inside and one pixel further right is not. The
    // right-click below uses that same first column outside.
    EXPECT_TRUE(bar().is_in_range(corner + Point<int16_t>(104, 20)));
    EXPECT_FALSE(bar().is_in_range(corner + Point<int16_t>(105, 20)));
    bar().rightclick(corner + Point<int16_t>(105, 10));
    EXPECT_EQ(UI::get().get_element<UIPetLootMenu>(), nullptr);
    bar().rightclick(panel_middle());
    auto* menu = UI::get().get_element<UIPetLootMenu>();
    // The menu is read through this pointer next, so a missing one has to end the test.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->get_position(), corner - Point<int16_t>(0, 210));

    // The pet goes: the hover mark goes with it at the next step.
    bar().send_cursor(false, panel_middle());
    EXPECT_TRUE(bar().is_pet_hovered());
    host().has_pet = false;
    bar().update();
    EXPECT_FALSE(bar().is_pet_hovered());
}

TEST_F(AutoPlayBar, ARunningPanelGlowsAndAHoveredOneShowsItsTooltipAboveIt) {
    host().has_pet = true;
    host().pet_time = {300, true};
    bar().update();
    // Hovering comes before the draw, because both the button's hover picture and the tooltip
    // depend on it.
    bar().send_cursor(false, panel_middle());
    new_frame();
    bar().draw(1.0f);
    EXPECT_EQ(count_named("base on"), 1u);
    EXPECT_EQ(count_named("glow"), 1u);
    EXPECT_EQ(count_named("paw on"), 1u);
    // The clock runs, so the button is pause, in its hover form.
    EXPECT_EQ(count_named("pause hover"), 1u);
    const Point<int16_t> tooltip = bar().tooltip_position();
    // The panel's top is at 654, so the tooltip has to start above 654 - 18 - 21 + 1 = 616. The
    // next check keeps its left edge short of the panel's far edge at 893 + 104 = 997.
    EXPECT_LT(tooltip.y(), bar().get_pet_position().y() - 18 - 21 + 1);
    EXPECT_LT(tooltip.x(), bar().get_pet_position().x() + 104);
}

TEST_F(AutoPlayBar, ItFollowsTheLowerRightCornerWhenTheScreenChanges) {
    const Point<int16_t> before = bar().get_position();
    Constants::get().set_viewwidth(1024);
    Constants::get().set_viewheight(768);
    // Asked for after the new view size is set. The expected places are worked out from this
    // answer and not from 1024 by 768, since the UI's own size may differ from the view's.
    const Point<int16_t> ui_size = ui_screen_size();
    // The bar takes its new place from the size passed in here.
    bar().update_screen(ui_size.x(), ui_size.y());
    EXPECT_EQ(bar().get_position(), Point<int16_t>(static_cast<int16_t>(ui_size.x() - 336),
                                                   static_cast<int16_t>(ui_size.y() - 33)));
    EXPECT_EQ(bar().get_pet_position(), Point<int16_t>(static_cast<int16_t>(ui_size.x() - 387),
                                                       static_cast<int16_t>(ui_size.y() - 66)));
    // Guards the checks above: they would prove little if the new size left the bar where it was.
    EXPECT_NE(bar().get_position(), before);
}

}  // namespace auto_play_bar_cases
}  // namespace pq::test
