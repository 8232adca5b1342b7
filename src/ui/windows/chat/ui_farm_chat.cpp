/*
 * Builds the farm chat window from its art and closes it on the close button or Escape.
 */
#include "ui/windows/chat/ui_farm_chat.h"

#include "data/nx/nx_files.h"
#include "render/texture.h"

#include <array>
#include <memory>

namespace pq {

UIFarmChat::UIFarmChat() : UIDragElement<PosFARMCHAT>({250, 24}) {
    const NxNode art = nx_ui["UIWindow2.img"]["farmChat"];
    sprites.emplace_back(art["backgrnd"]);
    // Each id of Buttons indexes this table, so the names must stand in the order of the enum; a
    // new button needs its node at the matching place.
    constexpr std::array<const char*, NUM_BUTTONS> nodes = {"btClose",     "btWrite", "btAddFriend",
                                                            "btVisitFarm", "btNext",  "btPrev"};
    for (uint16_t id = 0; id < NUM_BUTTONS; ++id)
        buttons[id] = std::make_unique<PelkoButton>(art[nodes[id]]);
    dimension = Texture(art["backgrnd"]).get_dimensions();
}

Button::State UIFarmChat::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CLOSE)
        deactivate();
    return Button::NORMAL;
}

void UIFarmChat::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
