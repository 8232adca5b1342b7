#include "net/handlers/world/npc_dialogue_handler.h"

#include "gameplay/mapobjects/npc_response_tracker.h"
#include "ui/framework/ui.h"
#include "ui/windows/npc/ui_npc_talk.h"

namespace pq {

namespace {

// Three int32 values: the default, the minimum and the maximum.
constexpr size_t RANGE_BYTES = 12;

}  // namespace

NpcDialogue read_npc_dialogue(PacketReader& reader) {
    NpcDialogue dialogue;
    reader.skip_byte();
    dialogue.npc = reader.read_int();
    dialogue.type = reader.read_byte();
    dialogue.speaker = reader.read_byte();
    dialogue.text = reader.read_string();
    if (dialogue.type == NpcDialogue::ASK_NUMBER && reader.remaining() >= RANGE_BYTES) {
        dialogue.has_range = true;
        dialogue.default_number = reader.read_int();
        dialogue.minimum = reader.read_int();
        dialogue.maximum = reader.read_int();
    }
    return dialogue;
}

void NpcDialogueHandler::handle(PacketReader& reader) {
    // The NPC is answered only once its whole line arrived: a cut line leaves
    // it waiting until its request runs out.
    const NpcDialogue dialogue = read_npc_dialogue(reader);
    NpcResponseTracker::get().clear_pending(dialogue.npc);
    // Every step arrives in a new window, so nothing of the last one (its
    // field, its list, its reveal) carries over.
    UI& ui = UI::get();
    ui.remove(UIElement::NPCTALK);
    if (UINpcTalk* talk = ui.emplace<UINpcTalk>()) {
        if (dialogue.type == NpcDialogue::ASK_NUMBER) {
            if (dialogue.has_range)
                talk->set_number_range(dialogue.default_number, dialogue.minimum, dialogue.maximum);
            else
                talk->set_number_range(0, 0, 0);
        }
        talk->change_text(dialogue.npc, static_cast<uint8_t>(dialogue.type), dialogue.speaker != 0, dialogue.text);
    }
    ui.enable();
}

}  // namespace pq
