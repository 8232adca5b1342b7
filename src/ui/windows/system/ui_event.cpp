/*
 * Shows timed events as a scrollable list of rows, with a clock for the running event that ends
 * soonest. The list is requested on construction and again at a fixed number of updates;
 * set_events takes in each new list, and update counts the times down in between. update also
 * writes the texts of the visible rows, which draw_row then places. first_row_ links a visible row
 * to its event, and update, draw and send_cursor all add it to the row number, while
 * selected_index_ counts through the whole list.
 */
#include "ui/windows/system/ui_event.h"

#include "app/string_utils.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/system/system_requests.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace pq {

namespace {

constexpr uint16_t BT_CLOSE = 0;
constexpr int16_t CLOSE_RIGHT = 19;
constexpr int16_t CLOSE_TOP = 6;
constexpr int16_t DEFAULT_DRAG_WIDTH = 250;
constexpr int16_t DRAG_HEIGHT = 20;
// Each update counts as 8 ms, so 125 updates make one second.
constexpr int32_t STEP_MS = 8;
constexpr int32_t SECOND_MS = 1000;
constexpr const char* REQUESTING = "Requesting events...";
constexpr const char* NO_EVENTS = "No events running right now";
constexpr Point<int16_t> CLOCK_CENTRE{163, 105};

// Row layout, relative to the window and to the row's top (82 per row).
constexpr int16_t ROW_BAND_TOP = 126;
constexpr int16_t ROW_BAND_BOTTOM = 204;
constexpr int16_t ICON_X = 11;
constexpr int16_t TITLE_X = 39;
constexpr int16_t TITLE_Y = 132;
constexpr int16_t DESC_X = 19;
constexpr int16_t DESC_Y = 153;
constexpr int16_t STATUS_Y = 186;
constexpr int16_t REWARD_X = 19;
constexpr int16_t REWARD_Y = 167;
constexpr int16_t REWARD_PITCH = 38;
constexpr int16_t REWARD_ICON_INSET = 2;
constexpr int16_t REWARD_HIT_SIZE = 35;

int16_t clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// Pads to at least two digits: 7 gives "07" and 125 stays "125".
std::string two_digits(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The limit counts bytes, not characters, and the dots are added on top of it.
std::string cut_with_dots(const std::string& text, size_t max_bytes) {
    if (text.size() <= max_bytes)
        return text;
    return utf8_cut(text, max_bytes) + "..";
}

// Shared by draw_row and send_cursor, so that only rewards that are drawn can be hovered.
size_t rewards_shown(const EventEntry& event) {
    return event.show_rewards ? std::min(event.rewards.size(), UIEvent::MAX_REWARDS_SHOWN) : 0;
}

}  // namespace

UIEvent::UIEvent()
    : UIDragElement<PosEVENT>(Point<int16_t>(DEFAULT_DRAG_WIDTH, DRAG_HEIGHT)),
      empty_text_(Text::REGULAR_12, Text::CENTER, Text::ASH_GREY, REQUESTING) {
    const NxNode main = nx_ui["UIWindow2.img"]["EventList"]["main"];
    const NxNode event = main["event"];
    row_normal_ = Texture(event["normal"]);
    row_selected_ = Texture(event["select"]);
    reward_slot_ = Texture(event["slot"]);
    for (size_t i = 0; i < kind_icons_.size(); ++i)
        kind_icons_[i] = Texture(event["icon"][std::to_string(i)]);
    badge_running_ = Texture(event["BtIng"]["normal"]["0"]);
    badge_upcoming_ = Texture(event["BtWill"]["normal"]["0"]);
    badge_ended_ = Texture(event["BtClear"]["normal"]["0"]);
    for (size_t r = 0; r < VISIBLE_ROWS; ++r) {
        title_texts_[r] = Text(Text::BOLD_12, Text::LEFT, Text::BLACK);
        desc_texts_[r] = Text(Text::REGULAR_11, Text::LEFT, Text::MEDIUM_GREY);
        status_texts_[r] = Text(Text::REGULAR_11, Text::LEFT, Text::DARK_GREEN);
    }

    const NxNode number = nx_ui["UIWindow.img"]["muruengRaid"]["number"];
    for (size_t i = 0; i < digits_.size(); ++i)
        digits_[i] = Texture(number[std::to_string(i)]);
    digit_separator_ = Texture(number["bar"]);
    const NxNode gauge = nx_ui["UIWindow4.img"]["TimeEvent"]["Guage"];
    gauge_back_ = Texture(gauge["backgrnd"]);
    gauge_cover_ = Texture(gauge["cover"]);
    gauge_fill_ = Texture(gauge["1"]["0"]);
    gauge_width_ = gauge_back_.width();
    // The negated origin leads from the point where the gauge is drawn to its top-left corner,
    // where the fill has to start.
    gauge_offset_ = Point<int16_t>(0, 0) - gauge_back_.get_origin();

    for (const char* name : {"backgrnd", "backgrnd2", "backgrnd3"})
        sprites.emplace_back(main[name]);
    // The window size comes from the background art, so the drag area and the close button below
    // can only be set after this.
    dimension = Texture(main["backgrnd"]).get_dimensions();
    drag_area = {dimension.x(), DRAG_HEIGHT};
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(
        nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(static_cast<int16_t>(dimension.x() - CLOSE_RIGHT), CLOSE_TOP));

    request_events();
}

void UIEvent::request_events() const { UI::get().host().send_packet(event_list_request_packet()); }

std::string UIEvent::title_of(const EventEntry& event) {
    std::string title = event.name;
    // The rate is in percent and shown with one decimal, cut rather than rounded: 150 gives "1.5x"
    // and 225 gives "2.2x". Rates up to 100 add nothing. The suffix counts towards the length
    // limit.
    if (event.rate > 100)
        title += " (" + std::to_string(event.rate / 100) + "." + std::to_string((event.rate % 100) / 10) + "x)";
    return cut_with_dots(title, TITLE_BYTES);
}

std::string UIEvent::description_of(const EventEntry& event) { return cut_with_dots(event.text, DESCRIPTION_BYTES); }

std::string UIEvent::status_of(const EventEntry& event) {
    if (event.seconds_left < 1)
        return "Ended";
    // Minutes do not roll over into hours: 125 seconds read "02:05" and 3725 read "62:05".
    return two_digits(event.seconds_left / 60) + ":" + two_digits(event.seconds_left % 60);
}

void UIEvent::update() {
    UIElement::update();

    // True on every REFRESH_STEPS-th update.
    if (++refresh_counter_ > REFRESH_STEPS - 1) {
        refresh_counter_ = 0;
        request_events();
    }

    millis_accumulator_ += STEP_MS;
    if (millis_accumulator_ > SECOND_MS - 1) {
        // Subtracting, not zeroing, carries any remainder over to the next second.
        millis_accumulator_ -= SECOND_MS;
        // Counts down to 0 and stops there. Negative times stay untouched, since draw_row gives
        // them the upcoming badge.
        for (EventEntry& event : events_)
            if (event.seconds_left > 0)
                --event.seconds_left;
    }

    // The texts belong to visible rows, not to events, so they are written anew here to follow
    // scrolling and new lists.
    for (size_t r = 0; r < VISIBLE_ROWS; ++r) {
        const size_t index = static_cast<size_t>(first_row_) + r;
        if (index >= events_.size())
            break;
        const EventEntry& event = events_[index];
        title_texts_[r].change_text(title_of(event));
        desc_texts_[r].change_text(description_of(event));
        status_texts_[r].change_text(status_of(event));
    }

    if (events_.empty())
        empty_text_.change_text(NO_EVENTS);
}

// Replaces the whole list and keeps the scroll position and selection as far as the new size
// allows.
void UIEvent::set_events(std::vector<EventEntry> events) {
    for (EventEntry& event : events) {
        // Remembers the longest time seen under each event name across lists, as the full length
        // of the gauge. An event that arrives with 600 seconds and later with 400 keeps 600, so
        // its gauge stands at two thirds. A new name starts at 0.
        int32_t& best = longest_time_[event.name];
        if (event.seconds_left > best)
            best = event.seconds_left;
        event.longest = best;
    }
    events_ = std::move(events);

    const auto size = static_cast<int64_t>(events_.size());
    // Pulls the view back when the list has become too short to fill the rows from the present
    // position.
    if (first_row_ > 0 && size < first_row_ + VISIBLE_ROWS)
        first_row_ = size < 5 ? int16_t{0} : clamp16(size - VISIBLE_ROWS);
    // Also covers an empty list, where the selection becomes 0.
    if (selected_index_ >= size)
        selected_index_ = 0;
    // Gives the new times a full second before the first countdown.
    millis_accumulator_ = 0;
}

// Returns the least positive time, or 0 if no event is running: times of 0, 300, 90 and -1 give
// 90.
int32_t UIEvent::soonest_time() const {
    int32_t soonest = 0;
    for (const EventEntry& event : events_)
        if (event.seconds_left > 0 && (soonest == 0 || event.seconds_left < soonest))
            soonest = event.seconds_left;
    return soonest;
}

// Values without a digit texture give the separator; draw_time uses -1 for it on purpose.
const Texture& UIEvent::digit_texture(int32_t digit) const {
    return digit >= 0 && digit < static_cast<int32_t>(digits_.size()) ? digits_[static_cast<size_t>(digit)]
                                                                       : digit_separator_;
}

// Draws minutes and seconds, with hours in front only when there are any: 83 seconds give 01 and
// 23, 3725 give 1, 02 and 05. Hours are cut to their last two digits.
void UIEvent::draw_time(Point<int16_t> centre, int32_t seconds) const {
    seconds = std::max(seconds, 0);
    const int32_t hours = seconds / 3600;
    const int32_t minutes = seconds % 3600 / 60;
    const int32_t rest = seconds % 60;

    constexpr int32_t SEPARATOR = -1;
    // Eight is the longest case: two hour digits, a separator, and five glyphs for minutes and
    // seconds.
    std::array<int32_t, 8> glyphs{};
    size_t count = 0;
    if (hours > 0) {
        const int32_t shown = hours % 100;
        if (hours >= 10)
            glyphs[count++] = shown / 10;
        glyphs[count++] = shown % 10;
        glyphs[count++] = SEPARATOR;
    }
    for (int32_t value : {minutes / 10, minutes % 10, SEPARATOR, rest / 10, rest % 10})
        glyphs[count++] = value;

    // The widths are summed first, because glyphs may differ in width and the whole has to be
    // centred.
    int32_t total = 0;
    for (size_t i = 0; i < count; ++i)
        total += digit_texture(glyphs[i]).width();
    int32_t x = centre.x() - total / 2;
    for (size_t i = 0; i < count; ++i) {
        const Texture& glyph = digit_texture(glyphs[i]);
        // Adding the origin cancels the texture's own offset, so each glyph is placed by its
        // top-left corner and centred vertically by its own height.
        glyph.draw(DrawParams(Point<int16_t>(clamp16(int64_t{x} + glyph.get_origin().x()),
                                             clamp16(int64_t{centre.y()} + glyph.get_origin().y() -
                                                     glyph.height() / 2))));
        x += glyph.width();
    }
}

// Turns window coordinates into screen coordinates, adding in 64 bits and limiting the result so
// that it cannot wrap.
Point<int16_t> UIEvent::at(int32_t x, int32_t y) const {
    return {clamp16(int64_t{position.x()} + x), clamp16(int64_t{position.y()} + y)};
}

// Draws one visible row, where row gives the place and index the event in the whole list. The
// lower part shows exactly one of three things: the rewards, the status text of an event with no
// time left, or the gauge.
void UIEvent::draw_row(int16_t row, const EventEntry& event, size_t index) const {
    const int32_t y = ROW_PITCH * row;
    // A negative selection counts as 0, as the cast would otherwise turn it into a huge index.
    const bool selected = index == static_cast<size_t>(std::max<int16_t>(selected_index_, 0));
    (selected ? row_selected_ : row_normal_).draw(DrawParams(at(0, y)));
    // An icon number outside the loaded set draws no icon.
    if (event.icon >= 0 && event.icon < static_cast<int8_t>(kind_icons_.size()))
        kind_icons_[static_cast<size_t>(event.icon)].draw(DrawParams(at(ICON_X, y + ROW_BAND_TOP)));
    title_texts_[static_cast<size_t>(row)].draw(DrawParams(at(TITLE_X, y + TITLE_Y)));
    // The sign of the time picks the badge: positive is running, zero has ended, negative is still
    // to come.
    const Texture& badge = event.seconds_left > 0   ? badge_running_
                           : event.seconds_left == 0 ? badge_ended_
                                                     : badge_upcoming_;
    badge.draw(DrawParams(at(ICON_X, y + ROW_BAND_TOP)));
    desc_texts_[static_cast<size_t>(row)].draw(DrawParams(at(DESC_X, y + DESC_Y)));

    if (const size_t rewards = rewards_shown(event); rewards > 0) {
        for (size_t j = 0; j < rewards; ++j) {
            // Slots start at x 19, 57, 95 and so on; send_cursor uses the same formula.
            const int32_t x = REWARD_X + REWARD_PITCH * static_cast<int32_t>(j);
            reward_slot_.draw(DrawParams(at(x, y + REWARD_Y)));
            // Item icons hang from their origin (the bottom-left corner): the
            // icon's top-left corner goes inside the slot's frame.
            const Texture& icon = ItemData::get(event.rewards[j].item_id).get_icon(true);
            icon.draw(DrawParams(at(x + REWARD_ICON_INSET + icon.get_origin().x(),
                                    y + REWARD_Y + REWARD_ICON_INSET + icon.get_origin().y())));
        }
        return;
    }
    if (event.seconds_left < 1) {
        status_texts_[static_cast<size_t>(row)].draw(DrawParams(at(DESC_X, y + STATUS_Y)));
        return;
    }
    gauge_back_.draw(DrawParams(at(ICON_X, y + ROW_BAND_TOP)));
    // Guards the division below.
    if (event.longest > 0) {
        const float share = static_cast<float>(event.seconds_left) / static_cast<float>(event.longest);
        // The fill is drawn as copies one pixel apart. With 300 of 600 seconds left, the copies
        // cover half the gauge width.
        const auto copies = std::clamp<int32_t>(static_cast<int32_t>(share * gauge_width_), 0, gauge_width_);
        for (int32_t k = 0; k < copies; ++k)
            gauge_fill_.draw(
                DrawParams(at(ICON_X + gauge_offset_.x() + k, y + ROW_BAND_TOP + gauge_offset_.y())));
    }
    // Drawn last, so that the cover lies over the fill.
    gauge_cover_.draw(DrawParams(at(ICON_X, y + ROW_BAND_TOP)));
}

void UIEvent::draw(float alpha) const {
    UIElement::draw(alpha);
    // The clock is drawn for an empty list too and then reads zero.
    draw_time(at(CLOCK_CENTRE.x(), CLOCK_CENTRE.y()), soonest_time());
    if (events_.empty()) {
        empty_text_.draw(DrawParams(at(dimension.x() / 2, dimension.y() / 2)));
        return;
    }
    for (int16_t r = 0; r < VISIBLE_ROWS; ++r) {
        const size_t index = static_cast<size_t>(first_row_) + static_cast<size_t>(r);
        if (index >= events_.size())
            break;
        draw_row(r, events_[index], index);
    }
}

// Takes y relative to the window and returns -1 outside the rows. The band is 78 high at a pitch
// of 82, so row 0 covers 126 to 203, row 1 starts at 208, and the gap between them belongs to no
// row.
int16_t UIEvent::row_at(int16_t y) {
    for (int16_t r = 0; r < VISIBLE_ROWS; ++r)
        if (y >= ROW_BAND_TOP + ROW_PITCH * r && y < ROW_BAND_BOTTOM + ROW_PITCH * r)
            return r;
    return -1;
}

void UIEvent::clear_tooltip() const { UI::get().clear_tooltip(Tooltip::EVENT); }

Cursor::State UIEvent::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> rel = cursor - position;
    const int16_t row = row_at(rel.y());
    if (row < 0) {
        clear_tooltip();
        return UIDragElementBase::send_cursor(clicked, cursor);
    }

