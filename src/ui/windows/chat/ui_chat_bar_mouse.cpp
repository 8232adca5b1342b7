/*
 * Routes the mouse through the chat bar and turns log coordinates into text positions. send_cursor
 * offers each event in a fixed order to the emoticon picker, the buttons, the slider, the input
 * line, the resize handle and last the log; the first taker ends the walk. Resizing, selecting and
 * refocusing span several calls, so member flags carry them from press to release. line_at and
 * char_at map the cursor to a line number and a byte offset, which get_selected_text later reads
 * back from the log.
 */
#include "ui/windows/chat/ui_chat_bar.h"

#include "ui/framework/ui.h"
#include "ui/widgets/button_protocol.h"
#include "ui/widgets/button_sound.h"

#include <algorithm>
#include <string>

namespace pq {

namespace {

constexpr int16_t CHAT_LOG_RIGHT = 500;
constexpr int16_t CHAT_RESIZE_HANDLE_HEIGHT = 6;

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits alone tell them apart.
bool chat_utf8_continuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

}  // namespace

bool UIChatBar::is_in_range(Point<int16_t> cursor) const {
    const int32_t x = cursor.x();
    const int32_t y = cursor.y();
    const int32_t px = position.x();
    const int32_t py = position.y();
    // The picker has its own rectangle, tested before the bar's box so that the limits below
    // cannot refuse it.
    if (emoticons_shown_ && x >= px - 114 && x <= px + 70 && y >= py - 220 && y <= py - 64)
        return true;
    if (x < 0 || x > CHAT_LOG_RIGHT || y < py - rows_ * ROW_HEIGHT - 81 || y > py)
        return false;
    // The status bar is drawn over this box; its buttons take their own
    // clicks (the classic bar's row reaches under the log on a narrow screen).
    const UIElement* bar = UI::get().get_state().get(STATUSBAR);
    return !(bar && bar->is_active() && bar->has_button_at(cursor));
}

Cursor::State UIChatBar::send_cursor_to_picker(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> e = emoticon_origin();
    const int32_t c = int32_t{cursor.x()} - (e.x() + 8);
    const int32_t r = int32_t{cursor.y()} - (e.y() + 8);
    hovered_emoticon_ = -1;
    // Negative offsets are refused before dividing: integer division rounds toward zero, so a
    // cursor just left of the grid or above it would otherwise land in cell 0.
    if (c >= 0 && r >= 0 && c / EMOTICON_CELL < EMOTICON_COLUMNS) {
        const int32_t i = c / EMOTICON_CELL + (r / EMOTICON_CELL) * EMOTICON_COLUMNS;
        // The column test alone does not bound the rows, so cells past the last emoticon are
        // refused here.
        if (i < EMOTICON_COUNT)
            hovered_emoticon_ = i;
    }
    if (hovered_emoticon_ < 0)
        return Cursor::IDLE;
    if (!clicked)
        return Cursor::CANCLICK;
    play_widget_sound(WidgetSound::BT_MOUSE_CLICK);
    start_typing();
    const char* name = expression_name(hovered_emoticon_);
    if (name)
        UI::get().host().player_expression(name);
    // The emoticon goes into the line as a text code: number 5 becomes "#e5#".
    input_.insert_text("#e" + std::to_string(hovered_emoticon_) + "#");
    emoticons_shown_ = false;
    hovered_emoticon_ = -1;
    return Cursor::CANCLICK;
}

void UIChatBar::keep_typing_focus() {
    if (!refocus_pending_)
        return;
    // Cleared before the test, so one press leads to one attempt even if typing has ended
    // meanwhile.
    refocus_pending_ = false;
    if (open_ && typing_ && input_.get_state() != Textfield::FOCUSED)
        input_.set_state(Textfield::FOCUSED);
}

Cursor::State UIChatBar::send_cursor(bool clicked, Point<int16_t> cursor) {
    // Done ahead of the early returns below, so a release over the picker or a button still gives
    // the line its keys back.
    if (!clicked)
        keep_typing_focus();
    if (emoticons_shown_) {
        if (Cursor::State state = send_cursor_to_picker(clicked, cursor); state != Cursor::IDLE)
            return state;
    }

    // The buttons answer IDLE to a click they took and CANCLICK to a hover;
    // a click beside every button goes on to the rest of the bar.
    const Cursor::State on_buttons = send_cursor_to_buttons(buttons, position, clicked, cursor,
                                                            [this](uint16_t id) { return button_pressed(id); });
    if (clicked ? on_buttons == Cursor::IDLE : on_buttons == Cursor::CANCLICK)
        return on_buttons;

    const Point<int16_t> slider_origin(position.x(),
                                       static_cast<int16_t>(position.y() - rows_ * ROW_HEIGHT - 60));
    if (open_ && slider_.is_enabled()) {
        if (Cursor::State state = slider_.send_cursor(cursor - slider_origin, clicked); state != Cursor::IDLE)
            return state;
    }

    if (open_) {
        const Cursor::State state = input_.send_cursor(cursor, clicked);
        if (state == Cursor::CANCLICK || state == Cursor::CLICKING)
            return state;
        if (clicked && typing_) {
            if (input_.get_state() != Textfield::FOCUSED)
                input_.set_state(Textfield::FOCUSED);
            // The UI takes the keys from a field after every press outside
            // its bounds, this one included: typing goes on, so the line
            // takes them back at the release or the next step.
            refocus_pending_ = true;
        }
    } else if (clicked) {
        const int32_t x = cursor.x() - position.x();
        const int32_t y = cursor.y() - position.y();
        // While the bar is closed, a press in this strip, 40 to 435 pixels left of the position
        // and 35 to 58 above it, opens it and starts typing.
        if (x >= -435 && x <= -40 && y >= -58 && y <= -35) {
            set_input_active(true);
            return Cursor::IDLE;
        }
    }

    const int16_t top = log_top();
    const bool on_handle = cursor.x() >= 0 && cursor.x() <= LOG_WIDTH && cursor.y() >= top &&
                           cursor.y() <= top + CHAT_RESIZE_HANDLE_HEIGHT;
    // Tested before on_handle, so the drag goes on when the cursor leaves the thin handle; only
    // the release ends it.
    if (resizing_) {
        if (clicked) {
            resize_log(static_cast<int16_t>(cursor.y() - top));
            return Cursor::CLICKING;
        }
        resizing_ = false;
        selecting_ = false;
    } else if (on_handle) {
        if (clicked) {
            resizing_ = true;
            return Cursor::CLICKING;
        }
        return Cursor::CANCLICK;
    } else if (!clicked) {
        // The release ends the dragging but leaves has_selection_ set, so the marked text can
        // still be fetched.
        selecting_ = false;
    }

    if (!open_ || !clicked)
        return Cursor::IDLE;
    return send_cursor_to_log(clicked, cursor);
}

// A drag d pixels below the handle removes d / 16 rows rounded down; above
// it adds -d / 16 rows rounded up; always within MIN_ROWS..MAX_ROWS.
void UIChatBar::resize_log(int16_t delta_y) {
    int32_t d = delta_y;
    while (d > 0 && rows_ > MIN_ROWS) {
        --rows_;
        d -= ROW_HEIGHT;
    }
    // Hands back what the first loop overshot: a drag of 20 takes 2 rows, leaving d at -12, and
    // this adds 1 again, a net loss of 1. A drag of -20 skips the first loop and adds 2.
    while (d < 0 && rows_ < MAX_ROWS) {
        ++rows_;
        d += ROW_HEIGHT;
    }
    // The background and the slider are sized from rows_, so they are renewed after both loops.
    log_background_ = ColorBox(LOG_WIDTH, static_cast<int16_t>(rows_ * ROW_HEIGHT + 1), Text::BLACK, 0.6f);
    update_slider();
    slider_.set_vertical(Range(0, static_cast<int16_t>(rows_ * ROW_HEIGHT - 14)));
}

Cursor::State UIChatBar::send_cursor_to_log(bool, Point<int16_t> cursor) {
    const int16_t top = log_top();
    const int16_t bottom = static_cast<int16_t>(position.y() - 65);
    if (selecting_) {
        // A selection under way follows the cursor outside the log by clamping it to the edge.
        // Where no line lies at that height, the previous end stays.
        const auto x = std::clamp<int16_t>(cursor.x(), 0, CHAT_LOG_RIGHT);
        const auto y = std::clamp<int16_t>(cursor.y(), top, static_cast<int16_t>(bottom - 1));
        const int32_t n = line_at(y);
        if (n != NO_LINE) {
            selection_.end_line = n;
            selection_.end_byte = char_at(n, x);
        }
        return Cursor::CLICKING;
    }
    if (cursor.x() < 0 || cursor.x() > CHAT_LOG_RIGHT || cursor.y() < top || cursor.y() > bottom)
        return Cursor::IDLE;
    const int32_t n = line_at(cursor.y());
    if (n == NO_LINE)
        return Cursor::IDLE;
    const int32_t byte = char_at(n, cursor.x());
    // Start and end coincide, so a plain click replaces the old selection with an empty one.
    selection_ = {n, byte, n, byte};
    has_selection_ = true;
    selecting_ = true;
    return Cursor::CLICKING;
}

int32_t UIChatBar::line_at(int16_t y) const {
    if (!open_)
        return NO_LINE;
    const int16_t top = log_top();
    int32_t found = NO_LINE;
    for_each_visible_line([&](const VisibleLine& visible) {
        // A line covers as many rows as it wraps to. The range is half open, so a cursor on the
        // border of two lines belongs to the lower one; a line starting above the log's top is
        // passed over.
        if (visible.y >= top && visible.y <= y && y < visible.y + visible.rows * ROW_HEIGHT) {
            found = visible.number;
            return false;
        }
        return true;
    });
    return found;
}

// The nearest boundary by the middle of each character; offsets inside a
// multi-byte character are passed over, so a selection never splits one.
int16_t UIChatBar::char_at(int32_t number, int16_t x) const {
    const Line* line = log_.find(number);
    if (!line || x < 5)
        return 0;
    const std::string& text = line->text;
    const int32_t relative = x - 4;
    // Offsets are returned as int16_t, so text past INT16_MAX bytes cannot be reached.
    const size_t length = std::min<size_t>(text.size(), INT16_MAX);
    size_t i = 0;
    while (i < length) {
        size_t next = i + 1;
        while (next < length && chat_utf8_continuation(text[next]))
            ++next;
        // For a character spanning 10 to 16 the middle is 13: relative 12 gives the boundary
        // before it, 13 goes on to the one after.
        const int32_t middle = (int32_t{line->layout.advance(i)} + line->layout.advance(next)) / 2;
        if (relative - middle < 0)
            return static_cast<int16_t>(i);
        i = next;
    }
    return static_cast<int16_t>(length);
}

std::string UIChatBar::get_selected_text() const {
    if (!has_selection_)
        return {};
    const Selection s = ordered_selection();
    std::string out;
    // The counter has 64 bits so that stepping past an end_line of INT32_MAX cannot overflow.
    for (int64_t n = s.start_line; n <= s.end_line; ++n) {
        const Line* line = log_.find(static_cast<int32_t>(n));
        // A line number the log no longer finds is skipped, and the rest is still returned.
        if (!line)
            continue;
        const auto length = static_cast<int32_t>(line->text.size());
        const int32_t to_raw = n == s.end_line ? std::min(s.end_byte, length) : length;
        const int32_t from = n == s.start_line ? std::clamp(s.start_byte, 0, length) : 0;
        // Keeps the length from going negative, which as size_t would become huge. On a single
        // line "hello" with start 1 and end 3 the result is "el".
        const int32_t to = std::max(to_raw, from);
        if (!out.empty())
            out += '\n';
        out.append(line->text, static_cast<size_t>(from), static_cast<size_t>(to - from));
    }
    return out;
}

}  // namespace pq
