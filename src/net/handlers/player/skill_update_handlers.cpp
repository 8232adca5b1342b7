#include "net/handlers/player/skill_update_handlers.h"

#include "gameplay/stage/stage.h"
#include "net/packet_error.h"
#include "ui/framework/ui.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

namespace {

struct SkillLevelRecord {
    int32_t id = 0;
    int32_t level = 0;
    int32_t master_level = 0;
    int64_t expiration = 0;
};

std::vector<SkillLevelRecord> read_skill_records(PacketReader& reader) {
    reader.skip_byte();
    const int16_t count = reader.read_short();
    std::vector<SkillLevelRecord> records;
    for (int16_t i = 0; i < count; ++i) {
        SkillLevelRecord record;
        record.id = reader.read_int();
        record.level = reader.read_int();
        record.master_level = reader.read_int();
        record.expiration = reader.read_long();
        records.push_back(record);
    }
    if (reader.available())
        reader.skip_byte();
    return records;
}

}  // namespace

void UpdateSkillHandler::handle(PacketReader& reader) {
    std::vector<SkillLevelRecord> records;
    try {
        records = read_skill_records(reader);
    } catch (const PacketError&) {
        // The server locked the UI for this answer: unlock it even when the
        // body is cut, which then changes no skill.
        UI::get().enable();
        throw;
    }
    Player& player = Stage::get().get_player();
    for (const SkillLevelRecord& record : records)
        player.change_skill(record.id, record.level, record.master_level, record.expiration);
    // The skill book window refreshes each skill here once it exists.
    UI::get().enable();
}

void AddCooldownHandler::handle(PacketReader& reader) {
    const int32_t skill_id = reader.read_int();
    const int16_t seconds = reader.read_short();
    Stage::get().get_player().add_cooldown(skill_id, seconds);
}

void SkillMacrosHandler::handle(PacketReader& reader) {
    const auto count = static_cast<uint8_t>(reader.read_byte());
    for (uint8_t i = 0; i < count; ++i) {
        reader.skip_string();
        reader.skip_bool();
        for (int slot = 0; slot < 6; ++slot)
            reader.skip_int();
    }
    // The skill book window stores macros 0..4 here once it exists.
}

}  // namespace pq