    const int32_t index = first_row_ + row;
    if (clicked)
        selected_index_ = clamp16(index);

    bool shown = false;
    if (index < static_cast<int32_t>(events_.size())) {
        const EventEntry& event = events_[static_cast<size_t>(index)];
        const int32_t top = REWARD_Y + ROW_PITCH * row;
        // Both edges are included, so slot 0 reacts from x 19 to 54 and slot 1 from 57 to 92; the
        // pixels between them show no tooltip.
        if (rel.y() >= top && rel.y() <= top + REWARD_HIT_SIZE) {
            const size_t rewards = rewards_shown(event);
            for (size_t j = 0; j < rewards && !shown; ++j) {
                const int32_t left = REWARD_X + REWARD_PITCH * static_cast<int32_t>(j);
                if (rel.x() >= left && rel.x() <= left + REWARD_HIT_SIZE) {
                    UI::get().show_item(Tooltip::EVENT, event.rewards[j].item_id);
                    shown = true;
                }
            }
        }
    }
    // Removes the tooltip once the cursor is over a row but off its rewards.
    if (!shown)
        clear_tooltip();
    return UIDragElementBase::send_cursor(clicked, cursor);
}

void UIEvent::send_scroll(double yoffset) {
    if (events_.empty())
        return;
    // Moves one row per call however large the offset is; a positive one goes up.
    const int32_t target = yoffset > 0 ? first_row_ - 1 : first_row_ + 1;
    const auto size = static_cast<int32_t>(std::min<size_t>(events_.size(), INT16_MAX));
    const int32_t last = size < 5 ? 0 : size - VISIBLE_ROWS;
    // A step past either end is ignored. What remains lies between 0 and last, so the cast below
    // fits.
    if (target < 0 || target > last)
        return;
    first_row_ = static_cast<int16_t>(target);
}

Button::State UIEvent::button_pressed(uint16_t id) {
    if (id == BT_CLOSE)
        deactivate();
    return Button::NORMAL;
}

void UIEvent::send_key(int32_t, bool pressed, bool escape) {
    if (escape && pressed)
        deactivate();
}

void UIEvent::remove_cursor() {
    UIDragElementBase::remove_cursor();
    // The cursor is gone and send_cursor will not run to remove the tooltip, so it is done here.
    clear_tooltip();
}

}  // namespace pq
