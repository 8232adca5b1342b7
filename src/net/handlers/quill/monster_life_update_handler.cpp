/*
 * Reads a mode byte and applies one change to the single MonsterLifeState: a whole farm, one
 * monster placed, moved or removed, or a result code. Every field a mode needs is read before the
 * state is called, so a body cut inside a field throws and leaves the farm as it was.
 */
#include "net/handlers/quill/monster_life_update_handler.h"

#include "features/monster_life/monster_life_state.h"

#include <string>
#include <utility>
#include <vector>

namespace pq {

namespace {

enum MonsterLifeMode : uint8_t {
    FARM_WHOLE = 0,
    FARM_UPSERT = 1,
    FARM_MOVE = 2,
    FARM_REMOVE = 3,
    FARM_RESULT = 4,
};

// Reads one record of the whole-farm list; the order of the statements is the wire order.
FarmMonster read_farm_monster(PacketReader& reader) {
    FarmMonster monster;
    monster.id = reader.read_int();
    monster.unit_id = reader.read_int();
    monster.x = reader.read_short();
    monster.y = reader.read_short();
    monster.byte_value = reader.read_byte();
    monster.int_value = reader.read_int();
    return monster;
}

// The whole farm is read before the state changes; the monster list grows
// by records read, never by the wire count, and stops early at the end of
// the body.
void read_whole_farm(PacketReader& reader) {
    const int32_t owner_id = reader.read_int();
    std::string owner_name = reader.read_string();
    const int8_t level = reader.read_byte();
    const int32_t extra_value = reader.read_int();
    const bool flag = reader.read_bool();
    // A zero or negative count gives an empty list, which still goes to set.
    const int16_t count = reader.read_short();
    std::vector<FarmMonster> monsters;
    // A record takes 17 bytes. With a count of 5 and 34 bytes left, two monsters are kept; with 40
    // left, the third record is cut and the read throws before set is reached.
    for (int16_t i = 0; i < count && reader.available(); ++i)
        monsters.push_back(read_farm_monster(reader));
    MonsterLifeState::get().set(owner_id, std::move(owner_name), level, extra_value, flag, std::move(monsters));
}

}  // namespace

void MonsterLifeUpdateHandler::handle(PacketReader& reader) {
    // Made unsigned to match the enum: a byte of 0xFF is mode 255 and reaches the default branch.
    const auto mode = static_cast<uint8_t>(reader.read_byte());
    MonsterLifeState& farm = MonsterLifeState::get();
    switch (mode) {
        case FARM_WHOLE:
            read_whole_farm(reader);
            return;
        case FARM_UPSERT: {
            // This body is shorter than a whole-farm record: byte_value and int_value are not sent
            // and stay as FarmMonster's construction leaves them.
            FarmMonster monster;
            monster.id = reader.read_int();
            monster.unit_id = reader.read_int();
            monster.x = reader.read_short();
            monster.y = reader.read_short();
            farm.upsert_monster(monster);
            return;
        }
        case FARM_MOVE: {
            // C++ fixes no order for reads written as call arguments, so the locals keep id, x and
            // y in wire order.
            const int32_t id = reader.read_int();
            const int16_t x = reader.read_short();
            const int16_t y = reader.read_short();
            farm.move_monster(id, x, y);
            return;
        }
        case FARM_REMOVE:
            farm.remove_monster(reader.read_int());
            return;
        case FARM_RESULT:
            farm.set_result(static_cast<uint8_t>(reader.read_byte()));
            return;
        default:
            return;
    }
}

}  // namespace pq
