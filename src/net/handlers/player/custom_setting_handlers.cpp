/*
 * Copies values sent by the server into the stage, the player or the shared auto-play settings.
 * Each handler works on its own, and those that take several fields read them all before storing
 * anything. Only the PvP record also updates a window.
 */
#include "net/handlers/player/custom_setting_handlers.h"

#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_stats_info.h"
#include "ui/windows/hud/auto_play_settings.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace pq {

namespace {

// A value beyond either limit becomes that limit instead of being refused.
int16_t auto_play_percent(int8_t value) {
    return std::clamp<int16_t>(value, AutoPlaySettings::MIN_PERCENT, AutoPlaySettings::MAX_PERCENT);
}

}  // namespace

void PullPlayerHandler::handle(PacketReader& reader) {
    const int16_t x = reader.read_short();
    const int16_t y = reader.read_short();
    Stage& stage = Stage::get();
    // With HP below 1 the position is ignored, so a dead player is not moved.
    if (stage.get_player().get_stats().get_stat(BasicStat::HP) < 1)
        return;
    stage.place_player(Point<int16_t>(x, y));
}

void WeaponSpeedHandler::handle(PacketReader& reader) {
    // The player holds it in 0..2.
    Stage::get().get_player().set_weapon_speed_bonus(reader.read_byte());
}

void PetLootFilterHandler::handle(PacketReader& reader) {
    const int16_t minimum_level = reader.read_short();
    // Taken as unsigned, so a byte read as -56 means 200 entries. The loop also stops once less
    // than a whole short remains, which shortens the list without an error.
    const auto count = static_cast<uint8_t>(reader.read_byte());
    std::vector<int16_t> levels;
    for (uint8_t i = 0; i < count && reader.remaining() >= 2; ++i)
        levels.push_back(reader.read_short());
    Player& player = Stage::get().get_player();
    player.loot_filter_mode = minimum_level;
    // Replaces the previous list; a count of 0 empties it.
    player.loot_filter_items = std::move(levels);
    // The pet-loot menu follows these values on its own update once it exists.
}

void AutoPlaySettingsHandler::handle(PacketReader& reader) {
    // Filled as a local copy first, so a body cut partway leaves the current settings as they
    // were.
    AutoPlaySettings settings;
    settings.aim = reader.read_byte() != 0;
    settings.skills = reader.read_byte() != 0;
    settings.hp_percent = auto_play_percent(reader.read_byte());
    settings.mp_percent = auto_play_percent(reader.read_byte());
    auto_play_settings = settings;
}

void PvpRecordHandler::handle(PacketReader& reader) {
    const int32_t kills = reader.read_int();
    const int32_t deaths = reader.read_int();
    Stage::get().get_player().get_stats().set_pvp_record(kills, deaths);
    // Comes after the record is stored, so the window updates with the new numbers.
    if (auto* window = UI::get().get_element<UIStatsInfo>())
        window->update_all_stats();
}

}  // namespace pq
