/*
 * Keeps the party's member list, remembers the last invited name and draws a member's health bar.
 * Hit points arrive apart from the member list, so Party::set and update_member_hp have to work
 * together to keep them.
 */
#include "character/social/party.h"

#include "net/outgoing_opcodes.h"
#include "render/solid_shapes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace pq {

void Party::set(int32_t id, std::vector<PartyMember> members, int32_t leader_id) {
    id_ = id;
    leader_id_ = leader_id;
    // Must run before members_ is replaced below, as the old list is the only source of the hit
    // points. A newcomer keeps the values it came with.
    for (PartyMember& member : members) {
        for (const PartyMember& known : members_) {
            if (known.id == member.id) {
                member.hp = known.hp;
                member.max_hp = known.max_hp;
                break;
            }
        }
    }
    members_ = std::move(members);
}

void Party::clear() {
    id_ = 0;
    members_.clear();
}

void Party::update_member_hp(int32_t member_id, int32_t hp, int32_t max_hp) {
    for (PartyMember& member : members_) {
        if (member.id == member_id) {
            member.hp = hp;
            member.max_hp = max_hp;
            return;
        }
    }
}

std::string& party_last_invite_name() {
    static std::string name;
    return name;
}

PartyInvitePacket::PartyInvitePacket(const std::string& name) : PacketWriter(PARTY_OPERATION) {
    constexpr int8_t INVITE = 4;
    write_byte(INVITE);
    write_string(name);
    party_last_invite_name() = name;
}

void draw_party_hp_bar(int32_t hp, int32_t max_hp, Point<int16_t> position) {
    static const MobHpBar bar;
    if (max_hp <= 0) return;
    // In 64 bits: hit points above 21 million would overflow hp * 100.
    const int64_t percent = hp <= 0 ? 0 : std::min<int64_t>(int64_t{hp} * 100 / max_hp, 100);
    // Limited before the cast: at y = -32750 the bar would sit at -32808, which doesn't fit 16
    // bits and would wrap to a large positive y.
    const int32_t y = std::max<int32_t>(position.y() - 58, int32_t{std::numeric_limits<int16_t>::min()});
    bar.draw({position.x(), static_cast<int16_t>(y)}, static_cast<int16_t>(percent));
}

}  // namespace pq
