/*
 * Shows a set of search buttons with a status line and sends the party search request. Start, Stop
 * and Pause go through set_searching, which changes only buttons and text on the client. Register
 * is the one button that sends a packet, and it leaves the button set as it is. Close, Cancel and
 * Escape hide the window.
 */
#include "ui/windows/party/ui_party_search.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "render/texture.h"
#include "ui/framework/ui.h"
#include "ui/windows/party/party_requests.h"

#include <algorithm>
#include <memory>

namespace pq {

UIPartySearch::UIPartySearch() : UIDragElement<PosPARTYSEARCH>() {
    const NxNode art = nx_ui["UIWindow.img"]["PartySearch"];
    sprites.emplace_back(art["backgrnd"]);
    const Point<int16_t> size = Texture(art["backgrnd"]).get_dimensions();

    // Placed from the right edge, 19 pixels in, so it follows the width of the background art.
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"],
                                                      Point<int16_t>(static_cast<int16_t>(size.x() - 19), 6));
    buttons[BT_START] = std::make_unique<PelkoButton>(art["BtStart"]);
    buttons[BT_STOP] = std::make_unique<PelkoButton>(art["BtStop"]);
    buttons[BT_REGISTER] = std::make_unique<PelkoButton>(art["BtReg"]);
    buttons[BT_CANCEL] = std::make_unique<PelkoButton>(art["BtCancel"]);
    buttons[BT_PAUSE] = std::make_unique<PelkoButton>(art["BtPause"]);
    // The same buttons as after set_searching(false); only the status text differs until the first
    // press.
    buttons[BT_STOP]->set_active(false);
    buttons[BT_PAUSE]->set_active(false);

    status_text_ = Text(Text::REGULAR_11, Text::CENTER, Text::YELLOW, "Click Start to search for parties");
    dimension = size;
    drag_area = {size.x(), 20};
}

void UIPartySearch::set_searching(bool searching) {
    buttons[BT_START]->set_active(!searching);
    buttons[BT_STOP]->set_active(searching);
    buttons[BT_PAUSE]->set_active(searching);
    status_text_.change_text(searching ? "Searching..." : "Search stopped");
}

void UIPartySearch::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> at = position;
    // The text is centre-aligned, so half the window's width is its middle and not its left end.
    status_text_.draw(DrawParams(at + Point<int16_t>(static_cast<int16_t>(dimension.x() / 2),
                                                     static_cast<int16_t>(dimension.y() / 2))));
}

Button::State UIPartySearch::button_pressed(uint16_t id) {
    switch (id) {
    case BT_CLOSE:
    case BT_CANCEL:
        deactivate();
        break;
    case BT_START:
        set_searching(true);
        break;
    case BT_STOP:
    case BT_PAUSE:
        set_searching(false);
        break;
    case BT_REGISTER: {
        const int32_t level = party_search_player_level();
        // Ten levels either way, cut to 1 to 200: a level 6 player asks for 1 to 16, a level 195
        // player for 185 to 200.
        const int32_t min_level = std::max(level - 10, 1);
        const int32_t max_level = std::min(level + 10, 200);
        UI::get().host().send_packet(PartySearchStartPacket(min_level, max_level));
        status_text_.change_text("Registered for party search!");
        break;
    }
    default:
        break;
    }
    return Button::NORMAL;
}

void UIPartySearch::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
