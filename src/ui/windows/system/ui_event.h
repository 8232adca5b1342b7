#pragma once

#include "app/core/settings.h"
#include "net/handlers/events/event_info_handler.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pq {

// The server's timed events, four rows at a time: a kind icon, a badge
// (running, upcoming, ended), the title with its rate, a description and a
// shrinking time gauge, "Ended" or the reward items. A large clock counts
// down the soonest running event. The list is asked for when the window is
// built and every 10 seconds while it is shown, and counted down locally in
// between.
class UIEvent : public UIDragElement<PosEVENT> {
public:
    static constexpr Type TYPE = EVENT;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t VISIBLE_ROWS = 4;
    static constexpr int16_t ROW_PITCH = 82;
    static constexpr int32_t REFRESH_STEPS = 1250;
    static constexpr size_t TITLE_BYTES = 30;
    static constexpr size_t DESCRIPTION_BYTES = 42;
    static constexpr size_t MAX_REWARDS_SHOWN = 5;

    UIEvent();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // A new list from the server; each event's gauge total is the largest
    // time left seen for its name while this window lives.
    void set_events(std::vector<EventEntry> events);
    void request_events() const;

    // The row (0..3) whose band holds y (relative to the window); -1 for none.
    static int16_t row_at(int16_t y);
    // The smallest positive time left of the list; 0 when nothing runs.
    int32_t soonest_time() const;
    // A digit's picture, or the separator's for -1.
    const Texture& digit_texture(int32_t digit) const;
    // The clock of that many seconds, centred on the point.
    void draw_time(Point<int16_t> centre, int32_t seconds) const;

    // The title with the rate suffix, cut to TITLE_BYTES whole characters.
    static std::string title_of(const EventEntry& event);
    static std::string description_of(const EventEntry& event);
    // "Ended" for nothing left, else minutes (not limited to 59) and seconds.
    static std::string status_of(const EventEntry& event);

    const std::vector<EventEntry>& get_events() const { return events_; }
    int16_t get_first_row() const { return first_row_; }
    int16_t get_selected_index() const { return selected_index_; }
    const Text& get_title_text(size_t row) const { return title_texts_.at(row); }
    const Text& get_desc_text(size_t row) const { return desc_texts_.at(row); }
    const Text& get_status_text(size_t row) const { return status_texts_.at(row); }
    const Text& get_empty_text() const { return empty_text_; }

private:
    void clear_tooltip() const;
    void draw_row(int16_t row, const EventEntry& event, size_t index) const;
    Point<int16_t> at(int32_t x, int32_t y) const;

    int16_t first_row_ = 0;
    int16_t selected_index_ = 0;
    Texture row_normal_;
    Texture row_selected_;
    Texture reward_slot_;
    std::array<Texture, 4> kind_icons_;
    Texture badge_running_;
    Texture badge_upcoming_;
    Texture badge_ended_;
    std::array<Text, VISIBLE_ROWS> title_texts_;
    std::array<Text, VISIBLE_ROWS> desc_texts_;
    std::array<Text, VISIBLE_ROWS> status_texts_;
    std::vector<EventEntry> events_;
    std::unordered_map<std::string, int32_t> longest_time_;
    Text empty_text_;
    std::array<Texture, 10> digits_;
    Texture digit_separator_;
    Texture gauge_back_;
    Texture gauge_cover_;
    Texture gauge_fill_;
    int16_t gauge_width_ = 0;
    Point<int16_t> gauge_offset_;
    int64_t millis_accumulator_ = 0;
    int32_t refresh_counter_ = 0;
};

}  // namespace pq
