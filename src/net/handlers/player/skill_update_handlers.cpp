/*
 * Brings the player's skill levels, cooldowns and macros in line with the server. The level and
 * macro handlers collect their records in a local list first and apply them in a second pass,
 * which is what keeps a cut packet from being half applied. Both also work with the skill book
 * window, which may be absent, so its pointer is tested before use. The level handler has the
 * extra duty of enabling the UI on each way out.
 */
#include "net/handlers/player/skill_update_handlers.h"

#include "gameplay/stage/stage.h"
#include "net/packet_error.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_skill_book.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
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
    // A count of zero or less gives an empty list; the handler then changes no skill but still
    // enables the UI.
    for (int16_t i = 0; i < count; ++i) {
        SkillLevelRecord record;
        record.id = reader.read_int();
        record.level = reader.read_int();
        record.master_level = reader.read_int();
        record.expiration = reader.read_long();
        records.push_back(record);
    }
    // The closing byte is optional, so a body that ends right after the records is accepted.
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
        // The cut is still reported to the caller; only the unlocking is done here.
        throw;
    }
    Player& player = Stage::get().get_player();
    for (const SkillLevelRecord& record : records)
        player.change_skill(record.id, record.level, record.master_level, record.expiration);
    // One refresh after all changes is enough, and an empty list needs none.
    if (auto* book = UI::get().get_element<UISkillBook>(); book && !records.empty())
        book->update_skills();
    UI::get().enable();
}

void AddCooldownHandler::handle(PacketReader& reader) {
    const int32_t skill_id = reader.read_int();
    const int16_t seconds = reader.read_short();
    Stage::get().get_player().add_cooldown(skill_id, seconds);
}

void SkillMacrosHandler::handle(PacketReader& reader) {
    // Every record is read before any is stored, so a cut packet changes
    // nothing; records past the fifth are read and dropped.
    struct MacroRecord {
        std::string name;
        bool shout = false;
        std::array<int32_t, SkillMacro::CELLS> skills{};
    };
    const auto count = static_cast<uint8_t>(reader.read_byte());
    std::vector<MacroRecord> records;
    for (uint8_t i = 0; i < count; ++i) {
        MacroRecord record;
        record.name = reader.read_string();
        record.shout = reader.read_byte() != 0;
        // The number of skill ids per macro is fixed by SkillMacro::CELLS and is not stated in the
        // packet, so changing that constant changes the wire layout read here.
        for (int32_t& skill : record.skills)
            skill = reader.read_int();
        if (i < SkillMacros::COUNT)
            records.push_back(std::move(record));
    }
    // If the skill book exists, the macros go through it; otherwise they are stored directly in
    // the stage's macros. Just the slots with a record are written: a packet with two macros sets
    // slots 0 and 1 and leaves the others untouched here.
    auto* book = UI::get().get_element<UISkillBook>();
    SkillMacros& macros = Stage::get().get_macros();
    for (std::size_t i = 0; i < records.size(); ++i) {
        MacroRecord& record = records[i];
        if (book)
            book->set_macro(static_cast<uint8_t>(i), std::move(record.name), record.shout, record.skills);
        else
            macros.set(static_cast<int32_t>(i), std::move(record.name), record.shout, record.skills);
    }
}

}  // namespace pq
