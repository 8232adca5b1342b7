#pragma once

#include "app/core/point.h"
#include "net/packet_writer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// One member of the player's party as the server last described it, with
// the hit points the server reported for it since.
struct PartyMember {
    int32_t id = 0;
    std::string name;
    int16_t job = 0;
    int16_t level = 0;
    int32_t channel = 0;  // -1 while the member is not online
    int32_t map_id = 0;
    bool online = false;  // channel >= 0 when the member list arrived
    int32_t hp = 0;       // 0 until the first hit-point update
    int32_t max_hp = 0;
};

// The client's copy of the party the player belongs to.
class Party {
public:
    // Replaces the members; a member that stays keeps the hit points known
    // for it, since the party data itself carries none.
    void set(int32_t id, std::vector<PartyMember> members, int32_t leader_id);
    // Leaves the party; the leader id keeps its old value.
    void clear();
    // Nothing when no member has that id.
    void update_member_hp(int32_t member_id, int32_t hp, int32_t max_hp);

    int32_t get_id() const { return id_; }
    int32_t get_leader() const { return leader_id_; }
    const std::vector<PartyMember>& get_members() const { return members_; }
    bool has_party() const { return id_ != 0; }

private:
    int32_t id_ = 0;
    int32_t leader_id_ = 0;
    std::vector<PartyMember> members_;
};

// The name of the player last invited to a party by this client; empty
// until an invitation is sent. The server's answer that someone is already
// in a party names that player.
std::string& party_last_invite_name();

// The party invitation (party operation mode 4 with the character's name);
// building it remembers the name as party_last_invite_name.
class PartyInvitePacket : public PacketWriter {
public:
    explicit PartyInvitePacket(const std::string& name);
};

// The health bar hung 58 pixels above a character drawn at position whose
// party hit points are known; nothing while max_hp is 0 or less.
void draw_party_hp_bar(int32_t hp, int32_t max_hp, Point<int16_t> position);

}  // namespace pq
