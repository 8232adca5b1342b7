/*
 * Draws the quest log window and turns cursor, wheel, key and button input into tab changes, row
 * selection and quest drags. Drawing and hit testing both go through shown_rows, which lays out
 * the visible rows from first_row and the open tab, so a row is pressed where it was painted.
 * send_cursor starts a drag and update ends it once the mouse button is up; in between, the state
 * lives in dragging, drag_quest_id and QuestDragState. A change of filter, search text or NPC
 * state calls load_lists, which rebuilds the lists and returns to the first row. The AVAILABLE tab
 * joins two lists, while the others read one list through a table of indices.
 */
#include "ui/windows/quest/ui_quest_log.h"

#include "character/social/quest_log.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/quest/quest_drag_state.h"
#include "ui/windows/quest/ui_quest_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pq {

namespace {

using P = Point<int16_t>;

// Sums of int16_t values are int, which braces refuse to narrow, so the casts here let callers
// pass plain arithmetic. There is no range check.
P at(int32_t x, int32_t y) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// A press that moves this far (squared) before the release drags the quest.
constexpr int32_t DRAG_START_DISTANCE_SQUARED = 64;
constexpr int16_t LEGEND_ROW_GAP = 26;

// A text's position is the icon number it explains, since draw_legend pairs text i with icons[i].
// Raising ICON_COUNT without adding a text would leave a null pointer here for legend_texts to
// read.
const char* const LEGEND_TEXTS[UIQuestLog::ICON_COUNT] = {
    "Quest available",    "Accept quest",     "Quest in progress", "Quest tracked",       "Ready to complete",
    "Quill quest",        "Party quest",      "Guild quest",       "Time-limited quest",  "Repeatable quest",
    "Event quest",        "Unknown quest start", "Unknown quest end"};

const std::vector<Text>& legend_texts() {
    // Built on the first call and kept, so drawing the legend does not lay out the texts again
    // each frame.
    static const std::vector<Text> texts = [] {
        std::vector<Text> out;
        for (const char* text : LEGEND_TEXTS)
            out.emplace_back(Text::REGULAR_11, Text::LEFT, Text::BLACK, text);
        return out;
    }();
    return texts;
}

const Text& empty_unavailable_text() {
    static const Text text(Text::REGULAR_12, Text::CENTER, Text::MEDIUM_GREY,
                           "No unavailable quests.\nNPCs will appear here if the\nserver fails to respond.", 200);
    return text;
}

}  // namespace

// ---- rows ----

const std::vector<UIQuestLog::QuestEntry>* UIQuestLog::open_list() const {
    // AVAILABLE has no single list, so it yields null and callers must test for that. Its rows are
    // found through locate_available_row instead.
    switch (tab) {
        case IN_PROGRESS:
            return &in_progress;
        case COMPLETED:
            return &completed;
        case NOT_AVAILABLE:
            return &not_available;
        default:
            return nullptr;
    }
}

// The tables run parallel to open_list: an entry of 0 or more is a position in that list, and a
// negative one is a separator between areas.
const std::vector<int16_t>* UIQuestLog::open_rows() const {
    switch (tab) {
        case IN_PROGRESS:
            return &in_progress_rows;
        case COMPLETED:
            return &completed_rows;
        case NOT_AVAILABLE:
            return &not_available_rows;
        default:
            return nullptr;
    }
}

// Recommended quests count only while their section is open. With 3 recommended and 5 available
// this gives 8 when open and 5 when folded.
int16_t UIQuestLog::available_row_count() const {
    size_t rows = available.size();
    if (!recommended.empty() && recommended_open)
        rows += recommended.size();
    return static_cast<int16_t>(std::min<size_t>(rows, INT16_MAX));
}

// Recommended rows come first, then the available ones. With 3 recommended shown, row 2 gives
// section 1 and index 2, while row 4 gives section 3 and index 1. The index is not checked against
// the available list here; entry_of does that. It stays -1 when there is nothing to point at.
int32_t UIQuestLog::locate_available_row(int16_t row, int16_t& index) const {
    index = -1;
    const bool shown = !recommended.empty() && recommended_open;
    if (shown && row >= 0 && static_cast<size_t>(row) < recommended.size()) {
        index = row;
        return 1;
    }
    if (!available.empty())
        index = static_cast<int16_t>(row - (shown ? static_cast<int32_t>(recommended.size()) : 0));
    return 3;
}

