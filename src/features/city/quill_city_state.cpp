#include "features/city/quill_city_state.h"

#include "net/packet_reader.h"

#include <utility>

namespace pq {

namespace {

enum CityMode : int8_t { CITY_ALLIANCE = 0, CITY_TOWN_OWNERS = 3 };

uint8_t city_symbol(int8_t value) {
    const auto symbol = static_cast<uint8_t>(value);
    return symbol > 16 ? 0 : symbol;
}

uint8_t id_colour(int32_t id) {
    const int32_t colour = id % 8;
    return static_cast<uint8_t>(colour < 0 ? colour + 8 : colour);
}

}  // namespace

QuillCityState& QuillCityState::get() {
    static QuillCityState state;
    return state;
}

int8_t QuillCityState::read_packet(PacketReader& reader) {
    const int8_t mode = reader.read_byte();
    switch (mode) {
        case CITY_ALLIANCE:
            read_alliance(reader);
            break;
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
    for (uint16_t i = 0; i < giver_count && reader.available(); ++i) {
        AllianceDepositor giver;
        giver.name = reader.read_string();
        giver.gold = reader.read_long();
        givers.push_back(std::move(giver));
    }
    std::vector<int32_t> towns;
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

void QuillCityState::read_town_owners(PacketReader& reader) {
    const auto count = static_cast<uint8_t>(reader.read_byte());
    std::vector<TownOwner> owners;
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

const TownOwner* QuillCityState::find(uint8_t kind, int32_t region_id) const {
    for (const TownOwner& owner : town_owners)
        if (owner.kind == kind && owner.region_id == region_id)
            return &owner;
    return nullptr;
}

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

void QuillCityState::reset() { *this = QuillCityState(); }

}  // namespace pq
