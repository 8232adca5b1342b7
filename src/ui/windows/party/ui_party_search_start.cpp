/*
 * Lets the player type a lowest and a highest level and sends them as a party search request. The
 * constructor fills both fields from the player's level, and update, draw and send_cursor pass the
 * window's position and the mouse on to them. The save button and the Return key both lead to
 * save, which checks the text, limits the range, sends it and hides the window.
 */
#include "ui/windows/party/ui_party_search_start.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/party/party_requests.h"

#include <algorithm>
#include <memory>
#include <string>

namespace pq {

namespace {

constexpr size_t SEARCH_LEVEL_LIMIT = 3;

// The decimal number a field starts with; 0 when it starts with none.
int32_t search_level_of(const std::string& text) {
    int32_t value = 0;
    // Zero doubles as the mark for unusable text, since save turns away any level of 0 or less.
    return parse_leading_int(text, value) ? value : 0;
}

}  // namespace

UIPartySearchStart::UIPartySearchStart()
    : UIDragElement<PosPARTYSETTINGS>({260, 22}),
      title_(nx_ui["UIWindow2.img"]["UserList"]["PopupSettings"]) {
    const NxNode art = nx_ui["UIWindow2.img"]["UserList"]["PopupSettings"];
    sprites.emplace_back(art["backgrnd"]);
    buttons[BT_SAVE] = std::make_unique<PelkoButton>(art["BtSave"]);
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["BtCancel"]);

    const int32_t level = party_search_player_level();
    min_field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(30, 110, 38, 54), SEARCH_LEVEL_LIMIT);
    max_field_ =
        Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(145, 230, 38, 54), SEARCH_LEVEL_LIMIT);
    // Level 4 fills in 1 and 14, level 196 fills in 186 and 200. This happens once, so a level
    // gained while the window exists does not overwrite what was typed.
    min_field_.change_text(std::to_string(std::max(level - 10, 1)));
    max_field_.change_text(std::to_string(std::min(level + 10, 200)));

    min_label_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "Min:");
    max_label_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "Max:");
    hint_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::MEDIUM_GREY, "Range max-min must be 30 or fewer levels.");
    dimension = {260, 103};
}

void UIPartySearchStart::save() {
    const std::string& min_text = min_field_.get_text();
    const std::string& max_text = max_field_.get_text();
    if (min_text.empty() || max_text.empty())
        return;
    const int32_t min_level = search_level_of(min_text);
    const int32_t max_level = search_level_of(max_text);
    // Text that starts with no number, a level of 0 or a max below the min ends here: nothing is
    // sent, and the window stays open with the fields as typed.
    if (min_level <= 0 || max_level <= 0 || max_level < min_level)
        return;
    // Three digits at most, so the sum cannot overflow.
    const int32_t sent_max = max_level - min_level <= MAX_RANGE ? max_level : min_level + MAX_RANGE;
    // The min is sent as typed and only a max too far above it is lowered: a min of 20 with a max
    // of MAX_RANGE + 25 sends 20 and MAX_RANGE + 20.
    UI::get().host().send_packet(PartySearchStartPacket(min_level, sent_max));
    deactivate();
}

void UIPartySearchStart::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> at = position;
    title_.draw(at, true);
    min_label_.draw(DrawParams(at + Point<int16_t>(8, 38)));
    max_label_.draw(DrawParams(at + Point<int16_t>(120, 38)));
    min_field_.draw_with_offset(at, {2, -2});
    max_field_.draw_with_offset(at, {2, -2});
    hint_text_.draw(DrawParams(at + Point<int16_t>(8, 60)));
}

void UIPartySearchStart::update() {
    UIElement::update();
    min_field_.update(position);
    max_field_.update(position);
}

Button::State UIPartySearchStart::button_pressed(uint16_t id) {
    if (id == BT_SAVE)
        save();
    else if (id == BT_CANCEL)
        deactivate();
    return Button::NORMAL;
}

Cursor::State UIPartySearchStart::send_cursor(bool clicked, Point<int16_t> cursor) {
    for (Textfield* field : {&min_field_, &max_field_}) {
        // The first field to answer with anything but IDLE ends the call, so the drag handling
        // does not get that event.
        const Cursor::State state = field->send_cursor(cursor, clicked);
        if (state != Cursor::IDLE)
            return state;
    }
    return UIDragElement<PosPARTYSETTINGS>::send_cursor(clicked, cursor);
}

void UIPartySearchStart::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    if (escape)
        deactivate();
    else if (keycode == KeyAction::RETURN)
        save();
}

}  // namespace pq
