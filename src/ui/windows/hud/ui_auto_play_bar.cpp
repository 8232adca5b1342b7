/*
 * Runs a bar of seven clickable segments near the lower-right corner and, while the player has a
 * pet, a pickup timer panel that starts above and to the left of it. Each update() copies the
 * host's state and the shared auto_play_settings into texts and cached timer values, which drawing
 * and the tooltip then use. send_cursor() finds what lies under the cursor and records the hover;
 * a click toggles pet looting or goes to press_segment(), which changes a setting and sends the
 * whole set to the server, or toggles auto-play. Segment rectangles are relative to the bar, while
 * the panel's position is in screen coordinates.
 */
#include "ui/windows/hud/ui_auto_play_bar.h"

#include "data/nx/nx_files.h"
#include "render/solid_shapes.h"
#include "ui/framework/ui.h"
#include "ui/widgets/button_sound.h"
#include "ui/windows/hud/auto_play_settings.h"
#include "ui/windows/hud/hud_requests.h"
#include "ui/windows/hud/ui_pet_loot_menu.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

using AutoBarRect = Rectangle<int16_t>;

// Left, top, right, bottom of each segment, relative to the bar.
constexpr std::array<std::array<int16_t, 4>, UIAutoPlayBar::NUM_SEGMENTS> AUTO_BAR_SEGMENTS = {{
    {6, 7, 80, 24},
    {86, 7, 138, 24},
    {142, 7, 186, 24},
    {192, 7, 206, 24},
    {242, 7, 256, 24},
    {262, 7, 276, 24},
    {312, 7, 326, 24},
}};

// The bar's and the panel's distance from the lower-right corner.
constexpr int16_t AUTO_BAR_BAR_RIGHT = 336;
constexpr int16_t AUTO_BAR_BAR_BOTTOM = 33;
constexpr int16_t AUTO_BAR_PET_RIGHT = 387;
constexpr int16_t AUTO_BAR_PET_BOTTOM = 66;
// The pet loot menu opens this far above the panel.
constexpr int16_t AUTO_BAR_MENU_ABOVE = 210;

// Width and line adjustment go to both the tooltip and the text that measures it, so the two wrap
// alike.
constexpr int16_t AUTO_BAR_TOOLTIP_WIDTH = 340;
constexpr int16_t AUTO_BAR_TOOLTIP_LINE_ADJUST = 2;
// Kept free between the tooltip and the right screen edge, and between the tooltip and the panel
// below it.
constexpr int16_t AUTO_BAR_TOOLTIP_MARGIN = 21;
// The glow pulses once every this many steps (2 seconds).
constexpr uint32_t AUTO_BAR_GLOW_PERIOD = 250;
constexpr float AUTO_BAR_PI = 3.14159265f;

// The sum is clamped before it is narrowed: 90 + 10 stays 90, 10 - 10 stays 10, and a value off
// the tens such as 85 goes up to 90.
int16_t auto_bar_step_percent(int16_t value, int16_t step) {
    return static_cast<int16_t>(
        std::clamp<int32_t>(value + step, AutoPlaySettings::MIN_PERCENT, AutoPlaySettings::MAX_PERCENT));
}