int16_t UIQuestLog::row_height(const QuestEntry& entry) {
    return static_cast<int16_t>(std::max<int32_t>(MIN_ROW_HEIGHT, entry.name.height() + 2));
}

// Sections 1 and 3 name the two lists of the AVAILABLE tab; any other section means the list of
// the open tab. Separators and indices outside the list give null, so callers must test the
// result. The pointer goes into a member vector and does not survive load_lists.
const UIQuestLog::QuestEntry* UIQuestLog::entry_of(const ShownRow& row) const {
    const std::vector<QuestEntry>* list = row.section == 1   ? &recommended
                                          : row.section == 3 ? &available
                                                             : open_list();
    if (!list || row.separator || row.index < 0 || static_cast<size_t>(row.index) >= list->size())
        return nullptr;
    return &(*list)[static_cast<size_t>(row.index)];
}

// Computes the layout afresh on each call, so nothing has to be kept in step after a scroll or
// reload. Tops are relative to the window, and each row starts where the one before it ends,
// because wrapped names make rows differ in height.
std::vector<UIQuestLog::ShownRow> UIQuestLog::shown_rows() const {
    std::vector<ShownRow> rows;
    int32_t y = LIST_TOP;
    if (tab == AVAILABLE) {
        const int16_t count = available_row_count();
        // This tab is limited by a number of rows, not by LIST_BOTTOM as the other tabs are.
        for (int32_t n = 0; n < MAX_AVAILABLE_ROWS; ++n) {
            const int32_t number = first_row + n;
            if (number >= count)
                break;
            ShownRow row;
            row.row = static_cast<int16_t>(number);
            row.section = locate_available_row(row.row, row.index);
            row.top = static_cast<int16_t>(y);
            const QuestEntry* entry = entry_of(row);
            row.height = entry ? row_height(*entry) : MIN_ROW_HEIGHT;
            rows.push_back(row);
            y += row.height;
        }
        return rows;
    }
    const std::vector<int16_t>* table = open_rows();
    if (!table)
        return rows;
    // A row is included when its top lies above LIST_BOTTOM, so the last one may reach below that
    // edge.
    for (size_t position = first_row; position < table->size() && y < LIST_BOTTOM; ++position) {
        ShownRow row;
        row.row = static_cast<int16_t>(position);
        row.index = (*table)[position];
        row.separator = row.index < 0;
        row.top = static_cast<int16_t>(y);
        const QuestEntry* entry = entry_of(row);
        row.height = row.separator ? SEPARATOR_HEIGHT : entry ? row_height(*entry) : MIN_ROW_HEIGHT;
        rows.push_back(row);
        y += row.height;
    }
    return rows;
}

// Both edges are inclusive, so two neighbouring rows share a line of pixels. Callers walk the rows
// from the top and stop at the first match, which gives that line to the upper row.
bool UIQuestLog::row_hit(const ShownRow& row, Point<int16_t> cursor) const {
    const P origin = get_position();
    const int32_t x = cursor.x() - origin.x();
    const int32_t y = cursor.y() - origin.y();
    return x >= ROW_LEFT && x <= ROW_RIGHT && y >= row.top && y <= row.top + row.height;
}

// ---- drawing ----

void UIQuestLog::draw_quest_icon(uint8_t icon, Point<int16_t> position, float alpha) const {
    // Icon 3 and numbers out of range leave art null and go straight to the last line, which draws
    // icon 3. An icon whose picture is missing ends there too, so a quest still gets a mark.
    const IconArt* art = icon < ICON_COUNT && icon != 3 ? &icons[icon] : nullptr;
    if (art && !art->animated && art->texture.is_valid()) {
        art->texture.draw(position);
        return;
    }
    if (art && art->animated && art->animation.get_dimensions().x() >= 1) {
        art->animation.draw(position, alpha);
        return;
    }
    icons[3].animation.draw(position, alpha);
}

