#include "net/handlers/player/buff_handler.h"

#include "character/stats/stat_tables.h"

#include <optional>

namespace pq {

namespace {

constexpr size_t BUFF_BODY_LENGTH = 10;

std::vector<BuffStat> read_buff_masks(PacketReader& reader) {
    const auto first = static_cast<uint64_t>(reader.read_long());
    const auto second = static_cast<uint64_t>(reader.read_long());
    return buff_stats_in_masks(first, second);
}

// The ten bytes of one given buff; nothing is read when fewer remain.
std::optional<BuffRecord> read_buff_body(PacketReader& reader, BuffStat stat) {
    if (reader.remaining() < BUFF_BODY_LENGTH)
        return std::nullopt;
    BuffRecord buff;
    buff.stat = stat;
    buff.value = reader.read_short();
    buff.skill_id = reader.read_int();
    buff.duration = reader.read_int();
    return buff;
}

}  // namespace

std::vector<BuffRecord> parse_applied_buffs(PacketReader& reader) {
    std::vector<BuffRecord> buffs;
    for (BuffStat stat : read_buff_masks(reader)) {
        std::optional<BuffRecord> buff = read_buff_body(reader, stat);
        if (!buff)
            break;
        buffs.push_back(*buff);
    }
    return buffs;
}

std::vector<BuffStat> parse_cancelled_buffs(PacketReader& reader) {
    return read_buff_masks(reader);
}

void BuffHandler::handle(PacketReader& reader) {
    for (BuffStat stat : read_buff_masks(reader))
        handle_buff(reader, stat);
    // Player::recalc_stats (false) waits for the Player in the Stage.
}

void ApplyBuffHandler::handle_buff(PacketReader& reader, BuffStat stat) {
    const std::optional<BuffRecord> buff = read_buff_body(reader, stat);
    // Giving the buff (a second stun while one holds is ignored) and the buff
    // list icon wait for the Player in the Stage.
    static_cast<void>(buff);
}

void CancelBuffHandler::handle_buff(PacketReader&, BuffStat) {
    // Cancelling the buff and dropping its skill's icon when no other slot
    // holds that skill wait for the Player in the Stage.
}

void RecalculateStatsHandler::handle(PacketReader&) {
    // Player::recalc_stats (false) waits for the Player in the Stage.
}

}  // namespace pq
