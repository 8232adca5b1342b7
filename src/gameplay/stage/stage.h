#pragma once

#include "app/core/point.h"
#include "app/core/singleton.h"
#include "character/player/player.h"
#include "gameplay/combat/combat.h"
#include "character/player/skill_macros.h"
#include "gameplay/map/map_backgrounds.h"
#include "gameplay/map/map_effect_list.h"
#include "gameplay/map/map_info.h"
#include "gameplay/map/map_obstacles.h"
#include "gameplay/map/map_portals.h"
#include "gameplay/map/map_screen_effect.h"
#include "gameplay/map/map_tiles_objs.h"
#include "gameplay/map/weather.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_doors.h"
#include "gameplay/mapobjects/map_drops.h"
#include "gameplay/mapobjects/map_mists.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/map_npcs.h"
#include "gameplay/mapobjects/map_reactors.h"
#include "gameplay/mapobjects/map_summons.h"
#include "gameplay/mapobjects/pet_loot.h"
#include "gameplay/physics/physics.h"
#include "gameplay/stage/camera.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/key_mapping.h"

#include <cstdint>
#include <string>

namespace pq {

class Char;
class Mob;
struct CharEntry;

// The current map and everything on it: the camera, the footholds, the map's
// still parts, the short-lived effects, the weather and the small values the
// server sets for the map. Built once during static initialisation, so its
// construction reads no archive, font, GL or audio; the art is taken when a
// map loads and drawn on first use. The camera, the portals and the sound
// listener follow the player's character, which a map change keeps.
class Stage : public Singleton<Stage> {
public:
    enum State : int32_t { INACTIVE = 0, ACTIVE = 2 };

    // Every value 0 or empty, INACTIVE; the camera's view is the screen's.
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // One-time preparation of the map objects' shared art at start-up.
    void init();

    // A new character record: the Player is rebuilt from it (the old one is
    // destroyed) and becomes the receiver of action keys.
    void load_player(const CharEntry& entry);
    Player& get_player() { return player_; }
    const Player& get_player() const { return player_; }
    // Null until the first character record.
    Playable* get_playable() { return playable_; }
    // The player when the oid is the player's, else the other character with
    // that oid; null when there is none.
    Char* get_character(int32_t oid);
    bool is_player(int32_t oid) const { return oid == player_.get_oid(); }
    // That character (the player or another) shows the effect; nothing when
    // no character has that oid.
    void show_char_effect(int32_t oid, Char::Effect effect);

    // Loads the map and respawns the player at the portal, once per clear: on
    // an ACTIVE Stage nothing is loaded. The Stage is ACTIVE afterwards.
    void load(int32_t map_id, uint8_t portal_id);
    // Leaves the map: the containers empty, the state INACTIVE; the map's
    // still parts stay until the next load.
    void clear();
    // One fixed 8 ms step of the map; nothing while INACTIVE but the
    // countdown, which runs on through a map change.
    void update();
    // The map, back to front; nothing while INACTIVE.
    void draw(float alpha) const;

    // The climb key: grabs the ladder or rope at the player going up or down.
    void check_ladders(bool up);
    // The portal key: the portal under the player warps inside the map or
    // asks the server for the map change.
    void check_portals();

    // Map ready: opcode 207, then 128 {17, 12} when the account flag is set.
    void send_map_ready() const;

    // Input that no window takes.
    void send_key(KeyType type, int32_t action, bool pressed);
    Cursor::State send_cursor(bool pressed, Point<int16_t> cursor);
    const Mob* find_mob_at(Point<int16_t> cursor) const;
    bool is_pet_at(Point<int16_t> cursor) const;

    // Combat and skill objects shake the screen when the ScreenShake setting
    // is "true"; the values are cut to 16 bits.
    void shake_screen(int32_t strength, int32_t duration, int32_t delay);

    // Moves the player to the floor under a spot that the server names;
    // false, with a line in the quill log, when there is no floor.
    bool place_player(Point<int16_t> spot);

