#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pq {

// What the union window ("alliance" in the game's texts) is told by one
// operation, read whole before anything is handed on. The client keeps no
// union state of its own: the window holds what was last written to it.
struct AllianceGuildRow {
    std::string label;
    int32_t guild_id = 0;
};

struct AllianceView {
    // Name and capacity are replaced (ops 12, 15, 16, 18, 29).
    bool sets_header = false;
    std::string name;
    // Kept whole: the server sends 32 bits, and 8 would show 200 as -56.
    int32_t capacity = 0;
    // The notice is replaced (ops 12, 16, 18, 28, 29).
    bool sets_notice = false;
    std::string notice;
    // The guild rows are replaced by `guilds` (ops 12, 13, 15, 16, 18, 29).
    bool sets_guilds = false;
    std::vector<AllianceGuildRow> guilds;
    // Op 12 opens (or toggles) the window before filling it.
    bool opens_window = false;
};

// The union name as the window shows it: "No Alliance" when empty.
std::string alliance_display_name(const std::string& name);
// "Guild " and the id, for rows of which only the id is known.
std::string alliance_guild_label(int32_t guild_id);

// The body of a window-filling operation (12, 13, 15, 16, 18, 28, 29) after
// its operation byte; none for other operations and for op 12 whose first
// byte is not 1. A cut body throws PacketError before anything is handed on.
std::optional<AllianceView> read_alliance_view(int8_t op, PacketReader& reader);

// The answer of a union invitation card: accepting sends the union id back,
// declining sends nothing. It keeps its own copy of the id.
class AllianceInviteAnswer {
public:
    explicit AllianceInviteAnswer(int32_t alliance_id) : alliance_id_(alliance_id) {}
    void operator()(bool accepted) const;

private:
    int32_t alliance_id_;
};

struct AllianceInvitation {
    std::string message;
    AllianceInviteAnswer answer;
};

// Reads the invitation after the operation byte; none, and nothing read,
// while the player turned union invitations off or nothing follows.
std::optional<AllianceInvitation> read_alliance_invitation(PacketReader& reader);

// Incoming opcode 66: the union of guilds, its news and invitations.
class AllianceOperationHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