// Pads 5 to "05" and leaves 12 alone; the callers pass remainders from 0 to 59.
std::string auto_bar_two_digits(int32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// Hours appear only when there are some: 3725 gives "1:02:05", 65 gives "1:05", and a negative
// time counts as zero and gives "0:00".
std::string UIAutoPlayBar::format_pet_time(int32_t seconds) {
    const int32_t s = std::max(seconds, 0);
    const int32_t hours = s / 3600;
    const int32_t minutes = (s / 60) % 60;
    if (hours > 0)
        return std::to_string(hours) + ":" + auto_bar_two_digits(minutes) + ":" + auto_bar_two_digits(s % 60);
    return std::to_string(minutes) + ":" + auto_bar_two_digits(s % 60);
}

// With no time left the text asks for a ticket and running has no effect; otherwise running picks
// between the pause and the resume hint.
std::string UIAutoPlayBar::pet_timer_tooltip_text(int32_t seconds, bool running) {
    std::string text = "Pet pickup: " + format_pet_time(seconds) + " left";
    if (seconds > 0)
        text += std::string("\\nTime counts only while ON.\\n") + (running ? "Click to pause." : "Click to resume.") +
                "\\nRight-click: gear filter.";
    else
        text += "\\nUse a Pickup Ticket to start.\\nTime counts only while ON.\\nRight-click: gear filter.";
    return text;
}

UIAutoPlayBar::UIAutoPlayBar()
    : UIElement({}, {WIDTH, HEIGHT}),
      mode_text_(Text::BOLD_12, Text::CENTER, Text::WHITE),
      skills_text_(Text::REGULAR_11, Text::CENTER, Text::WHITE),
      aim_text_(Text::REGULAR_11, Text::CENTER, Text::WHITE),
      hp_text_(Text::REGULAR_11, Text::CENTER, Text::WHITE),
      mp_text_(Text::REGULAR_11, Text::CENTER, Text::WHITE),
      minus_text_(Text::BOLD_12, Text::CENTER, Text::WHITE, "-"),
      plus_text_(Text::BOLD_12, Text::CENTER, Text::WHITE, "+"),
      time_text_(Text::BOLD_12, Text::CENTER, Text::WHITE) {
    // The index becomes the segment id in send_cursor() and press_segment(), so the rows of the
    // table must stay in the order of the ids.
    for (size_t i = 0; i < segments_.size(); ++i) {
        const auto& s = AUTO_BAR_SEGMENTS[i];
        segments_[i] = AutoBarRect(Point<int16_t>(s[0], s[1]), Point<int16_t>(s[2], s[3]));
    }
    const NxNode src = nx_ui["UIWindow2.img"]["QuillPet"];
    base_on_ = Texture(src["base"]["on"]);
    base_off_ = Texture(src["base"]["off"]);
    glow_ = Texture(src["glow"]);
    paw_on_ = Texture(src["paw"]["on"]);
    paw_off_ = Texture(src["paw"]["off"]);
    pause_normal_ = Texture(src["bt"]["pause"]["normal"]);
    pause_hover_ = Texture(src["bt"]["pause"]["mouseOver"]);
    play_normal_ = Texture(src["bt"]["play"]["normal"]);
    play_hover_ = Texture(src["bt"]["play"]["mouseOver"]);
    play_disabled_ = Texture(src["bt"]["play"]["disabled"]);
    // Position, labels and timer are filled in here so that a draw before the first update()
    // already has them.
    update_position();
    refresh_labels();
    refresh_pet_timer();
}

void UIAutoPlayBar::update_position() {
    // On an 800 by 600 screen the bar starts at (464, 567) and the pet panel at (413, 534).
    const Point<int16_t> ui = ui_screen_size();
    position = {static_cast<int16_t>(ui.x() - AUTO_BAR_BAR_RIGHT), static_cast<int16_t>(ui.y() - AUTO_BAR_BAR_BOTTOM)};
    pet_position_ = {static_cast<int16_t>(ui.x() - AUTO_BAR_PET_RIGHT), static_cast<int16_t>(ui.y() - AUTO_BAR_PET_BOTTOM)};
}

// Runs every step: the texts are short enough to build without the heap,
// and an unchanged text is not laid out again.
void UIAutoPlayBar::refresh_labels() {
    const AutoPlaySettings& settings = auto_play_settings;
    UIHost& host = UI::get().host();
    // The mode comes from the host and the other labels from the shared settings. Both can change
    // without a click on this bar, so they are read again instead of being set only on a press.
    mode_text_.change_text(!host.auto_play_enabled() ? "AUTO: OFF"
                           : host.auto_play_assisting() ? "AUTO: ASSIST"
                                                        : "AUTO: ON");
    skills_text_.change_text(settings.skills ? "[x] Skills" : "[ ] Skills");
    aim_text_.change_text(settings.aim ? "[x] Aim" : "[ ] Aim");
    hp_text_.change_text("HP " + std::to_string(settings.hp_percent) + "%");
    mp_text_.change_text("MP " + std::to_string(settings.mp_percent) + "%");
}

void UIAutoPlayBar::refresh_pet_timer() {
    const PetLootTime time = UI::get().host().pet_loot_time();
    const int32_t seconds = std::max(time.seconds, 0);
    // Running without time left counts as stopped, so shown_running_ implies that shown_seconds_
    // is above zero; pet_button() relies on this.
    const bool running = time.running && seconds > 0;
    // Time text, color and tooltip depend on these two values alone, so the tooltip is laid out
    // again only when one of them changes, not on each step.
    if (seconds == shown_seconds_ && running == shown_running_)
        return;
    shown_seconds_ = seconds;
    shown_running_ = running;
    time_text_.change_text(format_pet_time(seconds));
    time_text_.change_color(running ? Text::WHITE : Text::SILVER);
    const std::string text = pet_timer_tooltip_text(seconds, running);
    tooltip_.set_text(text, AUTO_BAR_TOOLTIP_WIDTH, true, AUTO_BAR_TOOLTIP_LINE_ADJUST);
    // Takes the same text and layout values as the tooltip, because tooltip_position() needs the
    // size; change both calls together.
    tooltip_measure_ = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, text, AUTO_BAR_TOOLTIP_WIDTH, true, AUTO_BAR_TOOLTIP_LINE_ADJUST);
}

