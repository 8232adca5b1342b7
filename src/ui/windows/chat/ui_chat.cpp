/*
 * Offers three kinds of social chat and leads them all to the same room window. The constructor
 * loads the art, buttons and counters, and opens the rank window as well if the configuration has
 * it pending. A chat button creates the room and then hides this window; the close button and
 * Escape only hide it.
 */
#include "ui/windows/chat/ui_chat.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "render/texture.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_rank.h"
#include "ui/windows/chat/ui_social_chat.h"

#include <memory>

namespace pq {

UIChat::UIChat() : UIDragElement<PosPELKOCHAT>({250, 20}) {
    const bool open_rank = Configuration::get().get_rank_pending();
    const NxNode art = nx_ui["UIWindow2.img"]["socialChatEnter"];
    // The window has no single background image; it is put together from these six parts.
    for (const char* part : {"ribbon", "backgrnd", "backgrnd2", "backgrnd3", "backgrnd4", "backgrnd5"})
        sprites.emplace_back(art[part]);
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(art["btX"]);
    buttons[BT_DUO_CHAT] = std::make_unique<PelkoButton>(art["duoChat"]);
    buttons[BT_GROUP_FRIENDS] = std::make_unique<PelkoButton>(art["groupChatFrd"]);
    buttons[BT_GROUP_RANDOM] = std::make_unique<PelkoButton>(art["groupChatRnd"]);
    counters_ = SocialChatCounters(art, 0);
    dimension = Texture(art["backgrnd"]).get_dimensions();
    if (open_rank)
        UI::get().emplace<UIRank>();
}

void UIChat::draw(float alpha) const {
    UIElement::draw(alpha);
    // Drawn after the base element, so the counters lie over the background.
    counters_.draw(get_position());
}

Button::State UIChat::button_pressed(uint16_t buttonid) {
    switch (buttonid) {
    case BT_CLOSE:
        deactivate();
        break;
    case BT_DUO_CHAT:
    case BT_GROUP_FRIENDS:
    case BT_GROUP_RANDOM:
        // The three kinds share one room; nothing tells them apart yet.
        UI::get().emplace<UISocialChat>();
        deactivate();
        break;
    default:
        break;
    }
    return Button::NORMAL;
}

void UIChat::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
