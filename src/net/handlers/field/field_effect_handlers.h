#pragma once

#include "net/packet_handler.h"

#include <string>

namespace pq {

// A map-wide effect chosen by the server (opcode 138): a screen effect
// (modes 0, 2 and 3), a sound (4, "group/name") or the music (6).
class FieldEffectHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// Plays a field sound named "group/name": Sound.nx Field.img/group/name,
// else group.img/name, else for the group "Party1" the quest-clear sound
// ("Clear") or the quest alert. A text without "/" plays nothing.
void play_field_sound(const std::string& text);

// A screen effect behind the map's own (opcode 128).
class SetBackEffectHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
