#pragma once

#include "app/core/rectangle.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/text_tooltip.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// The strip in the lower-right corner that shows the auto-play mode and
// edits the four auto-play preferences the server keeps (skills, aim, the
// HP and MP potion thresholds), sending each change as "@apset". While the
// player has a pet, a panel above it shows the pets' pick-up time: a click
// pauses or resumes it, a right-click opens the pet loot menu. Everything
// shown is read again every step.
class UIAutoPlayBar : public UIElement {
public:
    static constexpr Type TYPE = AUTOPLAYBAR;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t WIDTH = 330;
    static constexpr int16_t HEIGHT = 30;
    static constexpr int16_t PET_WIDTH = 104;
    static constexpr int16_t PET_HEIGHT = 20;

    enum Segment : uint8_t { MODE, SKILLS, AIM, HP_DOWN, HP_UP, MP_DOWN, MP_UP, NUM_SEGMENTS };
    // The button drawn on the pet panel.
    enum PetButton : uint8_t { PAUSE, PLAY, PLAY_DISABLED };

    UIAutoPlayBar();

    void draw(float alpha) const override;
    void update() override;
    void update_screen(int16_t width, int16_t height) override;
    void rightclick(Point<int16_t> cursor) override;
    bool is_in_range(Point<int16_t> cursor) const override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    Type get_type() const override { return TYPE; }

    // A click on a segment: switch or step the preference, then tell the
    // server (the mode segment sends nothing).
    void press_segment(uint8_t id);

    // 0:00, 1:15, 1:02:05: minutes and seconds, hours only when there are some.
    static std::string format_pet_time(int32_t seconds);
    static std::string pet_timer_tooltip_text(int32_t seconds, bool running);

    const Text& get_mode_text() const { return mode_text_; }
    const Text& get_skills_text() const { return skills_text_; }
    const Text& get_aim_text() const { return aim_text_; }
    const Text& get_hp_text() const { return hp_text_; }
    const Text& get_mp_text() const { return mp_text_; }
    const Text& get_time_text() const { return time_text_; }
    const std::string& get_tooltip_text() const { return tooltip_.get_text(); }
    Point<int16_t> get_pet_position() const { return pet_position_; }
    // The segment's rectangle on the screen.
    Rectangle<int16_t> segment_bounds(uint8_t id) const;
    int16_t get_hovered() const { return hovered_; }
    bool is_pet_hovered() const { return pet_hovered_; }
    PetButton pet_button() const;
    // Where the pet panel's tooltip is drawn.
    Point<int16_t> tooltip_position() const;

private:
    void refresh_labels();
    void refresh_pet_timer();
    void update_position();
    void draw_pet_panel() const;
    bool in_pet_panel(Point<int16_t> cursor) const;

    std::array<Rectangle<int16_t>, NUM_SEGMENTS> segments_;
    int16_t hovered_ = -1;
    Text mode_text_;
    Text skills_text_;
    Text aim_text_;
    Text hp_text_;
    Text mp_text_;
    Text minus_text_;
    Text plus_text_;
    Point<int16_t> pet_position_;
    bool pet_hovered_ = false;
    int32_t shown_seconds_ = -1;
    bool shown_running_ = false;
    uint32_t step_count_ = 0;
    Texture base_on_;
    Texture base_off_;
    Texture glow_;
    Texture paw_on_;
    Texture paw_off_;
    Texture pause_normal_;
    Texture pause_hover_;
    Texture play_normal_;
    Texture play_hover_;
    Texture play_disabled_;
    Text time_text_;
    Text tooltip_measure_;
    TextTooltip tooltip_;
};

}  // namespace pq