// hovered_row holds a row number on each tab, but selected_row holds a row number on AVAILABLE and
// a list index elsewhere. With the table 0, -1, 1 the second quest is row 2 but index 1, so mixing
// the two would highlight the wrong row.
void UIQuestLog::draw_rows(Point<int16_t> origin, float alpha) const {
    for (const ShownRow& row : shown_rows()) {
        const QuestEntry* entry = entry_of(row);
        if (!entry)
            continue;
        const P place = origin + at(8, row.top);
        // Takes the box by value because the height is changed to fit this row, while the shared
        // member box must stay as it is.
        const auto box = [&](ColorBox shape) {
            shape.set_height(row.height);
            shape.draw(place);
        };
        if (tab == AVAILABLE) {
            const bool recommended_row = row.section == 1;
            if (row.row == hovered_row)
                box(recommended_row ? recommended_hover_box : hover_box);
            if (row.row == selected_row)
                box(recommended_row ? recommended_select_box : select_box);
        } else {
            if (row.row == hovered_row)
                box(hover_box);
            if (row.index == selected_row)
                box(select_box);
        }
        // Icons of running quests are worked out again each frame, since tracking a quest or
        // gaining an item changes them without a reload. Other tabs use the icon stored by
        // make_entry.
        const uint8_t icon = tab == IN_PROGRESS ? quest_icon(entry->id, STARTED) : entry->icon;
        draw_quest_icon(icon, origin + at(14, row.top + 4), alpha);
        entry->name.draw(origin + at(32, row.top - 2));
    }
}

void UIQuestLog::draw_legend(Point<int16_t> origin, float alpha) const {
    // The legend hangs to the right of the window, 5 pixels past its edge. Its rows are 26 pixels
    // apart, so row 12 lands at 12 + 26 * 12 = 324, within the 360 pixels of the inner background.
    const P corner = origin + at(dimension.x() + 5, 30);
    if (icon_info_backgrnd.is_valid())
        icon_info_backgrnd.draw(DrawParams(corner, P(icon_info_backgrnd.width(), 370)));
    if (icon_info_backgrnd2.is_valid())
        icon_info_backgrnd2.draw(DrawParams(corner, P(icon_info_backgrnd2.width(), 360)));
    const std::vector<Text>& texts = legend_texts();
    for (int16_t i = 0; i < ICON_COUNT; ++i) {
        const int32_t y = 12 + LEGEND_ROW_GAP * i;
        const IconArt& art = icons[static_cast<size_t>(i)];
        if (art.animated)
            art.animation.draw(corner + at(20, y), alpha);
        else if (art.texture.is_valid())
            art.texture.draw(corner + at(20, y));
        texts[static_cast<size_t>(i)].draw(corner + at(52, y + 4));
    }
}

// Later calls paint over earlier ones: backgrounds first, then controls, rows, legend and details,
// with the name of a dragged quest on top of everything.
void UIQuestLog::draw(float alpha) const {
    const P origin = get_position();
    draw_sprites(alpha);
    if (backgrnd.is_valid())
        backgrnd.draw(origin);
    if (backgrnd2.is_valid())
        backgrnd2.draw(origin);

    // The box and caption of this tab are painted by hand over the button's bounds. The label is
    // copied because its colour depends on the open tab and draw may not change members.
    if (const Button* fourth = get_button(BT_TAB_NOT_AVAILABLE)) {
        const Rectangle<int16_t> bounds = fourth->bounds(origin);
        if (bounds.width() > 0) {
            (tab == NOT_AVAILABLE ? tab_box_selected : tab_box).draw(bounds.get_left_top());
            Text label = not_available_label;
            label.change_color(tab == NOT_AVAILABLE ? Text::WHITE : Text::MEDIUM_GREY);
            label.draw(at(bounds.left() + bounds.width() / 2, bounds.top() + 3));
        }
    }

    // On AVAILABLE the window counts as empty only when both lists are, even if the recommended
    // section is folded.
    const bool empty = tab == AVAILABLE ? recommended.empty() && available.empty()
                                        : !open_list() || open_list()->empty();
    if (empty) {
        if (tab == NOT_AVAILABLE)
            empty_unavailable_text().draw(origin + at(dimension.x() / 2, 135));
        else if (tab >= 0 && static_cast<size_t>(tab) < notice_sprites.size())
            notice_sprites[static_cast<size_t>(tab)].draw(origin, alpha);
    }

    if (tab != COMPLETED) {
        search_area.draw(origin);
        search_field.draw(origin);
        if (search_field.get_state() == Textfield::NORMAL && search_field.empty())
            search_placeholder.draw(origin + at(39, 51));
    } else if (complete_count.is_valid()) {
        complete_count.draw(origin);
    }

    for (const auto& [id, button] : buttons) {
        // The test relies on the numeric order of the button ids: those from BT_GIVE_UP to
        // BT_FINISH_DELIVERY, apart from 13, are left out of this loop. Reordering the ids changes
        // what is drawn here.
        if ((id >= BT_GIVE_UP && id <= BT_FINISH_DELIVERY && id != 13) || button->get_state() == Button::DISABLED)
            continue;
        button->draw(origin);
    }

    draw_rows(origin, alpha);
    if (show_icon_info)
        draw_legend(origin, alpha);

    if (const std::optional<int32_t> seconds = UI::get().host().map_countdown()) {
        // A negative countdown shows as 00:00, and 125 seconds show as 02:05. Minutes are not
        // split into hours, so 3600 seconds show as 60:00.
        const int32_t left = std::max(*seconds, 0);
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
        Text countdown = timer_text;
        countdown.change_text(text);
        alarm_clock.draw(origin + at(dimension.x() - 80, 38), alpha);
        countdown.draw(origin + at(dimension.x() - 58, 42));
    }

    draw_details(alpha);

    const QuestDragState& drag = QuestDragState::get();
    if (dragging && drag.active)
        Text(Text::BOLD_12, Text::LEFT, Text::BLACK, drag.name, 0, false).draw(drag.cursor + P(12, -8));
}

