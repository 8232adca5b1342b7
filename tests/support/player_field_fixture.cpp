/*
 * Puts the process-wide settings that these packets change back to their defaults around each test
 * case, and turns the state they can touch into one text. The cut check compares that text before
 * and after each shortened packet, so a value missing from the text is a change the check cannot
 * notice.
 */
#include "player_field_fixture.h"

#include "process_state.h"

#include "app/core/configuration.h"
#include "character/player/skill_pool.h"
#include "character/stats/stat_balance_mode.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/auto_play_settings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pq::test {

namespace {

// These values live outside the fixture and would otherwise carry over into the next case of the
// same program. Both the constructor and the destructor call this, so a case neither inherits
// changes nor leaves them behind.
void reset_player_field_state() {
    replace_skill_pool(builtin_skill_pool());
    stat_balance_mode = 0;
    auto_play_settings = AutoPlaySettings();
    renew<Configuration>();
}

}  // namespace

PlayerFieldHandlerTest::PlayerFieldHandlerTest() {
    reset_player_field_state();
}

PlayerFieldHandlerTest::~PlayerFieldHandlerTest() {
    reset_player_field_state();
}

// Each group starts on its own labelled line, so a failed comparison shows which part changed.
// State added to the handlers has to be added here to be covered.
std::string PlayerFieldHandlerTest::state() {
    std::ostringstream out;
    out << snapshot();
    const Player& p = player();
    out << "\nskills";
    for (int32_t id : {SKILL_A, SKILL_B})
        out << ' ' << id << ':' << p.get_skills().get_level(id) << '/' << p.get_skills().get_masterlevel(id) << '/'
            << p.get_skills().get_expiration(id);
    Keyboard& keyboard = UI::get().get_keyboard();
    out << "\nkeys";
    // Keys mapped to NONE are left out, so a key without an entry and a key with an empty mapping
    // read the same.
    for (const auto& [code, mapping] : keyboard.get_game_keys())
        if (mapping.type != KeyType::NONE)
            out << ' ' << code << '=' << static_cast<int32_t>(mapping.type) << ':' << mapping.action;
    out << "\nquick slots";
    // The conversion to int32_t matters: a stream prints a uint8_t as a character, so key 65 would
    // appear as the letter A.
    for (uint8_t key : keyboard.get_quickslot_keys())
        out << ' ' << int32_t{key};
    const auto& pool = get_skill_pool();
    // Only the size and the first skill id stand for the pool, with 0 for an empty one; a change
    // further back that keeps the size does not show.
    out << "\npool " << pool.size() << " first " << (pool.empty() ? 0 : pool.front().skill_id) << " balance "
        << int32_t{stat_balance_mode};
    const AutoPlaySettings& autoplay = auto_play_settings;
    out << "\nauto-play " << autoplay.aim << ' ' << autoplay.skills << ' ' << autoplay.hp_percent << ' '
        << autoplay.mp_percent << " potions " << Configuration::get().auto_hp_potion << ' '
        << Configuration::get().auto_mp_potion;
    out << "\nplayer speed bonus " << int32_t{p.get_weapon_speed_bonus()} << " loot " << p.loot_filter_mode << ':';
    for (int16_t level : p.loot_filter_items)
        out << ' ' << level;
    out << " pvp " << p.get_stats().get_pvp_kills() << '/' << p.get_stats().get_pvp_deaths() << " mount "
        << p.mount_values[0] << '/' << p.mount_values[1] << '/' << p.mount_values[2] << " invisible "
        << p.is_invisible() << " styled " << p.get_name_tag().is_styled();
    out << "\nslots";
    for (size_t t = 0; t < INVENTORY_TYPE_COUNT; ++t)
        out << ' ' << int32_t{p.get_inventory().get_slotmax(static_cast<InventoryType>(t))};
    out << "\nrocks";
    // Both rock lists are written, the normal one first, each after its own bar, so a map moving
    // from one list to the other changes the text.
    for (bool extended : {false, true}) {
        out << " |";
        for (int32_t map : p.get_teleport_rocks().get_rocks(extended))
            out << ' ' << map;
    }
    const PhysicsObject& body = p.get_physics_object();
    out << "\nbody " << body.x << ',' << body.y << " speed " << body.hspeed << " friction " << body.friction;
    const Stage& stage = Stage::get();
    out << "\nclock " << stage.is_clock_shown() << ' ' << int32_t{stage.get_clock_hour()} << ':'
        << int32_t{stage.get_clock_minute()} << ':' << int32_t{stage.get_clock_second()} << " timer "
        << stage.is_timer_running() << ' ' << stage.get_timer_seconds() << " combo " << stage.get_combo()
        << " energy " << stage.get_energy();
    out << "\nweather " << stage.get_weather().is_active() << ' ' << stage.get_weather().message();
    out << "\nobstacles";
    for (const MapObstacle& obstacle : stage.get_obstacles().entries())
        out << ' ' << obstacle.name << '=' << obstacle.enabled;
    out << "\nnotice " << UI::get().get_scrolling_notice().is_active() << ' '
        << UI::get().get_scrolling_notice().get_text().get_text() << "\nui enabled " << UI::get().is_enabled();
    return out.str();
}

// Does the work of the message fixture's check, but compares the wider state() text. Sounds are
// counted apart because they are read from the UI host and not from that text.
void PlayerFieldHandlerTest::expect_cuts_change_nothing(const testserver::Packet& packet, size_t from) {
    const size_t full = packet.body().size() - 2;
    const std::string error = "Opcode [" + std::to_string(packet.opcode()) + "] Error:";
    for (size_t length = from; length < full; ++length) {
        const std::string before = state();
        const size_t sounds = ui.host.sounds.size();
        const std::string printed = dispatch(packet, length);
        EXPECT_NE(printed.find(error), std::string::npos) << "cut at " << length << ": " << printed;
        EXPECT_EQ(state(), before) << "cut at " << length;
        EXPECT_EQ(ui.host.sounds.size(), sounds) << "cut at " << length;
    }
}

}  // namespace pq::test
