/*
 * Shows short status messages as a stack of fading lines near the lower right of the screen. Other
 * code adds a line through show_status_line, which does nothing when no messenger exists. New
 * lines go to the front of status_infos, update lowers their opacity step by step, and draw walks
 * the list from the newest line upwards.
 */
#include "ui/windows/hud/ui_status_messenger.h"

#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <algorithm>
#include <cstdint>

namespace pq {

namespace {

// Small screens keep the stack higher, clear of the narrower status bar.
constexpr int16_t SMALL_SCREEN_WIDTH = 800;
constexpr int16_t SMALL_SCREEN_RISE = 145;
constexpr int16_t WIDE_SCREEN_RISE = 108;
constexpr int16_t RIGHT_MARGIN = 6;

// Blends the opacities of the last two steps for frames between them: from 0.8 to 0.6 at alpha
// 0.25 gives 0.75.
float drawn_opacity(float before, float now, float alpha) {
    if (alpha <= 0.0f || before == now)
        return before;
    if (alpha >= 1.0f)
        return now;
    return (1.0f - alpha) * before + alpha * now;
}

}  // namespace

UIStatusMessenger::UIStatusMessenger() {
    const Point<int16_t> screen = ui_screen_size();
    position = anchor_for(screen.x(), screen.y());
}

// Text is right-aligned, so x is its right edge. A screen of 800 by 600 gives (794, 455), one of
// 1366 by 768 gives (1360, 660).
Point<int16_t> UIStatusMessenger::anchor_for(int16_t width, int16_t height) {
    const int32_t rise = width <= SMALL_SCREEN_WIDTH ? SMALL_SCREEN_RISE : WIDE_SCREEN_RISE;
    return {static_cast<int16_t>(width - RIGHT_MARGIN), static_cast<int16_t>(height - rise)};
}

void UIStatusMessenger::update_screen(int16_t width, int16_t height) {
    position = anchor_for(width, height);
}

void UIStatusMessenger::show_status(Text::Color color, const std::string& text) {
    StatusInfo info;
    info.text = Text(Text::REGULAR_12, Text::RIGHT, color, text);
    info.shadow = Text(Text::REGULAR_12, Text::RIGHT, Text::BLACK, text);
    // The newest line is at the front, so pop_back drops the oldest.
    status_infos.push_front(std::move(info));
    if (status_infos.size() > MAX_LINES)
        status_infos.pop_back();
}

void UIStatusMessenger::update() {
    for (StatusInfo& info : status_infos) {
        info.opacity_before = info.opacity;
        // Stops counting at the maximum, since going past it would overflow a signed integer.
        if (info.steps < INT32_MAX)
            ++info.steps;
        // Computed from the step count, so rounding errors do not add up.
        info.opacity = static_cast<float>(1.0 - info.steps * FADE_PER_STEP);
    }
}

Point<int16_t> UIStatusMessenger::newest_line_position() const {
    Point<int16_t> at = position;
    // The smaller y is the higher one, so an active bar can only lift the stack, never lower it.
    if (const auto* bar = UI::get().get_element<UIStatusBar>(); bar != nullptr && bar->is_active())
        at.set_y(static_cast<int16_t>(std::min<int32_t>(at.y(), bar->get_top() - BAR_GAP)));
    return at;
}

void UIStatusMessenger::draw(float alpha) const {
    Point<int16_t> at = newest_line_position();
    for (const StatusInfo& info : status_infos) {
        const float opacity = drawn_opacity(info.opacity_before, info.opacity, alpha);
        info.shadow.draw(DrawParams(at + Point<int16_t>(1, 1), opacity));
        info.text.draw(DrawParams(at, opacity));
        at.shift_y(-LINE_PITCH);
    }
}

void show_status_line(Text::Color color, const std::string& text) {
    if (auto* messenger = UI::get().get_element<UIStatusMessenger>())
        messenger->show_status(color, text);
}

}  // namespace pq
