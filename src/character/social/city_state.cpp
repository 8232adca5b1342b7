/*
 * Keeps the last city packet data in one record for the whole run and answers questions about it.
 * The setters parse a body into fresh values and only then replace their part of the record. Who
 * owns an area comes from elsewhere: city_area_info combines the region of the current map with
 * the owner list in QuillCityState and caches the result, which the name tag emblem and the chat
 * notice then use. The pointers from the find functions lead into the stored vectors, so use them
 * at once and don't keep them past the next town list or city_reset.
 */
#include "character/social/city_state.h"

#include "app/game_clock.h"
#include "character/social/guild_state.h"
#include "features/city/quill_city_state.h"
#include "gameplay/mapobjects/npc_displays.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/guild/ui_guild.h"

#include <algorithm>
#include <utility>

namespace pq {

namespace {

struct CityStateData {
    bool received = false;
    int32_t fee = 0;
    int32_t fee_max = 0;
    int64_t received_at = 0;
    uint32_t towns_version = 0;
    std::vector<CityCitizen> citizens;
    std::vector<CityTown> towns;
    std::unordered_set<int32_t> citizen_ids;
    std::unordered_set<int32_t> friendly_ids;
    CityAreaInfo area;
    // The region and owner city_update_area_notice dealt with last. 0 already stands for no region
    // and no owner, so -1 marks that nothing was dealt with yet.
    int32_t notice_region = -1;
    int32_t notice_owner = -1;
};

CityStateData& city_data() {
    static CityStateData data;
    return data;
}

// The remainder takes the sign of the id in C++, hence the correction: 13 gives 5, and -3 gives -3
// and then 5.
uint8_t city_id_colour(int32_t id) {
    const int32_t colour = id % 8;
    return static_cast<uint8_t>(colour < 0 ? colour + 8 : colour);
}

// Bodies of modes 5 and 9: a count, then ids while whole ones remain.
std::unordered_set<int32_t> read_city_ids(PacketReader& reader) {
    std::unordered_set<int32_t> ids;
    // Without two bytes for the count the set stays empty, and the callers store it, so such a
    // body clears the old marks.
    if (reader.remaining() <= 1)
        return ids;
    const int16_t count = reader.read_short();
    // A negative count reads nothing. A count of 5 followed by 8 bytes gives two ids.
    for (int32_t i = 0; i < count && reader.remaining() >= 4; ++i)
        ids.insert(reader.read_int());
    return ids;
}

// The order of the reads is the packet's layout. The caller has checked only the 4 bytes of the
// id, so a body can still end inside a citizen; the throw then leaves city_set_towns before it
// stores anything.
CityCitizen read_city_citizen(PacketReader& reader) {
    CityCitizen citizen;
    citizen.id = reader.read_int();
    citizen.name = reader.read_string();
    citizen.level = reader.read_short();
    citizen.online = reader.read_byte() != 0;
    citizen.paid = reader.read_long();
    return citizen;
}

CityTown read_city_town(PacketReader& reader) {
    CityTown town;
    town.id = reader.read_int();
    town.name = reader.read_string();
    const auto symbol = static_cast<uint8_t>(reader.read_byte());
    town.symbol = symbol > 16 ? 0 : symbol;
    const auto colour = static_cast<uint8_t>(reader.read_byte());
    // Needs the id read above: town 21 with colour 9 gets 21 % 8 = 5.
    town.colour = colour > 7 ? city_id_colour(town.id) : colour;
    town.fee = reader.read_int();
    town.next_fee = reader.read_int();
    town.seconds_to_new_day = std::max(reader.read_int(), 0);
    town.has_city = reader.read_byte() != 0;
    const auto areas = static_cast<uint8_t>(reader.read_byte());
    for (uint16_t i = 0; i < areas && reader.remaining() >= 4; ++i)
        town.areas.push_back(reader.read_int());
    return town;
}

}  // namespace

void city_set_towns(PacketReader& reader) {
    const int32_t fee = reader.read_int();
    const int32_t fee_max = reader.read_int();
    std::vector<CityCitizen> citizens;
    // A body that ends after the fees is accepted and leaves both lists empty, which then replace
    // the old ones.
    if (reader.remaining() > 1) {
        const int16_t count = reader.read_short();
        for (int32_t i = 0; i < count && reader.remaining() >= 4; ++i)
            citizens.push_back(read_city_citizen(reader));
    }
    std::vector<CityTown> towns;
    if (reader.available()) {
        const auto count = static_cast<uint8_t>(reader.read_byte());
        for (uint16_t i = 0; i < count && reader.remaining() >= 4; ++i)
            towns.push_back(read_city_town(reader));
    }

    // Nothing is read from the packet below this point, so a throw while parsing can't leave new
    // fees beside old towns.
    CityStateData& data = city_data();
    data.received = true;
    data.fee = std::max(fee, 0);
    data.fee_max = std::max(fee_max, 0);
    data.citizens = std::move(citizens);
    data.towns = std::move(towns);
    // The base for each town's seconds_to_new_day, which counts from this moment.
    data.received_at = GameClock::now_ms();
    // Raised even when the new list equals the old one, so city_state_stamp changes with every
    // list received.
    ++data.towns_version;
    // A request of the towns tab may be done now, whether the window shows
    // or not.
    if (UIGuild* window = UI::get().get_element<UIGuild>())
        window->show_town_results();
}

void city_set_friendly_ids(PacketReader& reader) { city_data().friendly_ids = read_city_ids(reader); }

void city_set_citizen_ids(PacketReader& reader) { city_data().citizen_ids = read_city_ids(reader); }

bool city_data_received() { return city_data().received; }

int32_t city_fee() { return city_data().fee; }

int32_t city_fee_max() { return city_data().fee_max; }

int64_t city_towns_received_at() { return city_data().received_at; }

const std::vector<CityTown>& city_towns() { return city_data().towns; }

const std::vector<CityCitizen>& city_citizens() { return city_data().citizens; }

const CityTown* city_find_town(int32_t id) {
    for (const CityTown& town : city_data().towns)
        if (town.id == id)
            return &town;
    return nullptr;
}

const CityCitizen* city_find_citizen(int32_t id) {
    for (const CityCitizen& citizen : city_data().citizens)
        if (citizen.id == id)
            return &citizen;
    return nullptr;
}

int64_t city_state_stamp() {
    // Going through uint32_t keeps a negative counter from filling the upper half with ones. Towns
    // version 2 and owner version 5 give 2 * 4294967296 + 5 = 8589934597.
    const auto area = static_cast<uint32_t>(QuillCityState::get().town_owners_version);
    return static_cast<int64_t>((static_cast<uint64_t>(city_data().towns_version) << 32) | area);
}

void city_add_friendly_ids(std::unordered_set<int32_t>& ids) {
    ids.insert(city_data().friendly_ids.begin(), city_data().friendly_ids.end());
}

bool city_friendly_ids_contains(int32_t id) { return id != 0 && city_data().friendly_ids.count(id) > 0; }

bool city_citizen_ids_contains(int32_t id) { return id != 0 && city_data().citizen_ids.count(id) > 0; }

void city_clear_citizen_ids() { city_data().citizen_ids.clear(); }

void city_clear_friendly_ids() { city_data().friendly_ids.clear(); }

// The returned reference is to the cache itself, which a later call refills in place after a map
// change or a new owner list. Copy what must outlast that.
const CityAreaInfo& city_area_info() {
    CityAreaInfo& area = city_data().area;
    const int32_t map_id = Stage::get().get_map_id();
    const QuillCityState& city = QuillCityState::get();
    if (area.valid && area.map_id == map_id && area.area_counter == city.town_owners_version)
        return area;
    area.valid = true;
    area.map_id = map_id;
    area.area_counter = city.town_owners_version;
    area.region = map_region(map_id);
    // The owner fields are emptied first because the object is reused: a region without an owner
    // would otherwise show the previous area's owner.
    area.owner_id = 0;
    area.owner_name.clear();
    area.symbol = 0;
    area.colour = 0;
    if (area.region != 0)
        if (const TownOwner* owner = city.find_town(area.region); owner != nullptr && owner->owner_id != 0) {
            area.owner_id = owner->owner_id;
            area.owner_name = owner->owner_name;
            area.symbol = owner->symbol;
            area.colour = owner->colour;
        }
    return area;
}

// Symbol and colour are written only when the result is true; otherwise the caller's values stay
// as they were.
bool city_emblem_for(int32_t id, uint8_t& symbol, uint8_t& colour) {
    if (!city_citizen_ids_contains(id))
        return false;
    const CityAreaInfo& area = city_area_info();
    if (area.owner_id == 0)
        return false;
    symbol = area.symbol;
    colour = area.colour;
    return true;
}

bool city_town_owns_area(int32_t town_id) {
    if (town_id == 0 || guild_id() >= 1 || guild_capacity() >= 1)
        return false;
    const CityTown* town = city_find_town(town_id);
    if (town == nullptr)
        return false;
    const int32_t region = map_region(Stage::get().get_map_id());
    if (region == 0)
        return false;
    // An entry for the region settles the answer, even one that names another town or nobody. If
    // it names town 7, town 9 gets false although its own areas include the region.
    if (const TownOwner* owner = QuillCityState::get().find_town(region))
        return owner->owner_id == town_id;
    return std::find(town->areas.begin(), town->areas.end(), region) != town->areas.end();
}

void city_update_area_notice() {
    CityStateData& data = city_data();
    const CityAreaInfo& area = city_area_info();
    if (area.region == data.notice_region && area.owner_id == data.notice_owner)
        return;
    if (area.owner_id != 0 && !area.owner_name.empty()) {
        auto* chat = UI::get().get_element<UIChatBar>();
        // Returns before the pair below is stored, so the next step finds the same difference and
        // tries again.
        if (chat == nullptr)
            return;
        chat->add_line(area.owner_name + " area: " + area.owner_name +
                           " members and citizens are safe from each other here.",
                       ChatLineType::NOTICE);
    }
    // Stored for unowned areas too. Walking from an area of town 7 to an unowned one and back
    // therefore announces town 7 again.
    data.notice_region = area.region;
    data.notice_owner = area.owner_id;
}

void city_reset() {
    CityStateData& data = city_data();
    // The version survives the reset and moves on, say from 5 to 6. Starting again at 0 would let
    // a later list repeat a stamp that a reader still remembers.
    const uint32_t version = data.towns_version + 1;
    data = CityStateData();
    data.towns_version = version;
}

std::string city_citizenships_text() {
    const std::vector<CityTown>& towns = city_data().towns;
    if (towns.empty())
        return std::string();
    // Three towns are all named, while four give two names and "and 2 more", so "and 1 more" can't
    // occur.
    const size_t named = towns.size() < 4 ? towns.size() : 2;
    std::string text;
    for (size_t i = 0; i < named; ++i) {
        if (i > 0)
            text += ", ";
        text += towns[i].name;
    }
    if (named < towns.size())
        text += " and " + std::to_string(towns.size() - named) + " more";
    return text;
}

}  // namespace pq
