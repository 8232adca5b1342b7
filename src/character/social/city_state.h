#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace pq {

class PacketReader;

// The client's copy of the city feature's data about the player: the towns
// whose citizen the player is, the citizens of the player's guild's town,
// the characters the server marks as citizens or as friendly, and who owns
// the area of the current map. It lives for the whole run beside the guild
// state; the city packet (428) fills it, and the stage, name tags, combat,
// auto-play and the guild window read it.

// A citizen of the town of the player's guild.
struct CityCitizen {
    int32_t id = 0;
    std::string name;
    int16_t level = 0;
    bool online = false;
    int64_t paid = 0;  // gold paid so far
};

// A town whose citizen the player is.
struct CityTown {
    int32_t id = 0;
    std::string name;
    uint8_t symbol = 0;  // emblem symbol 0..16
    uint8_t colour = 0;  // emblem colour 0..7
    int32_t fee = 0;  // the next payment
    int32_t next_fee = 0;  // the payments after that
    int32_t seconds_to_new_day = 0;  // from the receipt time, never negative
    bool has_city = false;
    std::vector<int32_t> areas;  // region ids of its towns
};

// Who owns the area of the current map, cached for the map and the
// town-owner list it was built for.
struct CityAreaInfo {
    bool valid = false;
    int32_t map_id = -1;
    int32_t area_counter = 0;
    int32_t region = 0;  // 0: the map belongs to no region
    int32_t owner_id = 0;  // 0: nobody owns it
    std::string owner_name;
    uint8_t symbol = 0;
    uint8_t colour = 0;
};

// The bodies of the city packet, the reader placed after the mode byte.
// Each is read whole before anything is stored: a cut body throws and keeps
// the old data. Counts are bounded by the bytes read.
void city_set_towns(PacketReader& reader);         // mode 4
void city_set_friendly_ids(PacketReader& reader);  // mode 5
void city_set_citizen_ids(PacketReader& reader);   // mode 9

bool city_data_received();
int32_t city_fee();
int32_t city_fee_max();
// Milliseconds of the game clock when the last town list arrived.
int64_t city_towns_received_at();
const std::vector<CityTown>& city_towns();
const std::vector<CityCitizen>& city_citizens();
// The first match, or null.
const CityTown* city_find_town(int32_t id);
const CityCitizen* city_find_citizen(int32_t id);
// Town-list version in the upper 32 bits, the town-owner list's version in
// the lower; any change of either changes it.
int64_t city_state_stamp();

// Puts every friendly id into the caller's set.
void city_add_friendly_ids(std::unordered_set<int32_t>& ids);
// Whether the server marks the character as friendly; id 0 never is.
bool city_friendly_ids_contains(int32_t id);
bool city_citizen_ids_contains(int32_t id);
// The stage empties both sets when it leaves a map.
void city_clear_citizen_ids();
void city_clear_friendly_ids();

// Who owns the current map's area, rebuilt only on a new map or a new
// town-owner list.
const CityAreaInfo& city_area_info();
// The emblem a citizen shows on its name tag: the area owner's, while the
// area has one and the character is a marked citizen.
bool city_emblem_for(int32_t id, uint8_t& symbol, uint8_t& colour);
// Whether the town of that id holds the current map's area, for a player in
// no guild; the town-owner list decides before the town's own area list.
bool city_town_owns_area(int32_t town_id);
// Each stage step: a new area owner is announced once in the chat log; while
// no chat bar exists the notice waits.
void city_update_area_notice();
// Forgets everything above.
void city_reset();

// The player's citizenships as a text: up to three names ("A, B, C"), or two
// and how many more ("A, B and 3 more"); empty without any.
std::string city_citizenships_text();

}  // namespace pq