void UIAutoPlayBar::update() {
    refresh_labels();
    refresh_pet_timer();
    ++step_count_;
    // The panel is not drawn without a pet. A hover left set would bring the tooltip up as soon as
    // a pet is back, wherever the cursor is by then.
    if (!UI::get().host().player_has_pet())
        pet_hovered_ = false;
}

// The passed size is ignored; update_position() asks ui_screen_size() itself.
void UIAutoPlayBar::update_screen(int16_t, int16_t) {
    update_position();
}

// Shifts a copy into screen coordinates; the stored segment stays relative to the bar.
Rectangle<int16_t> UIAutoPlayBar::segment_bounds(uint8_t id) const {
    AutoBarRect bounds = segments_.at(id);
    bounds.shift(position);
    return bounds;
}

bool UIAutoPlayBar::in_pet_panel(Point<int16_t> cursor) const {
    const AutoBarRect panel(pet_position_, pet_position_ + Point<int16_t>(PET_WIDTH, PET_HEIGHT));
    return panel.contains(cursor);
}

// The panel starts 51 pixels left of the bar and 33 above it, so it needs its own test. Without a
// pet that area does not count as part of this element.
bool UIAutoPlayBar::is_in_range(Point<int16_t> cursor) const {
    if (UI::get().host().player_has_pet() && in_pet_panel(cursor))
        return true;
    return AutoBarRect(position, position + Point<int16_t>(WIDTH, HEIGHT)).contains(cursor);
}

void UIAutoPlayBar::press_segment(uint8_t id) {
    AutoPlaySettings& settings = auto_play_settings;
    switch (id) {
    case SKILLS:
        settings.skills = !settings.skills;
        break;
    case AIM:
        settings.aim = !settings.aim;
        break;
    case HP_DOWN:
        settings.hp_percent = auto_bar_step_percent(settings.hp_percent, -10);
        break;
    case HP_UP:
        settings.hp_percent = auto_bar_step_percent(settings.hp_percent, 10);
        break;
    case MP_DOWN:
        settings.mp_percent = auto_bar_step_percent(settings.mp_percent, -10);
        break;
    case MP_UP:
        settings.mp_percent = auto_bar_step_percent(settings.mp_percent, 10);
        break;
    // MODE ends up here: it flips the host's auto-play state and leaves the four settings alone,
    // so no command follows below.
    default:
        UI::get().host().toggle_auto_play();
        break;
    }
    play_widget_sound(WidgetSound::BT_MOUSE_CLICK);
    // Shows the new value at once instead of at the next update().
    refresh_labels();
    // One command carries all four settings, so it must be built after the switch has changed the
    // pressed one.
    if (id >= SKILLS && id < NUM_SEGMENTS)
        UI::get().host().send_packet(server_command_packet(auto_play_command(settings)));
}

void UIAutoPlayBar::remove_cursor() {
    UIElement::remove_cursor();
    hovered_ = -1;
    pet_hovered_ = false;
}

Cursor::State UIAutoPlayBar::send_cursor(bool clicked, Point<int16_t> cursor) {
    // Both hovers are cleared first, so a cursor between two segments leaves nothing lit and at
    // most one of them is set afterwards.
    hovered_ = -1;
    pet_hovered_ = false;
    UIHost& host = UI::get().host();
    // The panel is tested before the segments and wins where they overlap; its test takes the
    // screen position, not the local one used below.
    if (host.player_has_pet() && in_pet_panel(cursor)) {
        pet_hovered_ = true;
        if (!clicked)
            return Cursor::CANCLICK;
        host.toggle_pet_loot();
        play_widget_sound(WidgetSound::BT_MOUSE_CLICK);
        return Cursor::CLICKING;
    }
    const Point<int16_t> local = cursor - position;
    for (uint8_t id = 0; id < NUM_SEGMENTS; ++id) {
        const AutoBarRect& segment = segments_[id];
        if (segment.empty() || !segment.contains(local))
            continue;
        hovered_ = id;
        if (!clicked)
            return Cursor::CANCLICK;
        press_segment(id);
        return Cursor::CLICKING;
    }
    return Cursor::IDLE;
}

// Acts only on the panel. With the panel at (413, 534) the menu opens at (413, 324).
void UIAutoPlayBar::rightclick(Point<int16_t> cursor) {
    if (!UI::get().host().player_has_pet() || !in_pet_panel(cursor))
        return;
    UI::get().emplace<UIPetLootMenu>(
        Point<int16_t>(pet_position_.x(), static_cast<int16_t>(pet_position_.y() - AUTO_BAR_MENU_ABOVE)));
}

UIAutoPlayBar::PetButton UIAutoPlayBar::pet_button() const {
    if (shown_running_)
        return PAUSE;
    return shown_seconds_ > 0 ? PLAY : PLAY_DISABLED;
}

