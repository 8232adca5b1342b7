/*
 * Shows the scroll's effect on the character it names, whoever that is. The rest, from the game
 * message to the upgrade window and the release of input, follows only when that character is the
 * player.
 */
#include "net/handlers/messaging/scroll_result_handler.h"

#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/commerce/ui_stone_upgrade.h"

namespace pq {

namespace {

enum GameMessage : int32_t { WORKED = 8, FAILED = 9, DESTROYED = 10 };

}  // namespace

void ScrollResultHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const bool success = reader.read_bool();
    const bool destroyed = reader.read_bool();
    reader.skip_short();

    Stage& stage = Stage::get();
    stage.show_char_effect(oid, success ? Char::SCROLL_SUCCESS : Char::SCROLL_FAILURE);
    if (!stage.is_player(oid))
        return;
    UI& ui = UI::get();
    // Success wins over the destroyed flag: only a failure looks at it, giving message 10 when it
    // is set and 9 when not.
    if (auto* chatbar = ui.get_element<UIChatBar>())
        chatbar->show_game_message(success ? WORKED : destroyed ? DESTROYED : FAILED, ChatLineType::ERROR);
    if (auto* upgrade = ui.get_element<UIStoneUpgrade>())
        upgrade->handle_result(success);
    ui.enable();
}

}  // namespace pq
