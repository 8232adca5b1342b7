#include "net/handlers/player/buff_handler.h"

#include "character/player/player.h"
#include "character/stats/stat_tables.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_buff_list.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pq {

namespace {

constexpr size_t BUFF_BODY_LENGTH = 10;

// One buff given by the apply-buff packet.
struct BuffRecord {
    BuffStat stat{};
    int16_t value = 0;
    int32_t skill_id = 0;
    int32_t duration = 0;  // milliseconds
};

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

void BuffHandler::handle(PacketReader& reader) {
    for (BuffStat stat : read_buff_masks(reader))
        handle_buff(reader, stat);
    Stage::get().get_player().recalc_stats(false);
}

void ApplyBuffHandler::handle_buff(PacketReader& reader, BuffStat stat) {
    const std::optional<BuffRecord> buff = read_buff_body(reader, stat);
    if (!buff)
        return;
    Player& player = Stage::get().get_player();
    // A second stun while one holds is ignored.
    if (stat == BUFF_STUN && player.get_buffs().is_stunned())
        return;
    player.give_buff({buff_stat_id(stat), buff->value, buff->skill_id, buff->duration});
    if (auto* buff_list = UI::get().get_element<UIBuffList>())
        buff_list->add_buff(buff->skill_id, buff->duration);
}

void CancelBuffHandler::handle_buff(PacketReader&, BuffStat stat) {
    Player& player = Stage::get().get_player();
    const int32_t skill_id = player.get_buffs().get(stat).skill;
    player.cancel_buff(stat);
    // The icon stays while another stat of the player still comes from that skill.
    if (player.has_buff_from_skill(skill_id))
        return;
    if (auto* buff_list = UI::get().get_element<UIBuffList>())
        buff_list->remove_buff(skill_id);
}

void RecalculateStatsHandler::handle(PacketReader&) {
    Stage::get().get_player().recalc_stats(false);
}

}  // namespace pq
