#pragma once

#include "character/stats/buff_stat.h"
#include "net/packet_handler.h"


namespace pq {

// Common body of the buff packets: two mask words, then one call per buff
// named, in the order of the buff mask tables. The apply packet gives ten
// bytes per buff; a buff without its ten bytes is dropped without an error.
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
