#pragma once

#include <cstdint>

#include "data/cache/cache.h"
#include "data/cache/item_data.h"
#include "render/animation.h"

namespace pq {

// An ammunition item: its projectile art, the attack it adds and the level it
// requires.
class BulletData : public Cache<BulletData> {
public:
    explicit BulletData(int32_t id);

    const ItemData& get_itemdata() const { return *item_; }
    bool is_valid() const { return item_->is_valid(); }
    explicit operator bool() const { return is_valid(); }
    // The projectile animation, built once from the "bullet" node (one empty
    // frame when the item has none).
    const Animation& get_animation() const { return bullet_; }
    uint16_t get_watk() const { return static_cast<uint16_t>(attack_); }
    uint16_t get_reqlevel() const { return static_cast<uint16_t>(required_level_); }

private:
    const ItemData* item_;
    Animation bullet_;
    int16_t attack_ = 0;
    int16_t required_level_ = 0;
};

}  // namespace pq
