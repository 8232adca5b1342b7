#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/point.h"
#include "app/core/singleton.h"
#include "gameplay/autoplay/attack_model.h"
#include "gameplay/autoplay/attack_plan.h"
#include "gameplay/autoplay/platform_graph.h"
#include "ui/widgets/key_mapping.h"

namespace pq {

class Combat;
class Player;
class Stage;

// A ladder or rope climb that route following runs over several steps.
struct ClimbTask {
    bool active = false;
    bool upwards = true;
    // The player has been on the ladder during this climb.
    bool mounted = false;
    int16_t ladder_x = 0;
    int16_t top_y = 0;
    int16_t bottom_y = 0;
    int32_t steps = 0;
};

class OtherChar;

// The city monument while its siege is closed: it cannot be hit, so it is no
// target.
bool is_closed_monument(int32_t template_id);
// Whether another character may be attacked on a PvP map: the player's flag
// is on, the character is visible, alive, no game master, no party or guild
// member, not friendly to the player's city, and within 800 px across and
// 260 px upright.
bool is_valid_pvp_target(const Player& player, const OtherChar& other);

// Whether the Item.nx "spec" of a consumable restores HP (or MP): its "hp"
// or "hpR" ("mp" or "mpR") above 0. Read once per item and kept.
bool consume_restores(int32_t item_id, bool hp);
// Forgets what consume_restores kept (tests that change the Item archive).
void reset_consume_restores();

// Plays the player's character by itself through the same key actions a
// person presses. One instance for the run; everything runs on the game
// thread inside the Stage's fixed step. The preferences (aim, skills, the
// potion thresholds) are the program-wide auto_play_settings record.
class AutoPlay : public Singleton<AutoPlay> {
public:
    // Steps of assist after a key of the person.
    static constexpr int32_t ASSIST_STEPS = 375;
    // Steps a press of a skill key by the person keeps assist alive.
    static constexpr int32_t SKILL_KEY_STEPS = 125;

    // On from off (chat line, fresh start) or off from on (keys released);
    // either way a started climb, drop or ladder exit is forgotten.
    void toggle();
    // One step of the Stage; nothing while off.
    void step(Stage& stage);
    // Every key event of the active Stage, first, before it is dispatched.
    void on_key(KeyType type, int32_t action, bool pressed);
    // Forgets what belonged to the map being left; enabled and the
    // preferences stay.
    void reset();

    // The preferences, read from the program-wide record; the potion
    // thresholds are kept in 10..90 whatever the record holds.
    static bool use_skills();
    static bool aim();
    static int16_t hp_threshold();
    static int16_t mp_threshold();

    bool is_enabled() const { return enabled; }
    bool is_player_in_control() const { return enabled && assist_steps != 0; }
    // The facing of a PvP plan, which Combat follows before an attack.
    bool get_planned_facing(bool& right) const;

    // Key primitives: simulated presses and releases sent to the player.
    void set_key(int32_t action, bool pressed);
    void set_attack_key(bool pressed);
    void release_keys();

    // One action step with the plan: keeps buffs and summons up, presses
    // support macros, and otherwise fires the planned move.
    void act(Player& player, const AttackPlan& current);
    // Uses one skill now and records it in the attack model.
    void cast_skill(Player& player, int32_t skill);

    int32_t player_platform(const Player& player) const;
    int32_t platform_under(Point<int16_t> p) const;
    bool is_live_target(int32_t oid) const;
    // Runs the route search from where the player stands.
    void update_routes(const Player& player);

    // Target selection: the cheapest reachable mob, kept unless another is
    // at least 150 cheaper. choose_target searches the routes first;
    // rank_targets ranks over the routes as they stand.
    void choose_target(const Player& player);
    void rank_targets(const Player& player);
    // Ends the current target; it is skipped for IGNORE_STEPS.
    void give_up_target();
    // Logs a change of the plan's PvP target.
    void log_pvp_target();

    // Route following: one step toward the point over the platform graph.
    void route_to(const Player& player, Point<int16_t> target);
    // Counts a start of the edge; the fourth blocks it and answers false.
    bool try_edge(uint64_t key);
    // Hides the edge from the search for BLOCK_STEPS.
    void block_edge(uint64_t key);
    void walk_toward(Point<int16_t> position, Point<int16_t> target);
    void hold_direction(bool right);
    void stop_walking();
    void follow_edge(const Player& player, int32_t from, const PlatformEdge& edge);
    // One step of the ladder climb; false when the player left the ladder
    // on his own.
    bool climb_step(const Player& player);
    void leave_ladder_or_seat(const Player& player);
    void jump_down_step();

