#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/point.h"
#include "character/char.h"
#include "character/player/movement.h"
#include "net/handlers/login/look_entry.h"

namespace pq {

// Another player's character. The server relays that player's movement;
// the character glides toward the last relayed position (0.18 of the
// remaining distance per step) and shows the last relayed stance.
class OtherChar : public Char {
public:
    static constexpr double GLIDE = 0.18;
    // Beyond this distance (200 px, squared) a relayed position is jumped to.
    static constexpr double JUMP_DISTANCE_SQUARED = 40000.0;
    static constexpr uint8_t DEFAULT_ATTACK_SPEED = 6;

    OtherChar(int32_t oid, const CharLook& look, int16_t level, int16_t job, const std::string& name, uint8_t stance,
              Point<int16_t> position);

    int8_t update(const Physics& physics) override;
    uint16_t get_level() const override;
    int32_t get_skill_level(int32_t skill_id) const override;
    int8_t get_attack_speed() const override;

    // One relayed movement list: the target is the last fragment that
    // carries map coordinates, the stance the last one that states one.
    void send_movement(const std::vector<Movement>& movements);
    // The whole look is replaced by the server's record.
    void update_look(const LookEntry& entry);
    void set_skill_level(int32_t skill_id, int32_t level);
    void set_attack_speed(uint8_t speed) { attack_speed_ = speed; }
    // The server announced a level-up; the level stays within 16 bits.
    void level_up();

    int16_t get_job() const { return job_; }
    const Movement& get_last_move() const { return last_move_; }

    // The teleport animation of Effect.nx BasicEff.img, read on first use.
    static const Animation& teleport_effect();
    // Forgets it so the next use reads it again (after the archives changed).
    static void forget_teleport_effect();

private:
    int16_t level_;
    int16_t job_;
    Movement last_move_;
    std::unordered_map<int32_t, int32_t> skill_levels_;
    uint8_t attack_speed_ = DEFAULT_ATTACK_SPEED;
};

}  // namespace pq
