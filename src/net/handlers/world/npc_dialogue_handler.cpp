#include "net/handlers/world/npc_dialogue_handler.h"

#include "gameplay/mapobjects/npc_response_tracker.h"
#include "ui/framework/ui.h"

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
    // The NPC talk window replaces its predecessor here and shows the line
    // (set_number_range for a number question, then change_text) once it exists.
    UI::get().enable();
}

}  // namespace pq
