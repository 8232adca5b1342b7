#pragma once

// FieldWorld: the test server's side of a hunting field. It moves the client
// onto a map built from one of the test layouts, puts monsters on named
// platforms, and checks every movement the client reports (opcode 41)
// against the layout: a fragment on the ground stands on its foothold, one
// on a ladder holds on to a ladder, and no step is longer than walking,
// jumping or falling allows. With the tag rule, a monster the player comes
// close to on its platform is removed and comes back on the next platform
// of the field's list.
//
// The world keeps its own clock, in milliseconds: a test that runs the
// client in process advances it with each game step, so a seed repeats a
// run; serve() runs it on the steady clock over a connection.

#include "layouts/map_layouts.h"
#include "testserver/field_character.h"
#include "testserver/field_figures.h"
#include "testserver/packet.h"
#include "testserver/scenario.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pq::testserver {

// Where a monster stands: a named platform and an x on it.
struct FieldSpot {
    std::string platform;
    int16_t x = 0;
};

// A layout with its names, its map id and its monsters.
struct FieldPlan {
    layouts::MapLayout layout;
    int32_t map_id = 0;
    // A point on each named platform (a foothold of its chain lies there).
    std::map<std::string, std::pair<int16_t, int16_t>> names;
    // The monsters present from the start.
    std::vector<FieldSpot> spawns;
    // Where tagged monsters come back, in order; the list is used once.
    std::vector<FieldSpot> tag_list;
    // Where killed monsters come back: rounds of these spots, each round in
    // an order the seed picks, the traps last. A trap is a platform the
    // player cannot leave: while he stands on one, monsters come back there.
    std::vector<FieldSpot> kill_spots;
    std::vector<FieldSpot> traps;
    int32_t mob_id = 100100;
};

// The plan of a layout by name: "autoplay" is the auto-play field (map
// 100000002). Nothing for an unknown name.
std::optional<FieldPlan> field_plan(std::string_view layout);

class FieldWorld {
public:
    // Closer than this across, on the monster's platform, tags it.
    static constexpr int32_t TAG_REACH = 80;
    // A tagged monster comes back this long after it was removed.
    static constexpr int64_t RESPAWN_MS = 400;
    // A spawn lies up to this far beside its spot, chosen by the seed.
    static constexpr int32_t SPOT_JITTER = 20;

    FieldWorld(FieldPlan plan, uint32_t seed = 1, bool tag = true);

    // The monsters of the start; with change_field, the field change
    // first, and the monsters once the client reports the map shown (207).
    std::vector<Packet> start(bool change_field);
    // One packet of the client: a 41 is checked, and may tag a monster.
    std::vector<Packet> receive(const std::vector<uint8_t>& body);
    // Moves the clock on: monsters due come back.
    std::vector<Packet> advance(int64_t ms);

    // Serves the connection on the steady clock until the client hangs up,
    // the server stops or the time is over (0: no end); its rejections and
    // tags go to the server's log as they happen. Fails when a fragment was
    // rejected.
    Scenario::Call serve(std::chrono::milliseconds time = std::chrono::milliseconds(0));

    int64_t now_ms() const { return now_; }
    int32_t map_id() const { return plan_.map_id; }
    // Rejections and tags, in order ("rejected 41 ...", "tagged ...").
    const std::vector<std::string>& log() const { return log_; }
    size_t rejected() const { return rejected_; }
    size_t checked() const { return checked_; }
    // The platforms whose monsters were tagged, in order.
    const std::vector<std::string>& tagged() const { return tagged_; }
    // The floor y of the named platform at x; nothing in a gap.
    std::optional<int16_t> floor_y(const std::string& platform, int16_t x) const;

    // Fighting: from now on every monster has max_hp HP (the maxHP its
    // Mob.nx image names). The client's close and magic attacks (44, 46) take
    // HP from the monsters they name that stand within HIT_REACH of the
    // player's last reported position, each answered by its HP gauge (250);
    // hits on monsters farther away are rejected and logged. A monster at 0
    // HP dies (237) and leaves gold the pets may take (268, pick-up type 2)
    // where it stood; another comes RESPAWN_AFTER_KILL_MS later on the next
    // spot of the plan's kill rounds (or the player's trap).
    void fight(int64_t max_hp);
    static constexpr int32_t HIT_REACH_X = 600;
    static constexpr int32_t HIT_REACH_Y = 200;
    static constexpr int64_t RESPAWN_AFTER_KILL_MS = 5000;
    // Buffs: a skill use (91) of one of these skills is answered with its
    // buff (32) for the seconds given, and with its end (33) after them.
    void grant_buffs(std::map<int32_t, int32_t> seconds_by_skill) { buffs_ = std::move(seconds_by_skill); }
    // The skills of every skill use received, in order.
    const std::vector<int32_t>& skill_uses() const { return skill_uses_; }
    // The platforms of the monsters killed, in order, and where on them.
    const std::vector<std::string>& killed() const { return killed_; }
    const std::vector<int16_t>& killed_x() const { return killed_x_; }
    size_t rejected_hits() const { return rejected_hits_; }
    // The move of every attack received (0 the regular attack), in order.
    const std::vector<int32_t>& attacks() const { return attacks_; }
    // The largest number of monsters one attack named.
    int32_t most_targets() const { return most_targets_; }

