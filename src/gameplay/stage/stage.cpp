#include "gameplay/stage/stage.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "character/social/city_state.h"
#include "character/mini_rooms.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "features/outposts/outpost_display.h"
#include "features/open_boss/boss_clock_display.h"
#include "gameplay/autoplay/auto_play.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/map/day_cycle.h"
#include "gameplay/mapobjects/hired_merchants.h"
#include "gameplay/physics/quill_log.h"
#include "net/handlers/login/login_records.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "render/color.h"
#include "render/graphics_gl.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_char_info.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pq {

namespace {

constexpr int32_t MAX_ENERGY = 10000;
// The mode of the player-interaction packet that enters a shop room.
constexpr int8_t VISIT_ROOM = 4;

// Quality thresholds of the GraphicsQuality setting.
constexpr uint8_t FRONT_BACKGROUNDS_ABOVE = 10;
constexpr uint8_t OBSTACLES_ABOVE = 25;
constexpr uint8_t MISTS_ABOVE = 25;
constexpr uint8_t WEATHER_ABOVE = 50;

int16_t to16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

uint16_t to_u16(int32_t v) {
    return static_cast<uint16_t>(std::clamp<int32_t>(v, 0, UINT16_MAX));
}

// value × 100 / max in 64 bits: HP above 21,474,836 overflows 32 bits.
int64_t percent(int32_t value, int32_t max) {
    return static_cast<int64_t>(value) * 100 / max;
}

// A screen tint while value is at most warning percent of max: the colour's
// opacity at the threshold, up to span more as the value nears 0.
void draw_warning_tint(int32_t value, int32_t max, int32_t warning, Color tint, float span) {
    if (max <= 0 || warning <= 0)
        return;
    const int64_t p = percent(value, max);
    if (p > warning)
        return;
    const float opacity = (1.0f - static_cast<float>(p) / static_cast<float>(warning)) * span + tint.a();
    GraphicsGL::get().draw_screen_fill(tint.r(), tint.g(), tint.b(), opacity);
}

}  // namespace

Stage::Stage() {
    // A taken drop flies to its looter while the looter is on the map.
    drops_.set_looter_finder([this](int32_t oid, int8_t pet) -> const PhysicsObject* {
        const Char* looter = get_character(oid);
        if (looter == nullptr)
            return nullptr;
        if (pet >= 0 && pet < Char::PET_SLOTS) {
            const PetLook& look = looter->get_pet(static_cast<uint8_t>(pet));
            if (look.get_item_id() != 0)
                return &look.get_body();
        }
        return &looter->get_physics_object();
    });
}

void Stage::init() {
    drops_.init();
}

std::string Stage::map_path(int32_t map_id) {
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%09d", map_id);
    return "Map/Map" + std::to_string(map_id / 100000000) + "/" + digits + ".img";
}

void Stage::load(int32_t map_id, uint8_t portal_id) {
    if (state_ == INACTIVE) {
        load_map(map_id);
        // The character is on this map now, also after a change within the
        // game (the character record named only the first).
        player_.get_stats().set_mapid(map_id);
        respawn(portal_id);
    }
    state_ = ACTIVE;
}

void Stage::load_player(const CharEntry& entry) {
    player_ = Player(entry);
    playable_ = &player_;
    // Macros belong to one character: the next one starts without them
    // until the server sends its own.
    macros_.clear();
}

Char* Stage::get_character(int32_t oid) {
    if (is_player(oid))
        return &player_;
    return chars_.get_char(oid);
}

void Stage::show_char_effect(int32_t oid, Char::Effect effect) {
    if (Char* character = get_character(oid))
        character->show_effect(effect);
}

void Stage::load_map(int32_t map_id) {
    map_id_ = map_id;
    const NxNode src = nx_map.resolve(map_path(map_id));
    // The footholds come before the info: they are its camera range when the
    // info names none.
    tiles_objs_ = MapTilesObjs(src);
    backgrounds_ = MapBackgrounds(src["back"]);
    physics_ = Physics(src["foothold"]);
    map_info_ = MapInfo(src, physics_.get_fht().get_walls(), physics_.get_fht().get_borders());
    portals_ = MapPortals(src["portal"], map_id);
    obstacles_ = MapObstacles(src["env"]);
}

