/*
 * Builds the rank tab from its art, draws the counters over it and closes it on its button or
 * Escape.
 */
#include "ui/windows/chat/ui_rank.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "render/texture.h"

#include <algorithm>
#include <memory>

namespace pq {

UIRank::UIRank() : UIDragElement<PosPELKOCHAT>({250, 20}) {
    // Only the first entry window of a run opens the tab.
    Configuration::get().set_rank_pending(false);
    const NxNode art = nx_ui["UIWindow2.img"]["socialRank"];
    for (const char* part : {"ribbon", "backgrnd", "backgrnd2", "backgrnd3", "backgrnd4", "backgrnd5"})
        sprites.emplace_back(art[part]);
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(art["btX"]);
    counters_ = SocialChatCounters(art, -1);
    dimension = Texture(art["backgrnd"]).get_dimensions();
    // The sum is formed in 32 bits and capped before narrowing: a saved x of 32700 plus 211 is
    // 32911, which becomes 32767 instead of wrapping to a negative place.
    position = {static_cast<int16_t>(std::min<int32_t>(position.x() + OFFSET_X, INT16_MAX)),
                static_cast<int16_t>(std::min<int32_t>(position.y() + OFFSET_Y, INT16_MAX))};
}

void UIRank::draw(float alpha) const {
    UIElement::draw(alpha);
    counters_.draw(get_position());
}

Button::State UIRank::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CLOSE)
        deactivate();
    return Button::NORMAL;
}

void UIRank::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
