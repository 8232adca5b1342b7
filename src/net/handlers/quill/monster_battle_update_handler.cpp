#include "net/handlers/quill/monster_battle_update_handler.h"

#include "features/monster_life/monster_battle_state.h"

#include <utility>
#include <vector>

namespace pq {

namespace {

enum MonsterBattleMode : uint8_t { BATTLE_WHOLE = 0, BATTLE_TEAM = 1, BATTLE_RESULT = 2 };

// Up to count ids while bytes remain; the list grows by ids read.
std::vector<int32_t> read_battle_team(PacketReader& reader, int32_t count) {
    std::vector<int32_t> team;
    for (int32_t i = 0; i < count && reader.available(); ++i)
        team.push_back(reader.read_int());
    return team;
}

// Collection and team are read whole before the state changes.
void read_whole_battle(PacketReader& reader) {
    const int16_t count = reader.read_short();
    std::vector<BattleUnit> collection;
    for (int16_t i = 0; i < count && reader.available(); ++i) {
        BattleUnit unit;
        unit.id = reader.read_int();
        unit.byte_value = reader.read_byte();
        unit.int_value = reader.read_int();
        unit.short_value = reader.read_short();
        collection.push_back(unit);
    }
    // The team's count comes after the collection, which may end the body early.
    std::vector<int32_t> team;
    if (reader.available())
        team = read_battle_team(reader, reader.read_short());
    MonsterBattleState& battle = MonsterBattleState::get();
    battle.set(std::move(collection), std::move(team));
    battle.set_result(0);
}

}  // namespace

void MonsterBattleUpdateHandler::handle(PacketReader& reader) {
    const auto mode = static_cast<uint8_t>(reader.read_byte());
    switch (mode) {
        case BATTLE_WHOLE:
            read_whole_battle(reader);
            return;
        case BATTLE_TEAM: {
            const int8_t count = reader.read_byte();
            MonsterBattleState::get().set_team(read_battle_team(reader, count));
            return;
        }
        case BATTLE_RESULT:
            MonsterBattleState::get().set_result(static_cast<uint8_t>(reader.read_byte()));
            return;
        default:
            return;
    }
}

}  // namespace pq