void Stage::respawn(uint8_t portal_id) {
    Music(map_info_.get_bgm()).play();
    const Point<int16_t> spawn = portals_.get_portal_by_id(portal_id);
    const Point<int16_t> position = physics_.get_y_below(spawn);
    player_.respawn(position, map_info_.is_underwater());
    camera_.set_position(position);
    camera_.set_view(map_info_.get_walls(), map_info_.get_borders());
}

void Stage::clear() {
    AutoPlay::get().reset();
    HiredMerchants::get().clear();
    MiniRooms::get().clear();
    state_ = INACTIVE;
    // The containers clear in order: other characters, NPCs, mobs, summons,
    // drops, doors, mists; then the effect list, then reactors.
    chars_.clear();
    npcs_.clear();
    mobs_.clear();
    summons_.clear();
    drops_.clear();
    doors_.clear();
    mists_.clear();
    effect_list_.clear();
    reactors_.clear();
    combat_.clear();
    // The Quill displays reset here; the monument and the city's id lists
    // belong to a map.
    outpost_display().clear();
    boss_clock_display().reset();
    QuillCityState::get().clear_monument();
    city_clear_citizen_ids();
    city_clear_friendly_ids();
    weather_.clear();
}

void Stage::update() {
    // The server's time limit keeps running while a map change fades, and
    // whether or not a clock window shows it.
    step_countdown();
    if (state_ != ACTIVE)
        return;
    // Combat steps first: its skill domes bound this step's movement.
    combat_.update();
    // A used macro fires one queued skill per step while the player can
    // start a move; a skill that combat refuses is dropped.
    if (macros_.has_queued() && player_.can_attack())
        combat_.use_move(macros_.take_next());
    // The Quill displays advance here, then the town-area notice.
    outpost_display().update();
    boss_clock_display().update();
    QuillCityState::get().update();
    city_update_area_notice();
    HiredMerchants::get().update();
    pet_loot_.update(player_, drops_);
    backgrounds_.update();
    obstacles_.update();
    screen_effect_.update();
    weather_.update();
    tiles_objs_.update();
    reactors_.update(physics_);
    npcs_.update(physics_);
    MapMobs::set_target(player_.get_position(), !player_.is_dead() && !player_.is_invisible());
    MapMobs::set_player_level(static_cast<int16_t>(player_.get_stats().get_stat(BasicStat::LEVEL)));
    mobs_.update(physics_);
    summons_.update(physics_, player_, mobs_, chars_);
    chars_.update(physics_);
    drops_.update(physics_);
    doors_.update(physics_);
    mists_.update(physics_);
    effect_list_.update();
    // Auto-play's keys take effect in this same step's player update.
    AutoPlay::get().step(*this);
    player_.update(physics_);
    const Point<int16_t> position = player_.get_position();
    portals_.update(position);
    camera_.update(position);
    Sound::set_listener(position);
    pick_up();
    apply_key_rules();
    apply_mob_hits();
}

void Stage::apply_mob_hits() {
    if (player_.is_invincible() || player_.is_invisible())
        return;
    // A skill dome that separates the player from the mob blocks both kinds
    // of hit.
    const auto report = [](uint8_t index, const MobAttackResult& result) {
        PacketWriter packet(TAKE_DAMAGE);
        packet.write_time();
        packet.write_byte(static_cast<int8_t>(index));
        packet.write_byte(0);
        packet.write_int(result.damage);
        packet.write_int(result.mobid);
        packet.write_int(result.oid);
        packet.write_byte(result.direction ? 1 : 0);
        packet.dispatch();
    };
    const PhysicsObject& body = player_.get_physics_object();
    if (const int32_t oid = mobs_.find_colliding(body.x, body.last_x, body.y, body.last_y);
        oid != 0 && !combat_.dome_separates_mob(oid)) {
        const MobAttack touch = mobs_.get_touch_attack(oid);
        if (touch.valid) {
            report(touch.index, player_.take_touch_damage(touch));
            return;
        }
    }
    const Point<int16_t> p = player_.get_position();
    const Rectangle<int16_t> hurt(static_cast<int16_t>(p.x() - 15), static_cast<int16_t>(p.x() + 15),
                                  static_cast<int16_t>(p.y() - 60), p.y());
    const MobAttack shot = mobs_.find_attack_hit(hurt);
    if (shot.valid && !combat_.dome_separates_mob(shot.oid))
        report(shot.index, player_.take_touch_damage(shot));
}

