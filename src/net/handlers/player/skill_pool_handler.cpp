/*
 * Decodes the pool into a body first and then applies it in a fixed order: rows, balance mode,
 * skill book. The book comes last so that its refresh runs with the new pool and mode in place. A
 * body without rows ends the handling before any of this.
 */
#include "net/handlers/player/skill_pool_handler.h"

#include "character/stats/stat_balance_mode.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_skill_book.h"

#include <utility>

namespace pq {

SkillPoolBody read_skill_pool(PacketReader& reader) {
    SkillPoolBody body;
    const int16_t count = reader.read_short();
    // Refusing the count here keeps a bad one from driving the loop.
    if (count < 1 || static_cast<size_t>(count) > MAX_SKILL_POOL_ROWS)
        return body;
    for (int16_t i = 0; i < count; ++i) {
        SkillPoolEntry row;
        row.skill_id = reader.read_int();
        row.skill_class = static_cast<uint8_t>(reader.read_byte());
        row.weapon_mask = static_cast<uint32_t>(reader.read_int());
        row.ammunition = static_cast<uint8_t>(reader.read_byte());
        row.required_level = static_cast<uint16_t>(reader.read_short());
        body.rows.push_back(row);
    }
    if (reader.available())
        body.balance_mode = static_cast<uint8_t>(reader.read_byte());
    return body;
}

void SkillPoolHandler::handle(PacketReader& reader) {
    SkillPoolBody body = read_skill_pool(reader);
    if (body.rows.empty())
        return;
    replace_skill_pool(std::move(body.rows));
    // Tests whether a mode was sent, not its value, so a mode of 0 is stored as well; without one
    // the current mode stays.
    if (body.balance_mode)
        stat_balance_mode = *body.balance_mode;
    if (auto* book = UI::get().get_element<UISkillBook>())
        book->update_skills();
}

}  // namespace pq