// ---- steps and input ----

void UIQuestLog::update() {
    // The lists depend on which NPCs respond, so they are rebuilt when the host's revision moves.
    // This also scrolls to the top and closes the details, so it must not run on each step.
    const uint64_t revision = UI::get().host().npc_unresponsive_revision();
    if (revision != seen_npc_revision) {
        seen_npc_revision = revision;
        load_lists();
    }
    UIElement::update();
    search_field.update(get_position());
    for (IconArt& art : icons)
        if (art.animated)
            art.animation.update();
    alarm_clock.update();
    time_bar.update();

    // The panel slides out quickly and back in at half the speed.
    const float target = details_open ? 1.0f : 0.0f;
    // min and max stop the slide exactly at its target; without them it would overshoot and swing
    // back and forth. Sliding out takes about 9 steps and sliding in about 17.
    if (details_slide < target)
        details_slide = std::min(details_slide + 0.12f, target);
    else if (details_slide > target)
        details_slide = std::max(details_slide - 0.06f, target);

    // The release is noticed here by polling, so a drag ends even if no cursor event follows it.
    // The quest is tracked when the last known cursor position lies over the helper, and the drag
    // state is cleared whether or not it was.
    if (dragging && !UI::get().is_mouse_pressed()) {
        if (UIQuestHelper* helper = UI::get().get_element<UIQuestHelper>();
            helper && helper->is_in_range(last_cursor))
            helper->track(drag_quest_id);
        QuestDragState::get().reset();
        dragging = false;
        drag_quest_id = -1;
    } else if (drag_quest_id >= 0 && !dragging && !UI::get().is_mouse_pressed()) {
        drag_quest_id = -1;
    }
}

// Hiding goes through close so that the search field lets go of the keys. When opening, the lists
// are loaded before change_tab enters the tab, so that it works on current data.
void UIQuestLog::toggle_active() {
    if (is_active()) {
        close();
        return;
    }
    UIElement::toggle_active();
    load_lists();
    change_tab(tab);
}

void UIQuestLog::close() {
    // A hidden window's field must not keep taking the keys.
    if (search_field.get_state() == Textfield::FOCUSED)
        search_field.set_state(Textfield::NORMAL);
    deactivate();
}

// The details buttons are switched off while the base class handles the cursor, so it cannot react
// to them as ordinary window buttons. send_cursor offers the event to details_cursor beforehand.
Cursor::State UIQuestLog::window_cursor(bool clicked, Point<int16_t> cursor) {
    std::vector<uint16_t> parked;
    for (uint16_t id : {BT_CLOSE_DETAILS, BT_START, BT_FINISH, BT_GIVE_UP, BT_NPC, BT_FINISH_DELIVERY}) {
        auto it = buttons.find(id);
        if (it != buttons.end() && it->second->is_active()) {
            it->second->set_active(false);
            parked.push_back(id);
        }
    }
    const Cursor::State result = UIDragElement<PosQUEST>::send_cursor(clicked, cursor);
    // Just the buttons found active above are switched on again; one that was already off stays
    // off.
    for (uint16_t id : parked)
        set_button_active(id, true);
    return result;
}