void Stage::pick_up() {
    if (!player_.is_key_down(KeyAction::PICKUP))
        return;
    const MapDrops::Loot loot = drops_.find_loot_in_range(player_.get_position());
    if (loot.oid == 0)
        return;
    PacketWriter packet(PICKUP_ITEM);
    packet.write_int(0);
    packet.write_byte(0);
    packet.write_point(loot.position);
    packet.write_int(loot.oid);
    packet.dispatch();
}

void Stage::apply_key_rules() {
    if (player_.is_climbing() || player_.is_sitting() || player_.is_attacking())
        return;
    // Each rule reads the keys held now: a portal inside the map respawns the
    // player, which lets go of every key.
    if (player_.is_key_down(KeyAction::UP) && !player_.is_key_down(KeyAction::DOWN))
        check_ladders(true);
    if (player_.is_key_down(KeyAction::UP))
        check_portals();
    if (player_.is_key_down(KeyAction::DOWN))
        check_ladders(false);
    if (player_.is_key_down(KeyAction::SIT)) {
        const Seat* seat = map_info_.find_seat(player_.get_position());
        const Point<int16_t> spot = seat ? seat->get_pos() : Point<int16_t>();
        player_.sit_on_seat(seat ? &spot : nullptr);
    }
    if (player_.is_key_down(KeyAction::ATTACK))
        combat_.use_move(0);
}

void Stage::check_ladders(bool up) {
    if (state_ != ACTIVE || !player_.can_climb() || player_.is_climbing() || player_.is_attacking())
        return;
    player_.set_ladder(map_info_.find_ladder(player_.get_position(), up));
}

void Stage::check_portals() {
    if (state_ != ACTIVE || player_.is_attacking())
        return;
    // A custom skill door that covers the player takes the key instead.
    if (SkillObjectManager::get().door_reach(player_))
        return;
    const WarpInfo warp = portals_.find_warp_at(player_.get_position());
    if (warp.intramap) {
        const Point<int16_t> target = portals_.get_portal_by_name(warp.toname);
        player_.respawn(physics_.get_y_below(target), map_info_.is_underwater());
    } else if (warp.valid) {
        PacketWriter packet(CHANGE_MAP);
        packet.write_byte(0);
        packet.write_int(-1);
        packet.write_string(warp.name);
        packet.write_byte(0);
        packet.write_short(0);
        packet.dispatch();
        Sound(Sound::Portal).play();
    }
}

void Stage::send_map_ready() const {
    PacketWriter(MAP_READY).dispatch();
    if (Configuration::get().get_account_flag()) {
        PacketWriter packet(MAP_READY_ACCOUNT);
        packet.write_byte(17);
        packet.write_byte(12);
        packet.dispatch();
    }
}

void Stage::draw(float alpha) const {
    if (state_ != ACTIVE)
        return;
    const uint8_t quality = Configuration::get<GraphicsQuality>().get_byte();
    const Point<int16_t> view = camera_.get_interpolated(alpha);
    const auto [view_x, view_y] = camera_.get_interpolated_real(alpha);

    backgrounds_.draw_back(view_x, view_y, alpha);
    if (quality > FRONT_BACKGROUNDS_ABOVE)
        backgrounds_.draw_front(view_x, view_y, alpha);
    for (int32_t layer = 0; layer < MapTilesObjs::LAYERS; ++layer) {
        tiles_objs_.draw(layer, view, alpha);
        reactors_.draw(layer, view_x, view_y, alpha);
        npcs_.draw(static_cast<int8_t>(layer), view_x, view_y, alpha);
        mobs_.draw(static_cast<int8_t>(layer), view_x, view_y, alpha);
        summons_.draw(static_cast<int8_t>(layer), view_x, view_y, alpha);
        drops_.draw(layer, view_x, view_y, alpha);
        doors_.draw(layer, view_x, view_y, alpha);
        if (quality > MISTS_ABOVE)
            mists_.draw(layer, view_x, view_y, alpha);
        effect_list_.draw(layer, view_x, view_y, alpha);
    }
    outpost_display().draw_rings(view_x, view_y, alpha);
    // Characters cover all scenery: their own pass over the layers.
    for (int8_t layer = 0; layer < MapTilesObjs::LAYERS; ++layer) {
        chars_.draw(layer, view_x, view_y, alpha);
        player_.draw(layer, view_x, view_y, alpha);
    }
    DayCycle::draw_tint();
    for (int8_t layer = 0; layer < MapTilesObjs::LAYERS; ++layer)
        npcs_.draw_names(layer, view_x, view_y, alpha);
    outpost_display().draw_labels(view_x, view_y);
    // The altar clock sits on whole pixels: the view offset cut toward zero.
    const auto truncate16 = [](double v) { return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)); };
    boss_clock_display().draw_altar({truncate16(view_x), truncate16(view_y)});
    QuillCityState::get().draw_monument_plate();
    // Shops lie above every map object and label.
    HiredMerchants::get().draw(view, alpha);
    portals_.draw(view, alpha);
    combat_.draw(view_x, view_y, alpha);
    if (quality > OBSTACLES_ABOVE)
        obstacles_.draw(view_x, view_y, alpha);
    screen_effect_.draw();
    if (quality > WEATHER_ABOVE)
        weather_.draw(alpha);
    boss_clock_display().draw_panel();
    QuillCityState::get().draw_announcement();
    draw_warning_tints();
}

