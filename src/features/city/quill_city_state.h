#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

class PacketReader;

// One entry of the server's town-owner list.
struct TownOwner {
    static constexpr uint8_t TOWN = 0;
    static constexpr uint8_t SINGLE_MAP = 1;

    uint8_t kind = TOWN;
    int32_t region_id = 0;  // a town id for kind 0, a map id for kind 1
    int32_t owner_id = 0;  // 0: nobody owns it
    std::string owner_name;
    uint8_t symbol = 0;  // emblem symbol 0..16
    uint8_t colour = 0;  // emblem colour 0..7
};

// Who put gold into the alliance bank, and how much.
struct AllianceDepositor {
    std::string name;
    int64_t gold = 0;
};

// The city feature's state as the rest of the client reads it: the
// alliance's bank, Siege and emblem, and which side owns each town, each with
// a counter that changes whenever its part does, so readers rebuild what
// they made from it. The server's city packet (428) fills them; until it
// arrives nobody owns anything and the counters stay 0.
class QuillCityState {
public:
    static QuillCityState& get();

    // Alliance block (mode 0).
    bool alliance_known = false;
    int64_t alliance_gold = 0;
    uint8_t siege_level = 0;
    int64_t next_level_price = 0;  // 0 or less at the highest level
    std::vector<AllianceDepositor> depositors;
    std::vector<int32_t> held_towns;
    uint8_t emblem_symbol = 0;  // 0..16
    uint8_t emblem_colour = 0;  // 0..7
    bool has_emblem = false;
    int64_t emblem_price = 0;
    int32_t alliance_version = 0;

    // Town-owner list (mode 3).
    std::vector<TownOwner> town_owners;
    int32_t town_owners_version = 0;

    // Reads the mode byte and, for the modes kept here (0 and 3), the whole
    // body before anything is stored, so a cut body leaves the state as it
    // was (the reader throws). Returns the mode; other modes read nothing
    // more.
    int8_t read_packet(PacketReader& reader);

    // Replaces the whole list; the counter moves on.
    void set_town_owners(std::vector<TownOwner> owners);

    // The first town-region entry of that region; null when there is none.
    const TownOwner* find_town(int32_t region_id) const { return find(TownOwner::TOWN, region_id); }
    // The first entry of that kind for that region or map; null when none.
    const TownOwner* find(uint8_t kind, int32_t region_id) const;

    // Forgets the alliance block (the player left the guild or entered the
    // game); its counter moves on so readers notice.
    void clear_alliance();

    // Back to the start-up state (tests).
    void reset();

private:
    void read_alliance(PacketReader& reader);
    void read_town_owners(PacketReader& reader);
};

}  // namespace pq
