/*
 * Turns the server's city packet into one shared state object. read_packet picks a block reader by
 * the mode byte; each reader parses into locals and touches the members only after its last read,
 * so a reader that throws halfway changes nothing. The alliance block and the town list each have
 * a counter that moves on when the data is replaced. siege_hit_damage joins two blocks: it needs a
 * shown monument whose hits count and a Siege level from the alliance block.
 */
#include "features/city/quill_city_state.h"

#include "app/game_clock.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/npc_displays.h"
#include "gameplay/stage/display_text.h"
#include "net/packet_reader.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace pq {

namespace {

enum CityMode : int8_t { CITY_ALLIANCE = 0, CITY_MONUMENT = 1, CITY_OWNER_CHANGE = 2, CITY_TOWN_OWNERS = 3 };

constexpr int32_t ANNOUNCE_MS = 6000;
constexpr int64_t DEFAULT_HIT_GAP_MS = 400;
constexpr int32_t SIEGE_LEVEL_CAP = 10;

// The cast to unsigned folds both bad cases into one test: -1 becomes 255 and, like 17, yields
// symbol 0.
uint8_t city_symbol(int8_t value) {
    const auto symbol = static_cast<uint8_t>(value);
    return symbol > 16 ? 0 : symbol;
}

// The remainder takes the sign of the id in C++, so it needs lifting into 0..7: -3 % 8 is -3, and
// adding 8 gives colour 5.
uint8_t id_colour(int32_t id) {
    const int32_t colour = id % 8;
    return static_cast<uint8_t>(colour < 0 ? colour + 8 : colour);
}

}  // namespace

QuillCityState& QuillCityState::get() {
    static QuillCityState state;
    return state;
}

int8_t QuillCityState::read_packet(PacketReader& reader, CityOwnerChange& change) {
    const int8_t mode = reader.read_byte();
    switch (mode) {
        case CITY_ALLIANCE:
            read_alliance(reader);
            break;
        case CITY_MONUMENT:
            read_monument(reader);
            break;
        case CITY_OWNER_CHANGE: {
            // Filled apart from `change` and moved over only after the last read, so a throw
            // leaves the caller's value as it was.
            CityOwnerChange read;
            read.town = reader.read_int();
            read.owner_name = reader.read_string();
            read.owner_tag = reader.read_string();
            // The emblem is optional; without two more bytes symbol and colour stay 0. This mode
            // carries no owner id, so a colour above 7 becomes 0 instead of being derived from an
            // id.
            if (reader.remaining() >= 2) {
                read.symbol = city_symbol(reader.read_byte());
                const auto colour = static_cast<uint8_t>(reader.read_byte());
                read.colour = colour > 7 ? 0 : colour;
            }
            change = std::move(read);
            announce_owner_change(change);
            break;
        }
        case CITY_TOWN_OWNERS:
            read_town_owners(reader);
            break;
        default:
            break;
    }
    return mode;
}

void QuillCityState::read_alliance(PacketReader& reader) {
    const int64_t gold = reader.read_long();
    const auto level = static_cast<uint8_t>(reader.read_byte());
    const int64_t price = reader.read_long();
    // Lists grow only with what was read, never from the counts.
    std::vector<AllianceDepositor> givers;
    const auto giver_count = static_cast<uint8_t>(reader.read_byte());
    // A count larger than the entries sent ends quietly when the data stops between two entries; a
    // cut inside an entry throws.
    for (uint16_t i = 0; i < giver_count && reader.available(); ++i) {
        AllianceDepositor giver;
        giver.name = reader.read_string();
        giver.gold = reader.read_long();
        givers.push_back(std::move(giver));
    }
    std::vector<int32_t> towns;
    // From here on the body is optional: towns, emblem and emblem price are each read only if
    // enough bytes remain, and otherwise keep empty or zero values.
    if (reader.available()) {
        const auto town_count = static_cast<uint8_t>(reader.read_byte());
        while (reader.remaining() >= 4 && towns.size() < town_count)
            towns.push_back(reader.read_int());
    }
    uint8_t symbol = 0;
    uint8_t colour = 0;
    bool emblem = false;
    if (reader.remaining() >= 3) {
        symbol = city_symbol(reader.read_byte());
        const auto raw_colour = static_cast<uint8_t>(reader.read_byte());
        colour = raw_colour > 7 ? 0 : raw_colour;
        emblem = reader.read_byte() != 0;
    }
    const int64_t emblem_cost = reader.remaining() >= 8 ? reader.read_long() : 0;

    // Nothing is read below this point, so the block is replaced as a whole, and the counter moves
    // after the new values are in place.
    alliance_known = true;
    alliance_gold = gold;
    siege_level = level;
    next_level_price = price;
    depositors = std::move(givers);
    held_towns = std::move(towns);
    emblem_symbol = symbol;
    emblem_colour = colour;
    has_emblem = emblem;
    emblem_price = emblem_cost;
    ++alliance_version;
}

