/*
 * Applies small server updates to the player, the stage's energy, the keyboard and the
 * configuration. The handlers are independent of each other and share no state of their own;
 * parse_leading_int serves the named-value handler. They differ in how they treat a short body:
 * some test the bytes left and return quietly, while others read straight on and leave a cut to
 * the reader.
 */
#include "net/handlers/player/player_state_handlers.h"

#include "app/core/configuration.h"
#include "character/inventory/inventory_type.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/widgets/keyboard.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <iostream>
#include <limits>
#include <utility>
#include <vector>

namespace pq {

namespace {

constexpr const char* ENERGY_KEY = "energy";
constexpr int8_t INVISIBLE_KIND = 16;
constexpr int32_t HIGHEST_QUICK_SLOT_CODE = 107;
constexpr size_t SHORT_ROCK_LIST = 5;
constexpr size_t LONG_ROCK_LIST = 10;

// Compares plain characters, so unlike std::isspace it depends on no locale and accepts negative
// char values.
bool is_number_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

void InventoryGrowHandler::handle(PacketReader& reader) {
    const int8_t tab = reader.read_byte();
    // The cast keeps large counts positive: the byte 0xC8 means 200 slots, not -56.
    const auto slots = static_cast<uint8_t>(reader.read_byte());
    const InventoryType type = wire_to_inventory_type(tab);
    if (type == InventoryType::NONE)
        return;
    Stage::get().get_player().get_inventory().set_slotmax(type, slots);
    show_chat_line("Your inventory has been expanded to " + std::to_string(slots) + " slots.", ChatLineType::NOTICE);
}

void TrockResultHandler::handle(PacketReader& reader) {
    if (reader.remaining() < 2)
        return;
    const int8_t mode = reader.read_byte();
    const bool extended = reader.read_byte() != 0;
    // Any other mode leaves the stored lists alone.
    if (mode != 2 && mode != 3)
        return;
    const size_t length = extended ? LONG_ROCK_LIST : SHORT_ROCK_LIST;
    std::vector<int32_t> maps;
    // Reading ends at the full length or when fewer than four bytes are left, so 10 remaining
    // bytes give two maps instead of an error. The result replaces the old list even when it is
    // empty.
    while (maps.size() < length && reader.remaining() >= 4)
        maps.push_back(reader.read_int());
    Stage::get().get_player().get_teleport_rocks().set_rocks(std::move(maps), extended);
}

void TamingMobHandler::handle(PacketReader& reader) {
    const int32_t character_id = reader.read_int();
    const int32_t level = reader.read_int();
    const int32_t exp = reader.read_int();
    const int32_t tiredness = reader.read_int();
    reader.skip_byte();
    Player& player = Stage::get().get_player();
    // Values meant for another character are read and then dropped.
    if (character_id == player.get_oid())
        player.mount_values = {level, exp, tiredness};
}

// Gathers the digits as a positive 64-bit number, applies the sign afterwards and checks the
// 32-bit range last. Text after the digits is ignored, so " -12abc" gives -12.
std::optional<int32_t> parse_leading_int(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && is_number_blank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t first_digit = i;
    // 64 bits leave room for one more digit beyond the 32-bit range, and the check inside the loop
    // stops the value before it can grow further.
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Past the 32-bit range already: the rest cannot bring it back.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return std::nullopt;
    }
    // No digit was consumed, as in "-" or "abc". Without this test such text would count as 0.
    if (i == first_digit)
        return std::nullopt;
    if (negative)
        value = -value;
    // The loop lets a magnitude of 2147483648 through because "-2147483648" is a valid number;
    // without the minus sign it is refused here.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

void SessionValueHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const std::string key = reader.read_string();
    // A body that ends after the key gives an empty text, which for the energy key parses to
    // nothing.
    const std::string value = reader.available() ? reader.read_string() : std::string();
    if (key != ENERGY_KEY) {
        show_chat_line("[" + key + "] " + value, ChatLineType::NOTICE);
        return;
    }
    if (const std::optional<int32_t> energy = parse_leading_int(value))
        Stage::get().set_energy(*energy);
    else
        std::cout << "[Energy] The server's energy value is not a 32-bit number; the energy is unchanged." << std::endl;
}

void AdminResultHandler::handle(PacketReader& reader) {
    Player& player = Stage::get().get_player();
    // The style is set before anything is read, so even an empty body switches it on.
    player.set_name_tag_styled(true);
    if (!reader.available())
        return;
    const int8_t kind = reader.read_byte();
    if (!reader.available())
        return;
    const int8_t value = reader.read_byte();
    // For this kind, any value other than 1 makes the player visible again; for other kinds the
    // value is read and ignored.
    if (kind == INVISIBLE_KIND)
        player.set_invisible(value == 1);
}

void QuickSlotInitHandler::handle(PacketReader& reader) {
    if (!reader.available() || !reader.read_bool())
        return;
    Keyboard& keyboard = UI::get().get_keyboard();
    // The codes go into a copy of the current keys. A slot with a refused code therefore keeps its
    // key, and the early return in the loop drops the changes made so far.
    Keyboard::QuickSlotKeys keys = keyboard.get_quickslot_keys();
    for (uint8_t& key : keys) {
        if (!reader.available())
            return;
        const int32_t code = reader.read_int();
        // The range also guarantees that the code fits the narrower key type.
        if (code >= 1 && code <= HIGHEST_QUICK_SLOT_CODE)
            key = static_cast<uint8_t>(code);
    }
    keyboard.set_quickslot_keys(keys);
}

void LeftKnockBackHandler::handle(PacketReader&) {
    // The speed is replaced, not added to, so the push is equally strong however the player was
    // moving.
    Stage::get().get_player().get_physics_object().hspeed = PUSH_SPEED;
}

void AutoHpPotHandler::handle(PacketReader& reader) {
    // A body of one to three bytes counts as empty too.
    if (reader.remaining() >= 4)
        Configuration::get().auto_hp_potion = reader.read_int();
}

void AutoMpPotHandler::handle(PacketReader& reader) {
    if (reader.remaining() >= 4)
        Configuration::get().auto_mp_potion = reader.read_int();
}

}  // namespace pq