void Stage::draw_warning_tints() const {
    const int32_t hp_warning = Configuration::get<HPWarning>().get_byte();
    const int32_t mp_warning = Configuration::get<MPWarning>().get_byte();
    if (hp_warning == 0 && mp_warning == 0)
        return;
    const CharStats& stats = player_.get_stats();
    draw_warning_tint(stats.get_stat(BasicStat::HP), stats.get_total(EquipStat::MAXHP), hp_warning,
                      {1.0f, 0.0f, 0.0f, 0.15f}, 0.1f);
    draw_warning_tint(stats.get_stat(BasicStat::MP), stats.get_total(EquipStat::MAXMP), mp_warning,
                      {0.0f, 0.0f, 1.0f, 0.12f}, 0.08f);
}

void Stage::send_key(KeyType type, int32_t action, bool pressed) {
    if (state_ != ACTIVE || playable_ == nullptr)
        return;
    // Auto-play sees the person's key first: a press hands control over.
    AutoPlay::get().on_key(type, action, pressed);
    switch (type) {
    case KeyType::SKILL:
        // The action of a skill key is the skill id.
        if (pressed) {
            combat_.hold_move(action);
            combat_.use_move(action);
        } else {
            combat_.release_move(action);
        }
        break;
    case KeyType::ITEM:
        if (pressed)
            player_.use_item(action);
        break;
    case KeyType::ACTION:
        playable_->send_action(action, pressed);
        break;
    case KeyType::FACE:
        if (pressed)
            player_.send_expression_key(action);
        break;
    case KeyType::MACRO:
        // Actions 1..5 name macros 0..4.
        if (pressed)
            macros_.use(action - 1);
        break;
    default:
        break;
    }
}

Cursor::State Stage::send_cursor(bool pressed, Point<int16_t> cursor) {
    if (auto* statusbar = UI::get().get_element<UIStatusBar>(); statusbar && statusbar->is_menu_open()) {
        if (pressed)
            statusbar->close_menus();
        if (statusbar->is_in_range(cursor))
            return statusbar->send_cursor(pressed, cursor);
    }
    if (const int32_t* room = HiredMerchants::get().find(map_point(cursor))) {
        if (!pressed)
            return Cursor::CANCLICK;
        // The shop room needs the room id (not the shop's key) to open.
        PacketWriter packet(PLAYER_INTERACTION);
        packet.write_byte(VISIT_ROOM);
        packet.write_int(*room);
        packet.dispatch();
        return Cursor::CLICKING;
    }
    // Characters and NPCs answer whatever the state.
    if (const Cursor::State state = chars_.send_cursor(pressed, cursor, camera_.get_position()); state != Cursor::IDLE)
        return state;
    if (npcs_.send_cursor(pressed, cursor, camera_.get_position()))
        return Cursor::CANCLICK;
    if (state_ != ACTIVE)
        return Cursor::IDLE;
    // The player's own body: 61 x 71 px standing on its feet.
    const Point<int16_t> m = map_point(cursor);
    const Point<int16_t> feet = player_.get_position();
    if (std::abs(m.x() - feet.x()) > 30 || m.y() > feet.y() || m.y() < feet.y() - 70)
        return Cursor::IDLE;
    // A mob under the cursor takes precedence over the body.
    if (find_mob_at(cursor) != nullptr)
        return Cursor::IDLE;
    if (!pressed)
        return Cursor::CANCLICK;
    // The player's own information window, unless it shows already.
    UICharInfo::open_for(player_.get_oid());
    return Cursor::IDLE;
}

