/*
 * Marks a finished quest with a chat line, an effect on the player and a sound, then notifies the
 * status bar and reloads the quest log.
 */
#include "net/handlers/quests/quest_clear_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/quests/quest_names.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/quest/ui_quest_log.h"

namespace pq {

void QuestClearHandler::handle(PacketReader& reader) {
    if (reader.remaining() < 2)
        return;
    const int16_t quest = reader.read_short();
    // A quest with no name loses only its chat line; the effect and the sound still play.
    if (const std::string name = quest_name(quest); !name.empty())
        show_chat_line("[Quest] Completed: " + name, ChatLineType::NOTICE);
    Stage::get().get_player().show_effect(Char::QUEST_CLEAR);
    UI& ui = UI::get();
    ui.host().play_sound(Sound::QuestClear);
    // The bar and the log are each updated only if the UI has them at this moment.
    if (auto* bar = ui.get_element<UIStatusBar>())
        bar->notify();
    if (auto* log = ui.get_element<UIQuestLog>())
        log->load_lists();
}

}  // namespace pq