Point<int16_t> UIAutoPlayBar::tooltip_position() const {
    const int32_t width = tooltip_measure_.width();
    const int32_t height = tooltip_measure_.height();
    // Lines up the right edge of the measured text with that of the panel, unless this would come
    // closer to the screen edge than the margin.
    const int32_t x = std::min<int32_t>(ui_screen_size().x() - width - AUTO_BAR_TOOLTIP_MARGIN, pet_position_.x() - width + PET_WIDTH);
    // Heights below 18 count as 18. With the panel at y 534 and a text 60 high, the result is 534
    // - 60 - 21 = 453.
    const int32_t y = pet_position_.y() - std::max<int32_t>(height, 18) - AUTO_BAR_TOOLTIP_MARGIN;
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

void UIAutoPlayBar::draw(float) const {
    const Point<int16_t> p = position;
    // One pixel larger on each side than the box drawn over it, which leaves a thin border.
    ColorBox(WIDTH + 2, HEIGHT + 2, Text::NAVY_BLUE, 0.95f).draw(DrawParams(p - Point<int16_t>(1, 1)));
    ColorBox(WIDTH, HEIGHT, Text::DARK_SLATE, 0.92f).draw(DrawParams(p));
    UIHost& host = UI::get().host();
    for (uint8_t id = 0; id < NUM_SEGMENTS; ++id) {
        const AutoBarRect& segment = segments_[id];
        const bool hovered = hovered_ == id;
        Text::Color color = Text::NAVY_BLUE;
        float opacity = 0.9f;
        // The mode segment keeps its state color under the cursor and only gets more opaque, while
        // the others turn orange.
        if (id == MODE) {
            // Yellow while the player steers and auto-play only assists.
            color = !host.auto_play_enabled()  ? Text::MEDIUM_GREY
                    : host.auto_play_assisting() ? Text::YELLOW
                                                 : Text::GREEN;
            opacity = hovered ? 0.9f : 0.7f;
        } else if (hovered) {
            color = Text::ORANGE;
            opacity = 0.8f;
        }
        ColorBox(segment.width(), segment.height(), color, opacity).draw(DrawParams(p + segment.get_left_top()));
    }
    // The texts are centered, so each x is the middle of its segment, as in (6 + 80) / 2 = 43; the
    // HP and MP values sit midway between their minus and plus. Moving a segment means changing
    // these numbers too.
    mode_text_.draw(DrawParams(p + Point<int16_t>(43, 8)));
    skills_text_.draw(DrawParams(p + Point<int16_t>(112, 9)));
    aim_text_.draw(DrawParams(p + Point<int16_t>(164, 9)));
    minus_text_.draw(DrawParams(p + Point<int16_t>(199, 8)));
    hp_text_.draw(DrawParams(p + Point<int16_t>(224, 9)));
    plus_text_.draw(DrawParams(p + Point<int16_t>(249, 8)));
    minus_text_.draw(DrawParams(p + Point<int16_t>(269, 8)));
    mp_text_.draw(DrawParams(p + Point<int16_t>(294, 9)));
    plus_text_.draw(DrawParams(p + Point<int16_t>(319, 8)));
    if (host.player_has_pet())
        draw_pet_panel();
}

void UIAutoPlayBar::draw_pet_panel() const {
    const Point<int16_t> p = pet_position_;
    const bool running = shown_running_;
    (running ? base_on_ : base_off_).draw(DrawParams(p));
    if (running) {
        // The phase runs from 0 to just under 1 and starts over. Opacity is 0.15 at phase 0, peaks
        // at 0.70 at step 125 and falls back, so the restart shows no jump.
        const float phase = static_cast<float>(step_count_ % AUTO_BAR_GLOW_PERIOD) / static_cast<float>(AUTO_BAR_GLOW_PERIOD);
        const float opacity = 0.15f + 0.55f * (0.5f - 0.5f * std::cos(2 * AUTO_BAR_PI * phase));
        glow_.draw(DrawParams(p, opacity));
    }
    (running ? paw_on_ : paw_off_).draw(DrawParams(p + Point<int16_t>(3, 2)));
    time_text_.draw(DrawParams(p + Point<int16_t>(50, 2)));
    const Point<int16_t> button = p + Point<int16_t>(79, 2);
    switch (pet_button()) {
    case PAUSE:
        (pet_hovered_ ? pause_hover_ : pause_normal_).draw(DrawParams(button));
        break;
    case PLAY:
        (pet_hovered_ ? play_hover_ : play_normal_).draw(DrawParams(button));
        break;
    // Has no hover picture, so it looks the same under the cursor; the tooltip still appears.
    case PLAY_DISABLED:
        play_disabled_.draw(DrawParams(button));
        break;
    }
    if (pet_hovered_)
        tooltip_.draw(tooltip_position());
}

}  // namespace pq