Point<int16_t> Stage::map_point(Point<int16_t> cursor) const {
    return cursor - camera_.get_position();
}

const Mob* Stage::find_mob_at(Point<int16_t> cursor) const {
    if (state_ != ACTIVE)
        return nullptr;
    const Point<int16_t> m = map_point(cursor);
    return mobs_.find_last_in(Rectangle<int16_t>(static_cast<int16_t>(m.x() - 3), static_cast<int16_t>(m.x() + 3),
                                                 static_cast<int16_t>(m.y() - 3), static_cast<int16_t>(m.y() + 3)));
}

bool Stage::is_pet_at(Point<int16_t> cursor) const {
    if (state_ != ACTIVE)
        return false;
    const Point<int16_t> m = map_point(cursor);
    for (uint8_t slot = 0; slot < 3; ++slot) {
        const PetLook& pet = player_.get_pet(slot);
        if (pet.get_item_id() == 0)
            continue;
        const Point<int16_t> p = pet.get_body().get_position();
        if (std::abs(p.x() - m.x()) <= 30 && p.y() - 55 <= m.y() && m.y() <= p.y() + 5)
            return true;
    }
    return false;
}

void Stage::shake_screen(int32_t strength, int32_t duration, int32_t delay) {
    if (!Configuration::get<ScreenShake>().get_bool())
        return;
    camera_.shake(to16(strength), to_u16(duration), to_u16(delay));
}

bool Stage::place_player(Point<int16_t> spot) {
    const std::string where = std::to_string(spot.x()) + "," + std::to_string(spot.y());
    PhysicsObject& body = player_.get_physics_object();
    const FootholdPlace place = physics_.get_fht().find_place(body.fhid, player_.get_position(), spot, true);
    if (place.fhid == 0) {
        write_quill_log("quill place hero: no floor for server spot " + where + ", not moved");
        return false;
    }
    const auto px = static_cast<int16_t>(std::lround(place.x));
    const auto py = static_cast<int16_t>(std::lround(place.y));
    if (place.moved_to_edge || std::abs(px - spot.x()) > 2 || std::abs(py - spot.y()) > 2) {
        write_quill_log("quill place hero: server spot " + where + (place.moved_to_edge ? ", stopped at edge" : "") +
                        ", moved to foothold " + std::to_string(place.fhid) + " at " + std::to_string(px) + "," +
                        std::to_string(py));
    }
    player_.respawn(Point<int16_t>(px, py), map_info_.is_underwater());
    // The exact place, unrounded, at rest on its foothold.
    body.x = place.x;
    body.last_x = place.x;
    body.y = place.y;
    body.last_y = place.y;
    body.fhid = place.fhid;
    body.fhslope = place.slope;
    body.hspeed = 0.0;
    body.vspeed = 0.0;
    body.on_ground = true;
    return true;
}

void Stage::set_clock(uint8_t hour, uint8_t minute, uint8_t second) {
    clock_hour_ = hour;
    clock_minute_ = minute;
    clock_second_ = second;
    clock_shown_ = true;
    timer_running_ = false;
}

void Stage::set_timer(int32_t seconds) {
    timer_seconds_ = seconds;
    timer_running_ = true;
    timer_elapsed_ms_ = 0;
    clock_shown_ = false;
}

void Stage::step_countdown() {
    if (!timer_running_)
        return;
    timer_elapsed_ms_ += 8;
    if (timer_elapsed_ms_ < 1000)
        return;
    timer_elapsed_ms_ -= 1000;
    if (timer_seconds_ <= 0)
        clear_clock();
    else
        --timer_seconds_;
}

void Stage::clear_clock() {
    clock_shown_ = false;
    timer_running_ = false;
}

void Stage::set_energy(int32_t value) {
    energy_ = std::clamp(value, 0, MAX_ENERGY);
}

void Stage::show_map_effect(const std::string& path) {
    screen_effect_ = MapScreenEffect(path);
}

void Stage::toggle_obstacle(const std::string& name, int32_t state) {
    obstacles_.toggle(name, state);
}

void Stage::set_weather(const std::string& path, const std::string& message) {
    weather_.set(nx_map.resolve(path), path, message);
}

void Stage::clear_weather() {
    weather_.clear();
}

}  // namespace pq
