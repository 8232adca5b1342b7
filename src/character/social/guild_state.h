#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The client's one copy of the player's guild, which the game's texts call an
// "alliance". It lives for the whole run, outside any window: the guild
// operation handler fills it, and windows, name tags, combat and auto-play
// read it.

// One member of the player's guild, the player included.
struct GuildMember {
    int32_t id = 0;  // character id, the key
    std::string name;
    int32_t rank = 0;  // 1 is the master
    int16_t level = 0;
    int16_t job = 0;
    bool online = false;
};

// The member limit used while the server has sent none (0 or less).
constexpr int16_t GUILD_DEFAULT_CAPACITY = 27;

int32_t guild_id();
// A guild whose id is still 0 but whose capacity arrived counts as joined.
bool guild_is_joined();
const std::string& guild_name();
// As the server sent it; 0 or less means not set.
int16_t guild_capacity();
// In the order in which members were first added.
const std::vector<GuildMember>& guild_members();
// The first member with that id, or null.
const GuildMember* guild_find_member(int32_t id);
// The first member of rank 1, else 0.
int32_t guild_master_id();
// Whether the player is in a guild and is its master.
bool guild_is_master();
// The rows of the member list: the member count or the capacity (27 when
// not set), whichever is larger.
int16_t guild_member_rows();
// The guild's emblem; a guild without one shows a colour derived from its id.
uint8_t guild_emblem_symbol();
uint8_t guild_emblem_colour();

// Stores id, name and the low 16 bits of the capacity; empties the members.
void guild_set(int32_t id, const std::string& name, int32_t capacity);
// Stores the low 16 bits.
void guild_set_capacity(int32_t capacity);
// Overwrites the member with the same id in place, else appends it.
void guild_upsert_member(const GuildMember& member);
// Removes every member with that id; the others keep their order.
void guild_remove_member(int32_t id);
// These change every member with that id; an unknown id changes nothing.
void guild_set_member_online(int32_t id, bool online);
void guild_set_member_rank(int32_t id, int32_t rank);
void guild_set_member_level_job(int32_t id, int16_t level, int16_t job);
// No guild: id 0, no name, capacity 0, no members, and no alliance block in
// the city data.
void guild_clear();
// guild_clear for a new entry into the game, which also forgets the city
// data; it refreshes no window.
void guild_reset();
// Brings an existing guild window in line with the guild: its face, its
// picked member (dropped once gone) and its member rows. Every setter above
// ends with it.
void guild_refresh_window();

// The warning appended to a guild invitation when joining would end the
// player's citizenships; empty when the player is a citizen of no town.
std::string guild_join_warning_text();

}  // namespace pq