    // Potions: when HP (else MP) is below its threshold, one potion is
    // offered to the player, the flask first. The step runs the check when
    // potion_cooldown is 0.
    void check_potions();
    // True when a potion was found and offered, even when the player refused
    // it (the refusal sets no cooldown, so the next step tries again).
    bool use_potion(bool hp);

    // The trail line every 8th step and the stuck test, every enabled step.
    void record_trail(const Player& player);
    // Appends one report to autoplay_stuck.log and says so in the chat; a
    // file that cannot be opened drops the report silently.
    void write_stuck_report(const Player& player);
    // The state line of the debug log on every 16th step while it is open.
    void write_debug_line(const Player& player);

    // Steps a given-up mob is skipped.
    static constexpr int32_t IGNORE_STEPS = 625;
    // Steps a failing edge stays out of the search.
    static constexpr int32_t BLOCK_STEPS = 2500;
    // Steps from a potion to the next check.
    static constexpr int32_t POTION_COOLDOWN_STEPS = 62;
    // The trail: one line every 8th step, the last 30 seconds kept.
    static constexpr int32_t TRAIL_EVERY = 8;
    static constexpr int32_t TRAIL_LINES = 480;
    // Steps without an attack within STUCK_RADIUS px of the anchor before a
    // stuck report.
    static constexpr int32_t STUCK_STEPS = 1250;
    static constexpr int32_t STUCK_RADIUS = 150;
    // The debug line's period in steps.
    static constexpr int32_t LOG_EVERY = 16;

    // State of the controller.
    bool enabled = false;
    int32_t target_oid = 0;
    std::map<int32_t, bool> held_keys;
    int32_t retarget_steps = 0;
    std::string decision;
    int32_t near_oid = 0;
    int32_t plan_countdown = 0;
    std::unordered_map<int32_t, int32_t> ignored_mobs;
    int32_t potion_cooldown = 0;
    std::map<int32_t, bool> player_keys;
    std::map<int32_t, int32_t> player_skill_keys;
    int32_t assist_steps = 0;

    // The bound moves as auto-play sees them.
    AttackModel attack_model;

    // The attack plan and target bookkeeping.
    AttackPlan plan;
    int32_t pvp_logged_target = 0;
    std::string pvp_logged_name;
    // Held in 64 bits: a route cost may lie just below 2^31 and a walk
    // across the map adds to it.
    int64_t target_best_cost = INT32_MAX;

    // The map as a graph, and the routes over it.
    PlatformGraph graph;
    std::vector<int32_t> route_cost;
    std::vector<int16_t> route_entry_x;
    std::vector<const PlatformEdge*> route_first_edge;
    std::unordered_map<uint64_t, int32_t> blocked_edges;

    // Route following.
    std::unordered_map<uint64_t, int32_t> edge_attempts;
    int32_t blocked_moves = 0;
    Point<int16_t> still_position;
    int32_t still_steps = 0;
    int32_t route_steps = 0;
    int32_t unstick_jumps = 0;
    ClimbTask climb;
    int16_t leave_x = 0;
    bool run_up = false;
    int32_t jump_down_steps = 0;
    int32_t move_cooldown = 0;
    int32_t key_release_steps = 0;

    // The trail, the stuck state and the debug line's counter live for the
    // run: neither reset nor toggle clears them. The step counters are wide
    // so that a run of months cannot wrap them.
    std::vector<std::string> trail;
    int32_t trail_start = 0;
    int64_t trail_steps = 0;
    Point<int16_t> stuck_anchor;
    int32_t stuck_attacks = 0;
    int64_t stuck_steps = 0;
    bool stuck_reported = false;
    int64_t log_steps = 0;

    // Every key sent to the player, kept only while record_sent is set (for
    // tests and the debug tools).
    bool record_sent = false;
    std::vector<std::pair<int32_t, bool>> sent;

private:
    void send(Player& player, int32_t action, bool pressed);
    void charging_branch();
    void assist_branch(Player& player);
    void playing_branch(Stage& stage, Player& player);
    void build_graph(Stage& stage);
    void release_left_right();
    // Forgets a started climb, drop and ladder exit: the person or a toggle
    // takes over from them.
    void drop_moves();
    // Lets go of the attack key and both keydown moves.
    void release_attacks(Combat& combat);
    void tap_jump();
    // What a change of target resets.
    void restart_target_progress();
    void chase(Stage& stage, const Player& player);
    // The route search's blocked keys, kept so a step allocates nothing.
    std::vector<uint64_t> blocked_keys_;
    // The example mob of the no-target line.
    std::string target_example_;
    // The debug line, rebuilt in place every time it is due.
    std::string debug_line_;
};

}  // namespace pq
