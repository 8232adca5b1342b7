#include "character/social/guild_state.h"

#include "gameplay/stage/stage.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace pq {

namespace {

struct GuildStateData {
    int32_t id = 0;
    std::string name;
    int16_t capacity = 0;
    std::vector<GuildMember> members;
};

GuildStateData& guild_data() {
    static GuildStateData data;
    return data;
}

// The server sends 32 bits; the guild keeps the low 16 as they stand.
int16_t low_16_bits(int32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }

GuildMember* find_guild_member(int32_t id) {
    for (GuildMember& member : guild_data().members)
        if (member.id == id)
            return &member;
    return nullptr;
}

template <typename Change>
void change_guild_members(int32_t id, Change change) {
    for (GuildMember& member : guild_data().members)
        if (member.id == id)
            change(member);
}

}  // namespace

int32_t guild_id() { return guild_data().id; }

bool guild_is_joined() { return guild_data().id > 0 || guild_data().capacity > 0; }

const std::string& guild_name() { return guild_data().name; }

int16_t guild_capacity() { return guild_data().capacity; }

const std::vector<GuildMember>& guild_members() { return guild_data().members; }

const GuildMember* guild_find_member(int32_t id) { return find_guild_member(id); }

int32_t guild_master_id() {
    for (const GuildMember& member : guild_data().members)
        if (member.rank == 1)
            return member.id;
    return 0;
}

bool guild_is_master() {
    const int32_t master = guild_master_id();
    return guild_is_joined() && master != 0 && Stage::get().get_player().get_oid() == master;
}

int16_t guild_member_rows() {
    const int16_t capacity = guild_data().capacity;
    const size_t rows = std::max<size_t>(guild_data().members.size(),
                                         static_cast<size_t>(capacity > 0 ? capacity : GUILD_DEFAULT_CAPACITY));
    return static_cast<int16_t>(std::min<size_t>(rows, std::numeric_limits<int16_t>::max()));
}

// The emblem the player chose arrives with the city data; until then every
// guild shows the colour derived from its id and no symbol.
uint8_t guild_emblem_symbol() { return 0; }

uint8_t guild_emblem_colour() {
    const int32_t colour = guild_data().id % 8;
    return static_cast<uint8_t>(colour < 0 ? colour + 8 : colour);
}

void guild_set(int32_t id, const std::string& name, int32_t capacity) {
    GuildStateData& data = guild_data();
    data.id = id;
    data.name = name;
    data.capacity = low_16_bits(capacity);
    data.members.clear();
}

void guild_set_capacity(int32_t capacity) { guild_data().capacity = low_16_bits(capacity); }

void guild_upsert_member(const GuildMember& member) {
    if (GuildMember* known = find_guild_member(member.id))
        *known = member;
    else
        guild_data().members.push_back(member);
}

void guild_remove_member(int32_t id) {
    std::erase_if(guild_data().members, [id](const GuildMember& member) { return member.id == id; });
}

void guild_set_member_online(int32_t id, bool online) {
    change_guild_members(id, [online](GuildMember& member) { member.online = online; });
}

void guild_set_member_rank(int32_t id, int32_t rank) {
    change_guild_members(id, [rank](GuildMember& member) { member.rank = rank; });
}

void guild_set_member_level_job(int32_t id, int16_t level, int16_t job) {
    change_guild_members(id, [level, job](GuildMember& member) {
        member.level = level;
        member.job = job;
    });
}

void guild_clear() {
    guild_data() = GuildStateData();
    // The alliance section of the city data (gold, siege, emblem, towns
    // owned) is reset here once the city data exist.
}

void guild_reset() {
    guild_clear();
    // The city data are reset here once they exist.
}

// Nobody is a citizen of a town until the city data exist.
std::string guild_join_warning_text() { return std::string(); }

}  // namespace pq
