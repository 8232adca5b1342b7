/*
 * Moves the client into a map, either with a full character block or with a short map-change body.
 * The packet is parsed into plain structs before the view settings, the Player or the Stage are
 * touched. Both routes end in change_map, which clears the Stage now and leaves the loading to a
 * callback that runs once the screen is black.
 */
#include "net/handlers/field/set_field_handler.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "app/timer.h"
#include "app/window.h"
#include "audio/sound.h"
#include "gameplay/combat/skill/skill_map_effects.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "render/graphics_gl.h"
#include "ui/framework/ui.h"

#include <limits>

namespace pq {

namespace {

constexpr size_t CHANGE_MAP_RESERVED = 3;
// The short, the flag byte and the 8-byte value of the tail: 2 + 1 + 8. The PvP byte after them is
// not counted and is tested for separately.
constexpr size_t CHANGE_MAP_TAIL = 11;
constexpr size_t FLAG_SKIP = 8;
// Opacity lost per update step: black after 40 steps.
constexpr float FADE_STEP = 0.025f;
// Equipped-tab slots whose worn pieces are put on, in ascending order.
constexpr int16_t EQUIPPED_SLOTS = 60;
constexpr int32_t GAME_STATE = 1;

// A positive 16-bit size from a setting, or nothing.
std::optional<int16_t> view_size(const std::string& text) {
    // Text that is not a number falls back to 0 and is refused with the other non-positive sizes;
    // 32767 is the largest size taken.
    const int32_t value = parse_int_or(text, 0);
    if (value <= 0 || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}

}  // namespace

ChangeMapBody parse_change_map(PacketReader& reader) {
    ChangeMapBody body;
    reader.skip(CHANGE_MAP_RESERVED);
    body.map_id = reader.read_int();
    body.portal = static_cast<uint8_t>(reader.read_byte());
    if (reader.remaining() >= CHANGE_MAP_TAIL) {
        reader.skip_short();
        // A set flag announces 8 extra bytes ahead of the fixed 8-byte value. With the flag set, a
        // full tail is 2 + 1 + 8 + 8 + 1 = 20 bytes; without it, 12.
        if (reader.read_bool() && reader.remaining() >= FLAG_SKIP)
            reader.skip(FLAG_SKIP);
        if (reader.remaining() >= 8)
            reader.skip_long();
        if (reader.available())
            body.pvp = reader.read_byte() != 0;
    }
    return body;
}

SetFieldPacket parse_set_field(PacketReader& reader) {
    SetFieldPacket packet;
    reader.skip_int();
    const int8_t a = reader.read_byte();
    const int8_t b = reader.read_byte();
    // One non-zero flag is enough to select the character block; a map change needs both to be
    // zero.
    if (a != 0 || b != 0)
        packet.entry = parse_char_block(reader);
    else
        packet.change = parse_change_map(reader);
    return packet;
}

void apply_view_settings() {
    Constants& constants = Constants::get();
    if (const auto width = view_size(Configuration::get<Width>().get_string())) {
        constants.set_viewwidth(*width);
        constants.set_uiscale(Constants::scale_for_width(*width));
    }
    if (const auto height = view_size(Configuration::get<Height>().get_string()))
        constants.set_viewheight(*height);
}

void enter_game(const CharBlock& block) {
    CharEntry entry;
    entry.stats = block.stats;
    entry.look.female = block.stats.female;
    entry.look.skin = block.skin;
    entry.look.face = block.face;
    entry.look.hair = block.hair;
    entry.id = block.id;

    Stage& stage = Stage::get();
    // The Player must be loaded first, since everything below fills the models it owns.
    stage.load_player(entry);
    Player& player = stage.get_player();

    apply_inventory(block.inventory, player.get_inventory());
    // Runs after the inventory is filled, because change_equip is called only for slots that
    // already hold an item.
    for (int16_t slot = 0; slot < EQUIPPED_SLOTS; ++slot) {
        if (player.get_inventory().get_item_id(InventoryType::EQUIPPED, slot) != 0)
            player.change_equip(slot);
    }
    apply_skills(block.skills, player.get_skills());
    for (const CooldownRecord& cooldown : block.cooldowns)
        player.add_cooldown(cooldown.skill_id, cooldown.seconds);
    apply_quests(block.quests, player.get_quests());
    apply_teleport_rocks(block.rocks, player.get_teleport_rocks());
    player.pvp_enabled = block.pvp;
    // Comes after the equipment, skills and other models are in place, so that the totals are
    // worked out from the complete character.
    player.recalc_stats(true);

    change_map(block.stats.map_id, block.stats.portal);
    Sound(Sound::GameIn).play();
    UI::get().change_state(GAME_STATE);
}

void change_map(int32_t map_id, uint8_t portal_id) {
    // The map and portal are captured by value because the callback outlives this call.
    Window::get().fade_out(FADE_STEP, [map_id, portal_id] {
        GraphicsGL::get().clear();
        Stage::get().load(map_id, portal_id);
        UI::get().enable();
        // Loading is not run as catch-up steps.
        Timer::get().start();
        GraphicsGL::get().unlock();
        // Sent only after the load, as it tells the server that the map is ready.
        Stage::get().send_map_ready();
        preload_skill_tiles(Stage::get().get_player());
    });
    // Pairs with the unlock in the callback; drawing stays locked until the new map is loaded.
    GraphicsGL::get().lock();
    Stage::get().clear();
    Timer::get().start();
}

void SetFieldHandler::handle(PacketReader& reader) {
    const SetFieldPacket packet = parse_set_field(reader);
    // Taken after the read, so a cut packet leaves the view as it was.
    apply_view_settings();
    if (packet.entry) {
        enter_game(*packet.entry);
        return;
    }
    // A map change keeps the existing Player and updates just its PvP flag; an entry sets the flag
    // in enter_game.
    Stage::get().get_player().pvp_enabled = packet.change.pvp;
    change_map(packet.change.map_id, packet.change.portal);
}

}  // namespace pq