// The order of the stages decides who gets the event: a running quest drag, a window move, the
// search field, the rows, the details panel and last the window's own buttons. A stage that takes
// the event returns at once.
Cursor::State UIQuestLog::send_cursor(bool clicked, Point<int16_t> cursor) {
    last_cursor = cursor;
    QuestDragState& drag = QuestDragState::get();
    if (drag_quest_id >= 0 && !dragging && clicked) {
        const int32_t dx = cursor.x() - press_position.x();
        const int32_t dy = cursor.y() - press_position.y();
        // The move must exceed 8 pixels: 8 across gives 64 and is still a press, while 6 across
        // and 6 down gives 72 and starts the drag.
        if (dx * dx + dy * dy > DRAG_START_DISTANCE_SQUARED) {
            dragging = true;
            drag.start(drag_quest_id, drag_quest_name);
        }
    }
    if (dragging) {
        drag.cursor = cursor;
        return Cursor::CLICKING;
    }
    if (drag_quest_id >= 0 && !clicked)
        drag_quest_id = -1;

    // A window being moved follows the cursor wherever it is, even where a
    // fast move puts it over the rows for one event.
    if (dragged)
        return window_cursor(clicked, cursor);

    const P origin = get_position();
    // The field is asked only above the list, so it gets no events from over the rows.
    if (cursor.y() < origin.y() + LIST_TOP) {
        const Cursor::State field = search_field.send_cursor(cursor, clicked);
        if (field != Cursor::IDLE)
            return field;
    }

    bool hit = false;
    for (const ShownRow& row : shown_rows()) {
        if (!row_hit(row, cursor))
            continue;
        hit = true;
        // Hovering just records the row and goes on to the panel and buttons below, whereas a
        // press on a row ends the event here.
        if (!clicked) {
            hovered_row = row.row;
            break;
        }
        if (tab == AVAILABLE) {
            // Row numbers run through both lists, but show_details takes a position within one.
            // With 3 recommended rows shown, a press on row 4 opens available quest 1.
            const int32_t shown_recommended =
                !recommended.empty() && recommended_open ? static_cast<int32_t>(recommended.size()) : 0;
            if (row.row < shown_recommended) {
                selected_row = row.row;
                show_details(row.row, true);
            } else if (!available.empty() && row.row - shown_recommended >= 0) {
                selected_row = row.row;
                show_details(static_cast<int16_t>(row.row - shown_recommended), false);
            }
            return Cursor::CLICKING;
        }
        const QuestEntry* entry = entry_of(row);
        show_details(row.index, false);
        // While the button stays down the press keeps its place, so a slow
        // move still adds up to a drag.
        if (tab == IN_PROGRESS && entry && drag_quest_id < 0) {
            drag_quest_id = entry->id;
            drag_quest_name = entry->name.get_text();
            press_position = cursor;
        }
        return Cursor::CLICKING;
    }
    if (!hit)
        hovered_row = -1;

    Cursor::State panel_result = Cursor::IDLE;
    if (details_cursor(clicked, cursor, panel_result))
        return panel_result;

    const Cursor::State result = window_cursor(clicked, cursor);

    // Runs after window_cursor, which may have changed button states, and puts the open tab back
    // to pressed. It relies on tab numbers being equal to the ids of their buttons, as
    // button_pressed does.
    for (uint16_t id : {BT_TAB_AVAILABLE, BT_TAB_IN_PROGRESS, BT_TAB_COMPLETED, BT_TAB_NOT_AVAILABLE}) {
        if (id == static_cast<uint16_t>(tab))
            set_button_state(id, Button::PRESSED);
        else if (const Button* button = get_button(id); button && button->get_state() == Button::PRESSED)
            set_button_state(id, Button::NORMAL);
    }
    for (auto [id, on] : {std::pair<uint16_t, bool>{BT_MY_LEVEL, filter_my_level}, {BT_MY_LOCATION, filter_my_location}}) {
        const Button* button = get_button(id);
        if (button && button->get_state() != Button::DISABLED)
            set_button_state(id, on ? Button::PRESSED : Button::NORMAL);
    }
    return result;
}

