#pragma once

#include "gameplay/combat/attack_result.h"
#include "net/packet_handler.h"

namespace pq {

// Another character's attack, relayed by the server with one opcode per
// attack kind; the three share one body.
class AttackHandler : public PacketHandler {
public:
    explicit AttackHandler(int32_t kind) : kind_(kind) {}

    void handle(PacketReader& reader) override;

    // The whole body as a result, for the handler and the benchmarks.
    static AttackResult parse(PacketReader& reader, int32_t kind);

private:
    int32_t kind_;
};

// 186.
class CloseAttackHandler : public AttackHandler {
public:
    CloseAttackHandler() : AttackHandler(Attack::CLOSE) {}
};

// 187.
class RangedAttackHandler : public AttackHandler {
public:
    RangedAttackHandler() : AttackHandler(Attack::RANGED) {}
};

// 188.
class MagicAttackHandler : public AttackHandler {
public:
    MagicAttackHandler() : AttackHandler(Attack::MAGIC) {}
};

}  // namespace pq
