#include "net/handlers/players/spawn_char_handler.h"

#include "character/mini_rooms.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/look_entry.h"

namespace pq {

namespace {

// The orb count is there when the mask has this bit (unless the value c says
// a 16-bit count follows).
constexpr int32_t SPAWN_ORBS_BIT = 0x200000;
constexpr int32_t SPAWN_WIDE_ORBS = 2;

struct SpawnedRoom {
    uint8_t kind = 0;  // 0: no room
    int32_t id = 0;
    std::string title;
    uint8_t style = 0;
};

}  // namespace

void SpawnCharHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    Stage& stage = Stage::get();
    if (stage.is_player(oid))
        return;

    CharSpawn spawn;
    spawn.oid = oid;
    spawn.level = reader.read_short();
    spawn.name = reader.read_string();
    spawn.guild_name = reader.read_string();
    spawn.mark_background = reader.read_short();
    spawn.mark_background_color = static_cast<uint8_t>(reader.read_byte());
    spawn.mark = reader.read_short();
    spawn.mark_color = static_cast<uint8_t>(reader.read_byte());
    reader.skip(8);
    const int32_t value_c = reader.read_int();
    const int32_t mask_d = reader.read_int();
    int16_t orbs = 0;
    if (value_c == SPAWN_WIDE_ORBS)
        orbs = reader.read_short();
    else if ((mask_d & SPAWN_ORBS_BIT) != 0)
        orbs = reader.read_byte();
    reader.skip_int();
    reader.skip(43);
    spawn.mount = reader.read_int();
    reader.skip(61);
    spawn.job = reader.read_short();
    spawn.look = parse_look(reader);
    reader.skip_int();
    const int32_t item_effect = reader.read_int();
    reader.skip_int();
    spawn.position = reader.read_point();
    spawn.stance = reader.read_byte();
    reader.skip(3);
    // Each pet opens with 1; any other byte ends the list and is consumed.
    while (spawn.pets.size() < CharSpawn::PET_SLOTS && reader.read_byte() == 1) {
        CharSpawnPet pet;
        pet.item_id = reader.read_int();
        pet.name = reader.read_string();
        pet.unique_id = reader.read_int();
        reader.skip_int();
        pet.position = reader.read_point();
        pet.stance = reader.read_byte();
        pet.extra = reader.read_int();
        spawn.pets.push_back(std::move(pet));
    }
    reader.skip(12);
    SpawnedRoom room;
    room.kind = static_cast<uint8_t>(reader.read_byte());
    if (room.kind != 0) {
        room.id = reader.read_int();
        room.title = reader.read_string();
        reader.skip_byte();
        room.style = static_cast<uint8_t>(reader.read_byte());
        reader.skip(3);
    }
    if (reader.read_bool())
        reader.skip_string();
    reader.skip(4);

    // Only a whole body acts: a cut one must not leave a balloon over nobody.
    if (room.kind != 0)
        MiniRooms::get().set(oid, room.kind, room.id, room.title, room.style);
    else
        MiniRooms::get().remove(oid);
    stage.get_chars().send_spawn(std::move(spawn));

    // A character already on the map takes these now; one this packet
    // spawns exists only from the container's next update.
    Char* present = stage.get_character(oid);
    if (present == nullptr)
        return;
    if (item_effect != 0)
        present->set_item_effect(item_effect);
    if ((mask_d & SPAWN_ORBS_BIT) != 0)
        present->set_orbs(orbs);
}

}  // namespace pq
