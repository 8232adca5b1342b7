/*
 * Holds the player's guild in one record for the whole run. The setters change the record first
 * and then call guild_refresh_window, which brings an open guild window in line with it. Emblem
 * and alliance data are read from QuillCityState instead, so leaving a guild must clear both
 * places, which forget_guild does. The exception to the refresh is guild_reset, which also empties
 * the city data.
 */
#include "character/social/guild_state.h"

#include "character/social/city_state.h"
#include "features/city/quill_city_state.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/ui_guild.h"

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

// The pointer leads into the member vector, so adding or removing members can invalidate it.
GuildMember* find_guild_member(int32_t id) {
    for (GuildMember& member : guild_data().members)
        if (member.id == id)
            return &member;
    return nullptr;
}

// Visits every match, while find_guild_member stops at the first.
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
    // The test against 0 matters when no member has rank 1: a player whose own id is still 0 would
    // otherwise pass as master.
    return guild_is_joined() && master != 0 && Stage::get().get_player().get_oid() == master;
}

int16_t guild_member_rows() {
    const int16_t capacity = guild_data().capacity;
    // 30 members with capacity 20 give 30 rows; 5 members with capacity 0 give 27. The limit below
    // keeps the cast from turning a huge count negative.
    const size_t rows = std::max<size_t>(guild_data().members.size(),
                                         static_cast<size_t>(capacity > 0 ? capacity : GUILD_DEFAULT_CAPACITY));
    return static_cast<int16_t>(std::min<size_t>(rows, std::numeric_limits<int16_t>::max()));
}

// The emblem arrives with the city data's alliance block; until then every
// guild shows the colour derived from its id and no symbol.
uint8_t guild_emblem_symbol() {
    const QuillCityState& city = QuillCityState::get();
    return city.alliance_known && city.emblem_symbol <= 16 ? city.emblem_symbol : 0;
}

uint8_t guild_emblem_colour() {
    const QuillCityState& city = QuillCityState::get();
    // Without a symbol the city data's colour is ignored and the one from the guild id is used.
    if (city.alliance_known && city.emblem_symbol != 0)
        return static_cast<uint8_t>(city.emblem_colour & 7);
    const int32_t colour = guild_data().id % 8;
    return static_cast<uint8_t>(colour < 0 ? colour + 8 : colour);
}

void guild_set(int32_t id, const std::string& name, int32_t capacity) {
    GuildStateData& data = guild_data();
    data.id = id;
    data.name = name;
    // 65566 is kept as 30, and 40000 becomes -25536, which then counts as not set.
    data.capacity = low_16_bits(capacity);
    // Empties the list even when the id is unchanged, so members have to be added after this call,
    // not before.
    data.members.clear();
    guild_refresh_window();
}

void guild_set_capacity(int32_t capacity) {
    guild_data().capacity = low_16_bits(capacity);
    guild_refresh_window();
}

void guild_upsert_member(const GuildMember& member) {
    if (GuildMember* known = find_guild_member(member.id))
        *known = member;
    else
        guild_data().members.push_back(member);
    guild_refresh_window();
}

void guild_remove_member(int32_t id) {
    std::erase_if(guild_data().members, [id](const GuildMember& member) { return member.id == id; });
    guild_refresh_window();
}

void guild_set_member_online(int32_t id, bool online) {
    change_guild_members(id, [online](GuildMember& member) { member.online = online; });
    guild_refresh_window();
}

void guild_set_member_rank(int32_t id, int32_t rank) {
    change_guild_members(id, [rank](GuildMember& member) { member.rank = rank; });
    guild_refresh_window();
}

void guild_set_member_level_job(int32_t id, int16_t level, int16_t job) {
    change_guild_members(id, [level, job](GuildMember& member) {
        member.level = level;
        member.job = job;
    });
    guild_refresh_window();
}

namespace {

// Without a guild the alliance's bank, Siege and emblem are gone too.
void forget_guild() {
    // Replacing the whole record resets later additions to GuildStateData as well.
    guild_data() = GuildStateData();
    QuillCityState::get().clear_alliance();
}

}  // namespace

void guild_clear() {
    forget_guild();
    guild_refresh_window();
}

void guild_reset() {
    forget_guild();
    city_reset();
}

void guild_refresh_window() {
    UIGuild* window = UI::get().get_element<UIGuild>();
    if (window == nullptr)
        return;
    window->sync_membership();
    // 0 means no member is picked. A pick that has left the guild is dropped before the rows are
    // refreshed, so they are not refreshed with a stale pick.
    if (window->get_selected_member() != 0 && find_guild_member(window->get_selected_member()) == nullptr)
        window->set_selected_member(0);
    window->refresh_member_rows();
    window->refresh_town_lists();
}

std::string guild_join_warning_text() {
    const std::string towns = city_citizenships_text();
    // With citizenships of four towns this reads "Joining will end your citizenship of A, B and 2
    // more."
    return towns.empty() ? std::string() : "Joining will end your citizenship of " + towns + ".";
}

}  // namespace pq
