/*
 * Holds the other players of a map and answers the cursor over them. Spawn records wait in a queue
 * until the update, which builds the characters and then steps them, while moves and looks go
 * straight to characters already built. A click on a character sends one packet, chosen by the
 * mini room registered under its id.
 */
#include "gameplay/mapobjects/map_chars.h"

#include "character/mini_rooms.h"
#include "character/other_char.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"

#include <algorithm>

namespace pq {

std::unique_ptr<OtherChar> CharSpawn::instantiate() const {
    auto character = std::make_unique<OtherChar>(oid, CharLook(look), level, job, name, static_cast<uint8_t>(stance),
                                                 position);
    // The mark is only set together with a guild name; a character without a guild keeps the
    // defaults of both.
    if (!guild_name.empty()) {
        character->set_guild_name(guild_name);
        character->set_guild_mark(mark_background, mark_background_color, mark, mark_color);
    }
    return character;
}

OtherChar* MapChars::get_char(int32_t oid) const {
    // The container holds nothing but other characters.
    return static_cast<OtherChar*>(chars_.get(oid));
}

void MapChars::send_movement(int32_t oid, const std::vector<Movement>& movements) {
    if (OtherChar* character = get_char(oid)) {
        character->send_movement(movements);
    }
}

void MapChars::update_look(int32_t oid, const LookEntry& look) {
    if (OtherChar* character = get_char(oid)) {
        character->update_look(look);
    }
}

void MapChars::update(const Physics& physics) {
    // Draining first gives a new character its first step in the same update.
    spawns_.drain([this](const CharSpawn& record) { spawn(record); });
    chars_.update(physics);
}

void MapChars::spawn(const CharSpawn& record) {
    // Tested before building, so a repeated record costs nothing and leaves the present
    // character's pets and mount alone.
    if (chars_.contains(record.oid)) {
        return;
    }
    std::unique_ptr<OtherChar> character = record.instantiate();
    // Moving the unique_ptr hands over the pointer, not the object, so this reference can still be
    // used for the pets and the mount below.
    OtherChar& held = *character;
    chars_.add(std::move(character));
    // Pets beyond the slots are ignored, and a record with fewer pets leaves the remaining slots
    // untouched.
    const size_t pets = std::min(record.pets.size(), CharSpawn::PET_SLOTS);
    for (size_t slot = 0; slot < pets; ++slot) {
        const CharSpawnPet& pet = record.pets[slot];
        held.set_pet(static_cast<uint8_t>(slot), pet.item_id, pet.name, pet.unique_id, pet.position,
                     static_cast<uint8_t>(pet.stance), pet.extra);
    }
    if (record.mount != 0) {
        held.set_mount(record.mount);
    }
}

void MapChars::clear() {
    chars_.clear();
    spawns_.clear();
}

Cursor::State MapChars::send_cursor(bool pressed, Point<int16_t> cursor, Point<int16_t> view) const {
    // In 32 bits: a character far off the map's 16-bit range must not wrap
    // onto the cursor.
    for (const auto& [oid, object] : chars_) {
        const Point<int16_t> position = object->get_position();
        const int32_t sx = position.x() + view.x();
        const int32_t sy = position.y() + view.y();
        const int32_t cx = cursor.x();
        const int32_t cy = cursor.y();
        // The edges count as hits: feet at (400, 300) on screen take the cursor from x 370 to 430
        // and y 230 to 300.
        if (cx < sx - CURSOR_HALF_WIDTH || cx > sx + CURSOR_HALF_WIDTH || cy < sy - CURSOR_HEIGHT || cy > sy) {
            continue;
        }
        if (!pressed) {
            return Cursor::CANCLICK;
        }
        // Mini rooms are looked up by character id, but the visit packet carries the room's own
        // id.
        const MiniRoomEntry* room = MiniRooms::get().find(oid);
        if (room != nullptr && room->kind == VISIT_ROOM_KIND) {
            PacketWriter packet(PLAYER_INTERACTION);
            packet.write_byte(static_cast<int8_t>(VISIT_ROOM_KIND));
            packet.write_int(room->room_id);
            packet.dispatch();
        } else {
            PacketWriter packet(CHAR_INFO_REQUEST);
            packet.write_random();
            packet.write_int(oid);
            packet.dispatch();
        }
        return Cursor::IDLE;
    }
    return Cursor::IDLE;
}

}  // namespace pq