    // The field character's kit (see FieldCharacter): given on entering the
    // field, with the kit's buffs and summons answered. A summon's use (91)
    // brings it out (175) where the use names, or at the player, and takes
    // it away (176) after its seconds; a second use replaces it. A pet's
    // request for a drop (170) of a live drop is answered with the drop taken
    // by that pet (269); others are logged.
    void equip(FieldKit kit);
    const FieldCharacter* character() const { return character_ ? &*character_ : nullptr; }
    // Drops lying on the field, by oid.
    size_t drops_lying() const { return drops_.size(); }
    // What the run measured so far (without the client's log).
    FieldFigures figures() const;
    // Writes the figures as JSON to the file, with the autoplay.log beside
    // it when there is one; false when the file cannot be written. With a
    // path set, serve() writes them when it ends.
    bool write_figures(const std::string& path) const;
    void write_figures_when_served(std::string path) { figures_path_ = std::move(path); }

private:
    struct Monster {
        int32_t oid = 0;
        std::string platform;
        int16_t x = 0;
        int16_t y = 0;
        int64_t hp = 0;
        int64_t spawned_at = 0;
    };
    struct Pending {
        int64_t due = 0;
        FieldSpot spot;
    };

    std::optional<Packet> spawn(const FieldSpot& spot);
    void enter_field(std::vector<Packet>& out);
    void reject(const std::string& why, const std::string& fields);
    // The chain (platform) number of a foothold; -1 for none or a wall.
    int32_t chain_of(uint16_t foothold) const;
    int32_t named_chain(const std::string& name) const;
    int32_t next_random(int32_t range);
    // Where the next killed monster comes back.
    FieldSpot next_kill_spot();
    void take_hits(const std::vector<uint8_t>& body, std::vector<Packet>& out);
    void use_skill(const std::vector<uint8_t>& body, std::vector<Packet>& out);
    void pet_pickup(const std::vector<uint8_t>& body, std::vector<Packet>& out);

    FieldPlan plan_;
    bool tag_;
    uint32_t random_;
    std::vector<int32_t> chain_;  // by foothold position
    std::map<uint16_t, size_t> foothold_index_;
    int16_t max_fall_ = 0;
    int64_t now_ = 0;
    int32_t next_oid_ = 5000;
    size_t next_tag_spot_ = 0;
    bool first_move_ = true;
    bool was_climbing_ = false;  // the last fragment held a ladder or rope
    int64_t knocked_back_until_ = 0;  // after a monster's touch, the flight
    bool on_field_ = false;
    std::vector<Monster> monsters_;
    std::vector<Pending> pending_;
    std::vector<std::string> log_;
    std::vector<std::string> tagged_;
    size_t rejected_ = 0;
    size_t checked_ = 0;
    int64_t max_hp_ = 0;
    int16_t player_x_ = 0;
    int16_t player_y_ = 0;
    int32_t player_chain_ = -1;  // the platform last stood on
    std::vector<FieldSpot> kill_round_;
    int32_t next_drop_oid_ = 90000;
    std::vector<std::string> killed_;
    std::vector<int16_t> killed_x_;
    std::vector<int32_t> attacks_;
    size_t rejected_hits_ = 0;
    int32_t most_targets_ = 0;
    std::map<int32_t, int32_t> buffs_;
    std::vector<int32_t> skill_uses_;
    std::vector<std::pair<int64_t, int32_t>> buff_ends_;
    std::optional<FieldCharacter> character_;
    uint32_t seed_ = 1;
    std::map<int32_t, int32_t> summons_;  // skill -> seconds
    struct Summoned {
        int32_t oid = 0;
        int32_t skill = 0;
        int64_t ends = 0;
    };
    std::vector<Summoned> summoned_;
    int32_t next_summon_oid_ = 70000;
    std::map<int32_t, std::pair<int16_t, int16_t>> drops_;  // oid -> where it lies
    std::map<std::string, int32_t> kills_by_platform_;
    std::vector<int64_t> spawn_to_kill_ms_;
    int64_t hits_ = 0;
    int32_t drops_made_ = 0;
    int32_t drops_looted_ = 0;
    std::string figures_path_;
};

}  // namespace pq::testserver