void QuillCityState::read_monument(PacketReader& reader) {
    const int32_t town = reader.read_int();
    const int32_t owner = reader.read_int();
    std::string name = reader.read_string();
    std::string tag = reader.read_string();
    const int32_t hp = reader.read_int();
    const int32_t max_hp = reader.read_int();
    const int32_t shield = reader.read_int();
    const bool counts = reader.read_byte() != 0;
    uint8_t symbol = 0;
    uint8_t colour = 0xFF;  // none sent: the owner id's colour
    if (reader.remaining() >= 2) {
        symbol = city_symbol(reader.read_byte());
        colour = static_cast<uint8_t>(reader.read_byte());
    }
    // Keeps the rule that an owner id of 0 goes with empty names, whatever strings were sent.
    if (owner == 0) {
        name.clear();
        tag.clear();
    }

    monument_shown = true;
    monument_town = town;
    owner_id = owner;
    owner_name = std::move(name);
    owner_tag = std::move(tag);
    monument_hp = hp;
    // A maximum of at least 1 can be used as a divisor.
    monument_max_hp = max_hp <= 0 ? 1 : max_hp;
    shield_seconds = shield;
    hits_count = counts;
    owner_symbol = symbol;
    // Catches the 0xFF of a missing colour as well as a sent one above 7; owner 10 then gets
    // colour 2.
    owner_colour = colour > 7 ? id_colour(owner) : colour;
    steps_since_update = 0;
    shown_second = -1;
}

// A second change during a running announcement replaces its lines and starts the full time again.
void QuillCityState::announce_owner_change(const CityOwnerChange& change) {
    const std::string town = map_name_or_town(change.town);
    announce_line = Text(Text::BOLD_15, Text::LEFT, Text::WHITE,
                         prefix_tag(change.owner_name, change.owner_tag) + " took " + town + "!");
    announce_notice =
        Text(Text::REGULAR_12, Text::LEFT, Text::OFF_WHITE, "The " + town + " Monument has a new owner.");
    announce_symbol = change.symbol;
    announce_colour = change.colour;
    announce_time_left = ANNOUNCE_MS;
}

// The time of the last counted hit is left alone, so the gap between siege hits still holds on the
// next map.
void QuillCityState::clear_monument() {
    monument_shown = false;
    monument_town = 0;
    owner_id = 0;
    owner_name.clear();
    owner_tag.clear();
    monument_hp = 0;
    monument_max_hp = 1;
    shield_seconds = 0;
    hits_count = false;
    owner_symbol = 0;
    owner_colour = 0;
    steps_since_update = 0;
    shown_second = -1;
    plate_pending = false;
}

// A call that passes the gap test records a hit, even if the archive's damage is 0, so this cannot
// serve to preview the value.
int32_t QuillCityState::siege_hit_damage() {
    if (!monument_shown || !hits_count || siege_level == 0)
        return 0;
    const NxNode balance = nx_etc["QuillBalance.img"];
    // Read at each hit, so a changed balance takes effect at once.
    int64_t gap = balance["cityHitGapMs"].get_integer(0);
    if (gap <= 0)
        gap = DEFAULT_HIT_GAP_MS;
    const int64_t now = GameClock::now_ms();
    // The flag lets the first hit through whatever the clock reads. With a gap of 400, a hit
    // counted at 1000 blocks calls up to 1399, and 1400 counts again.
    if (hit_counted && now - last_hit_time < gap)
        return 0;
    hit_counted = true;
    last_hit_time = now;
    // The archive list starts at "0" for level 1. Level 3 reads entry "2", or falls back to 3 * 5
    // + 5 = 20; levels above 10 share entry "9".
    const int32_t level = std::min<int32_t>(siege_level, SIEGE_LEVEL_CAP);
    // The archive's value is untrusted: a damage line is never negative and
    // never wraps.
    const int64_t damage =
        balance["citySiegeHit"][std::to_string(level - 1)].get_integer(static_cast<int64_t>(level) * 5 + 5);
    return static_cast<int32_t>(std::clamp<int64_t>(damage, 0, std::numeric_limits<int32_t>::max()));
}

void QuillCityState::read_town_owners(PacketReader& reader) {
    const auto count = static_cast<uint8_t>(reader.read_byte());
    std::vector<TownOwner> owners;
    // Nine bytes are the kind and the two ids, the fixed head of an entry. The name, symbol and
    // colour behind it are read without a check, so a cut there throws and the old list stays.
    while (reader.remaining() >= 9 && owners.size() < count) {
        TownOwner owner;
        owner.kind = static_cast<uint8_t>(reader.read_byte());
        owner.region_id = reader.read_int();
        owner.owner_id = reader.read_int();
        owner.owner_name = reader.read_string();
        owner.symbol = city_symbol(reader.read_byte());
        const auto colour = static_cast<uint8_t>(reader.read_byte());
        owner.colour = colour > 7 ? id_colour(owner.owner_id) : colour;
        if (owner.owner_id == 0) {
            owner.owner_name.clear();
            owner.symbol = 0;
        }
        owners.push_back(std::move(owner));
    }
    set_town_owners(std::move(owners));
}

void QuillCityState::set_town_owners(std::vector<TownOwner> owners) {
    town_owners = std::move(owners);
    ++town_owners_version;
}

// The pointer leads into town_owners and is valid only until that list is replaced or reset; do
// not keep it.
const TownOwner* QuillCityState::find(uint8_t kind, int32_t region_id) const {
    for (const TownOwner& owner : town_owners)
        if (owner.kind == kind && owner.region_id == region_id)
            return &owner;
    return nullptr;
}

// With the Siege level back at 0, siege_hit_damage returns 0 until a new alliance block arrives.
void QuillCityState::clear_alliance() {
    alliance_known = false;
    alliance_gold = 0;
    siege_level = 0;
    next_level_price = 0;
    depositors.clear();
    held_towns.clear();
    emblem_symbol = 0;
    emblem_colour = 0;
    has_emblem = false;
    emblem_price = 0;
    ++alliance_version;
}

// Both counters return to 0 too, and the art counts as not loaded.
void QuillCityState::reset() { *this = QuillCityState(); }

}  // namespace pq