// Starts tracking the quest under the cursor, the same result as dropping it on the helper.
// Separators have no entry and are passed over.
void UIQuestLog::doubleclick(Point<int16_t> cursor) {
    if (tab != IN_PROGRESS)
        return;
    for (const ShownRow& row : shown_rows()) {
        if (const QuestEntry* entry = entry_of(row); row_hit(row, cursor) && entry) {
            if (UIQuestHelper* helper = UI::get().get_element<UIQuestHelper>())
                helper->track(entry->id);
            return;
        }
    }
}

// The open details panel counts as part of the window, so the cursor is still in range over it.
bool UIQuestLog::is_in_range(Point<int16_t> cursor) const {
    if (details_open && selected_row >= 0 && in_details(cursor))
        return true;
    return UIElement::is_in_range(cursor);
}

// The wheel moves the details text when the cursor was last over that panel, otherwise the list,
// by one row per event whatever the offset.
void UIQuestLog::send_scroll(double yoffset) {
    if (details_open && selected_row >= 0 && in_details(last_cursor)) {
        // The text may scroll 80 pixels past its end: a height of 500 in a panel of 400 allows
        // 180. Text that is short enough gives a negative number, which becomes 0 and stops
        // scrolling.
        const int64_t top = std::max<int64_t>(int64_t{details_height} - details_size().y() + 80, 0);
        // The wheel's offset is bounded before it becomes a whole number.
        const double step = std::isfinite(yoffset) ? std::clamp(yoffset * -20.0, -1e6, 1e6) : 0.0;
        const int64_t moved = int64_t{details_scroll} + static_cast<int64_t>(step);
        details_scroll = static_cast<int16_t>(std::clamp<int64_t>(moved, 0, top));
        return;
    }
    if (yoffset > 0) {
        if (first_row > 0)
            --first_row;
        return;
    }
    if (yoffset >= 0)
        return;
    int32_t rows = 0;
    if (tab == AVAILABLE)
        rows = available_row_count();
    else if (const std::vector<int16_t>* table = open_rows())
        rows = static_cast<int32_t>(table->size());
    else
        return;
    // Scrolling stops when the last MAX_AVAILABLE_ROWS rows are left from first_row on. On the
    // other tabs separators count as rows too.
    if (rows >= MAX_AVAILABLE_ROWS + 1 && first_row < rows - MAX_AVAILABLE_ROWS)
        ++first_row;
}

void UIQuestLog::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    // Each press of escape removes one layer: the legend, then the details, then the window
    // itself.
    if (escape) {
        if (show_icon_info) {
            show_icon_info = false;
        } else if (!details_open) {
            close();
        } else {
            details_open = false;
            selected_row = -1;
        }
        return;
    }
    if (keycode == KeyAction::TAB) {
        switch (tab) {
            case AVAILABLE:
                change_tab(IN_PROGRESS);
                break;
            case IN_PROGRESS:
                change_tab(COMPLETED);
                break;
            case COMPLETED:
                change_tab(NOT_AVAILABLE);
                break;
            default:
                change_tab(AVAILABLE);
                break;
        }
    }
}

// The returned state is what the button shows afterwards. The two filters answer with PRESSED
// while they are on, matching what send_cursor restores after each cursor event.
Button::State UIQuestLog::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
        case BT_TAB_AVAILABLE:
        case BT_TAB_IN_PROGRESS:
        case BT_TAB_COMPLETED:
        case BT_TAB_NOT_AVAILABLE:
            change_tab(static_cast<int16_t>(buttonid));
            return Button::IDENTITY;
        case BT_CLOSE:
            close();
            return Button::NORMAL;
        case BT_MY_LEVEL:
            filter_my_level = !filter_my_level;
            load_lists();
            return filter_my_level ? Button::PRESSED : Button::NORMAL;
        case BT_SEARCH:
            // The typed text takes effect here and not while typing; load_lists reads search_text,
            // not the field.
            search_text = search_field.get_text();
            load_lists();
            return Button::NORMAL;
        case BT_MY_LOCATION:
            filter_my_location = !filter_my_location;
            load_lists();
            return filter_my_location ? Button::PRESSED : Button::NORMAL;
        case BT_ICON_INFO:
            show_icon_info = !show_icon_info;
            return Button::NORMAL;
        case BT_GIVE_UP:
        case BT_NPC:
        case BT_START:
        case BT_FINISH:
        case BT_CLOSE_DETAILS:
        case BT_FINISH_DELIVERY:
            return details_button(buttonid);
        default:
            return Button::NORMAL;
    }
}

}  // namespace pq
