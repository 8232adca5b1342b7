#pragma once

#include "character/stats/buff_stat.h"
#include "net/packet_handler.h"

#include <cstdint>
#include <vector>

namespace pq {

// One buff given by the apply-buff packet.
struct BuffRecord {
    BuffStat stat{};
    int16_t value = 0;
    int32_t skill_id = 0;
    int32_t duration = 0;  // milliseconds
};

// The buffs of an apply-buff body in wire order. A buff without its ten
// bytes ends the list without an error.
std::vector<BuffRecord> parse_applied_buffs(PacketReader& reader);
// The buffs named by a cancel-buff body, in the same order.
std::vector<BuffStat> parse_cancelled_buffs(PacketReader& reader);

// Common body of the buff packets: two mask words, then one call per buff
// named, in the order of the buff mask tables.
class BuffHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;

protected:
    virtual void handle_buff(PacketReader& reader, BuffStat stat) = 0;
};

class ApplyBuffHandler : public BuffHandler {
protected:
    void handle_buff(PacketReader& reader, BuffStat stat) override;
};

class CancelBuffHandler : public BuffHandler {
protected:
    void handle_buff(PacketReader& reader, BuffStat stat) override;
};

// Asks the player to rebuild its statistic totals.
class RecalculateStatsHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
