#pragma once

#include "data/cache/skill_class_table.h"
#include "net/packet_handler.h"

#include <optional>
#include <vector>

namespace pq {

// The skill-pool body: the rows in wire order and the balance mode when the
// body carries it. A row count outside 1..512 gives no rows and no mode,
// with nothing read after the count.
struct SkillPoolBody {
    std::vector<SkillPoolEntry> rows;
    std::optional<uint8_t> balance_mode;
};

SkillPoolBody read_skill_pool(PacketReader& reader);

// The server's skill pool and stat-balance mode (opcode 402): the pool is
// replaced only after all its rows were read, so a cut body changes nothing.
class SkillPoolHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
