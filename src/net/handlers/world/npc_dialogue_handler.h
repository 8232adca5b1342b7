#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <string>

namespace pq {

// One line of an NPC's dialogue. A number question (talk type 3) may carry
// the default and the range of the number asked for.
struct NpcDialogue {
    static constexpr int8_t ASK_NUMBER = 3;

    int32_t npc = 0;  // template id
    int8_t type = 0;
    int8_t speaker = 0;
    std::string text;
    bool has_range = false;
    int32_t default_number = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

NpcDialogue read_npc_dialogue(PacketReader& reader);

// An NPC's line of dialogue (304).
class NpcDialogueHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
