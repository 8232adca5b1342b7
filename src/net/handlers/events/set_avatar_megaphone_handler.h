#pragma once

#include "net/handlers/login/look_entry.h"
#include "net/packet_handler.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// What the avatar banner shows: the sender with their look, four lines
// (empty ones included) and the megaphone's item id, for ten seconds.
struct AvatarBannerRecord {
    static constexpr int32_t DISPLAY_MS = 10000;

    int32_t item_id = 0;
    std::string sender;
    std::array<std::string, 4> lines;
    LookEntry look;
};

// The body of opcode 111; a cut one throws PacketError.
AvatarBannerRecord read_avatar_banner(PacketReader& reader);

// Incoming opcode 111. An avatar megaphone: a banner with the sender's
// look and four lines that replaces the one shown.
class SetAvatarMegaphoneHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
