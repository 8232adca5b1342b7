/*
 * Builds the room from its art, paints the cover last and closes on two of its buttons or Escape.
 */
#include "ui/windows/chat/ui_social_chat.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"

#include <array>
#include <memory>

namespace pq {

UISocialChat::UISocialChat() : UIDragElement<PosSOCIALCHAT>({300, 24}) {
    const NxNode art = nx_ui["UIWindow2.img"]["socialChat"];
    for (const char* part : {"backgrnd", "backgrnd2", "backgrnd3", "backgrnd4"})
        sprites.emplace_back(art[part]);
    cover_ = Texture(art["cover"]);
    // Names match the Buttons ids by position: index 7, BT_MIN, is "BtMin". The strings are the
    // keys looked up in the art, so their spelling must stay as it is.
    constexpr std::array<const char*, NUM_BUTTONS> nodes = {
        "btX",   "BtAddFriends", "BtEnter",       "BtImoticon", "BtInfo",  "BtInvite", "BtMax",
        "BtMin", "BtMiniGame",   "BtSocialPoint", "BtWisper",   "BtClame", "BtBig"};
    for (uint16_t id = 0; id < NUM_BUTTONS; ++id)
        buttons[id] = std::make_unique<PelkoButton>(art[nodes[id]]);
    dimension = Texture(art["backgrnd"]).get_dimensions();
}

void UISocialChat::draw(float alpha) const {
    // Draws the sprites and buttons first, so the cover lies over both.
    UIElement::draw(alpha);
    cover_.draw(DrawParams(get_position()));
}

Button::State UISocialChat::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CLOSE || buttonid == BT_MIN)
        deactivate();
    return Button::NORMAL;
}

void UISocialChat::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