    State get_state() const { return state_; }
    bool is_active() const { return state_ == ACTIVE; }
    int32_t get_map_id() const { return map_id_; }
    Camera& get_camera() { return camera_; }
    const Camera& get_camera() const { return camera_; }
    Physics& get_physics() { return physics_; }
    const MapInfo& get_mapinfo() const { return map_info_; }
    const MapTilesObjs& get_tiles_objs() const { return tiles_objs_; }
    const MapBackgrounds& get_backgrounds() const { return backgrounds_; }
    const MapObstacles& get_obstacles() const { return obstacles_; }
    const MapPortals& get_portals() const { return portals_; }
    const MapScreenEffect& get_screen_effect() const { return screen_effect_; }
    MapEffectList& get_effect_list() { return effect_list_; }
    const Weather& get_weather() const { return weather_; }
    MapChars& get_chars() { return chars_; }
    const MapChars& get_chars() const { return chars_; }
    MapNpcs& get_npcs() { return npcs_; }
    const MapNpcs& get_npcs() const { return npcs_; }
    MapReactors& get_reactors() { return reactors_; }
    MapDrops& get_drops() { return drops_; }
    MapDoors& get_doors() { return doors_; }
    MapMists& get_mists() { return mists_; }
    MapMobs& get_mobs() { return mobs_; }
    const MapMobs& get_mobs() const { return mobs_; }
    MapSummons& get_summons() { return summons_; }
    const MapSummons& get_summons() const { return summons_; }
    const PetLoot& get_pet_loot() const { return pet_loot_; }
    Combat& get_combat() { return combat_; }
    const Combat& get_combat() const { return combat_; }
    // The player's skill macros and the queue of a used macro.
    SkillMacros& get_macros() { return macros_; }

    bool is_clock_shown() const { return clock_shown_; }
    uint8_t get_clock_hour() const { return clock_hour_; }
    uint8_t get_clock_minute() const { return clock_minute_; }
    uint8_t get_clock_second() const { return clock_second_; }
    bool is_timer_running() const { return timer_running_; }
    int32_t get_timer_seconds() const { return timer_seconds_; }
    int32_t get_combo() const { return combo_; }
    bool has_combo() const { return combo_ > 0; }
    int32_t get_energy() const { return energy_; }
    bool has_energy() const { return energy_ > 0; }

    // Shows the clock and stops the countdown.
    void set_clock(uint8_t hour, uint8_t minute, uint8_t second);
    // Runs the countdown from a whole second and hides the clock. A running
    // countdown loses a second per 1000 ms of steps; one second after it
    // showed 0 it stops.
    void set_timer(int32_t seconds);
    void clear_clock();
    void set_combo(int32_t count) { combo_ = count; }
    // Held in 0..10000.
    void set_energy(int32_t value);
    // A map effect fixed on the screen, played once.
    void show_map_effect(const std::string& path);
    void toggle_obstacle(const std::string& name, int32_t state);
    // The weather at path from the root of Map.nx, with its message.
    void set_weather(const std::string& path, const std::string& message);
    void clear_weather();

    // The image node of a map in Map.nx: Map/Map<id / 10^8>/<9 digits>.img.
    static std::string map_path(int32_t map_id);

private:
    void load_map(int32_t map_id);
    void respawn(uint8_t portal_id);
    // A screen point on the map: cursor - camera position, in 16 bits.
    Point<int16_t> map_point(Point<int16_t> cursor) const;
    // The held-key rules after the player's step: climb, portal, seat.
    void apply_key_rules();
    void draw_warning_tints() const;
    // One step of the running countdown.
    void step_countdown();
    // The pick-up key held asks the server for the drop in reach.
    void pick_up();
    // Body contact and mob shots after the player's step: a touching mob or
    // a shot over the hurt box costs HP and reports it (48).
    void apply_mob_hits();

    Camera camera_;
    // The pets' looting state, kept across maps.
    PetLoot pet_loot_;
    Physics physics_;
    Player player_;
    Playable* playable_ = nullptr;
    State state_ = INACTIVE;
    int32_t map_id_ = 0;
    MapInfo map_info_;
    MapTilesObjs tiles_objs_;
    MapBackgrounds backgrounds_;
    MapObstacles obstacles_;
    MapPortals portals_;
    // The map-object containers.
    MapReactors reactors_;
    MapChars chars_;
    MapNpcs npcs_;
    MapMobs mobs_;
    MapSummons summons_;
    MapDrops drops_;
    MapDoors doors_;
    MapMists mists_;
    MapScreenEffect screen_effect_;
    MapEffectList effect_list_;
    Weather weather_;
    // Built on the members above, which it keeps references to.
    Combat combat_{player_, chars_, mobs_, reactors_, physics_};
    SkillMacros macros_;
    uint8_t clock_hour_ = 0;
    uint8_t clock_minute_ = 0;
    uint8_t clock_second_ = 0;
    bool clock_shown_ = false;
    int32_t timer_seconds_ = 0;
    bool timer_running_ = false;
    // Milliseconds of steps toward the countdown's next second.
    int32_t timer_elapsed_ms_ = 0;
    int32_t combo_ = 0;
    int32_t energy_ = 0;
};

}  // namespace pq
