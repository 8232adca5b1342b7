/*
 * Carries out the player's use of items, chairs, expressions and bullets, and applies changes of
 * equipment, level, job and skills to the character. An accepted action updates the local state or
 * plays its effects, then dispatches its packet. set_chair loads the pictures and offsets that
 * draw later places around the character. change_level, change_skill and select_bullet lead to
 * recalc_stats, which rebuilds the totals from their sources instead of adjusting the old ones.
 */
#include "character/player/player.h"

#include "app/game_clock.h"
#include "audio/sound.h"
#include "character/look/equip_slot.h"
#include "character/look/expression.h"
#include "character/player/player_packets.h"
#include "character/player/potion_gap.h"
#include "character/player/skill_pool.h"
#include "data/cache/bullet_data.h"
#include "data/nx/nx_files.h"
#include "features/flask/flask_state.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_stats_info.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace pq {

namespace {

constexpr int32_t CHAIR_FIRST = 3010000;
constexpr int32_t CHAIR_LAST = 3019999;
constexpr int32_t POTION_FIRST = 2000000;
constexpr int32_t POTION_LAST = 2009999;
constexpr int64_t NS_PER_MS = 1000000;
// Where the seat is taken relative to a chair's picture.
constexpr int32_t SEAT_LIFT = 12;
// Chairs placed by "pos" sit this far above the feet.
constexpr int32_t POS_LIFT = 50;

// Values outside the 16-bit range stop at its ends instead of wrapping: 40000 becomes 32767.
int16_t clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

Point<int16_t> point16(int64_t x, int64_t y) {
    return {clamp16(x), clamp16(y)};
}

// The first frame's picture of a chair animation: its size and the corner
// of its box relative to the feet; {0, 0, 0, 0} without a picture.
struct FrameBox {
    int32_t width = 0;
    int32_t height = 0;
    int32_t left = 0;
    int32_t top = 0;
};

FrameBox first_frame_box(const NxNode& animation) {
    const NxNode frame = animation["0"];
    if (frame.data_type() != NxNode::BITMAP)
        return {};
    const NxBitmap bitmap = frame.get_bitmap();
    const int32_t w = bitmap.width();
    const int32_t h = bitmap.height();
    if (h <= 0)
        return {w, h, 0, 0};
    const auto origin = frame["origin"].get_vector();
    // An 80 by 60 picture with origin (50, 70) gives left = 50 - 40 = 10 and top = 70 - 60 = 10.
    return {w, h, origin.first - w / 2, origin.second - h};
}

// The "pos" placement: the node's pos, lifted; (0, -50) without one.
Point<int16_t> pos_offset(const NxNode& animation) {
    const NxNode pos = animation["pos"];
    if (!pos.exists())
        return {0, static_cast<int16_t>(-POS_LIFT)};
    return point16(pos["x"].get_integer(), pos["y"].get_integer() - POS_LIFT);
}

Animation animation_of(const NxNode& node) {
    return node.exists() ? Animation(node) : Animation();
}

}  // namespace

void Player::draw(int8_t layer, double view_x, double view_y, float alpha) const {
    if (layer != get_layer())
        return;
    const Point<int16_t> at = phobj.get_absolute(view_x, view_y, alpha);
    // The chair is drawn mirrored to the character, whose art faces left.
    const float xscale = facing_right_ ? -1.0f : 1.0f;
    if (chair_ > 0)
        chair_effect_.draw(DrawParams(at + chair_effect_offset_, xscale, 1.0f), alpha);
    Char::draw(view_x, view_y, alpha);
    if (chair_ > 0)
        chair_front_effect_.draw(DrawParams(at + chair_front_offset_, xscale, 1.0f), alpha);
}

bool Player::use_item(int32_t item_id) {
    // Clamped so that any clock value converts, and two of them subtract,
    // without overflow.
    constexpr int64_t most_ms = INT64_MAX / NS_PER_MS / 2;
    return use_item(item_id, std::clamp<int64_t>(GameClock::now_ms(), -most_ms, most_ms) * NS_PER_MS);
}

bool Player::use_item(int32_t item_id, int64_t now_ns) {
    const InventoryType type = get_inventory_type(item_id);
    const int16_t slot = inventory_.find_item(type, item_id);
    // Zero or a negative slot means the item is not held, so nothing is played or sent.
    if (slot <= 0)
        return false;

    if (type != InventoryType::USE) {
        if (type != InventoryType::SETUP || item_id < CHAIR_FIRST || item_id > CHAIR_LAST)
            return false;
        // While a chair is in use, using a chair item stands the character up, even if it is a
        // different chair; changing chairs takes a second use.
        if (chair_ < 1) {
            set_chair(item_id);
            set_state(SIT);
            sit_on_chair_packet(item_id).dispatch();
        } else {
            // Standing up leaves the chair and tells the server.
            set_state(STAND);
        }
        return true;
    }

    if (is_flask(item_id)) {
        const bool mp = !is_hp_flask(item_id);
        const int32_t current = stats_.get_stat(mp ? BasicStat::MP : BasicStat::HP);
        const int32_t most = stats_.get_total(mp ? EquipStat::MAXMP : EquipStat::MAXHP);
        // A flask for a bar that is already full is refused before any sound or packet.
        if (current >= most)
            return false;
        if (flask_amount(mp) < 1) {
            // The server answers an empty flask itself; the request still goes.
            Sound(item_id).play();
            use_item_packet(slot, item_id).dispatch();
            return true;
        }
    }

    if (item_id >= POTION_FIRST && item_id <= POTION_LAST) {
        // The gap is compared in whole milliseconds: with a gap of 500, 499.9 ms counts as 499 and
        // is refused. A refused try leaves last_potion_ alone, so repeated presses do not lengthen
        // the wait. USE items outside the potion range skip this check.
        if (potion_taken_ && (now_ns - last_potion_) / NS_PER_MS < potion_min_gap())
            return false;
        potion_taken_ = true;
        last_potion_ = now_ns;
    }

    show_item_use_effect(item_id);
    Sound(item_id).play();
    use_item_packet(slot, item_id).dispatch();
    return true;
}

void Player::set_chair(int32_t chair_id) {
    chair_ = chair_id;
    // The two picture offsets keep their old values here, which does no harm because draw reads
    // them only while chair_ is above 0.
    if (chair_id <= 0) {
        chair_effect_ = Animation();
        chair_front_effect_ = Animation();
        draw_offset_ = {};
        return;
    }
    load_chair_art(chair_id);
}

void Player::load_chair_art(int32_t chair_id) {
    // The image is named after the id without its last four digits: chair 3010000 is looked up as
    // 0301.img, then 03010000.
    const NxNode chair = nx_item["Install"]["0" + std::to_string(chair_id / 10000) + ".img"]
                                ["0" + std::to_string(chair_id)];
    const NxNode effect = chair["effect"];
    const NxNode front = chair["effect2"];
    chair_effect_ = animation_of(effect);
    chair_front_effect_ = animation_of(front);

    if (!chair.exists()) {
        // No art: nothing to place, the character sits where it stands.
        chair_effect_offset_ = {};
        chair_front_offset_ = {};
        draw_offset_ = {};
        return;
    }

    const NxNode ai = chair["info"]["ai"];
    if (ai.data_type() == NxNode::INTEGER && ai.get_integer() != 0) {
        // Placed by the pictures' origins; the seat sits near the picture's top.
        const FrameBox back = first_frame_box(effect);
        // The height of the back picture serves the seat and the front picture alike; 0 stands for
        // no usable picture.
        const int32_t h = back.height > 0 ? back.height : 0;
        chair_effect_offset_ = point16(back.left, back.top);
        if (h <= 0) {
            draw_offset_ = {};
        } else {
            const NxNode seat = chair["info"]["seat"];
            // With h = 60, a seat y of 40 gives 40 - 60 + 12 = -8. Without a seat node the middle
            // of the picture is used: -30 + 12 = -18.
            const int64_t y = seat.exists() ? int64_t{seat.get_vector().second} - h + SEAT_LIFT : -(h / 2) + SEAT_LIFT;
            draw_offset_ = point16(0, y);
        }
        const FrameBox fore = first_frame_box(front);
        // fore.top already has the front picture's own height taken off; h is the back picture's
        // height and comes off as well. A top of 50 with h = 60 gives -10.
        chair_front_offset_ = point16(fore.left, int64_t{fore.top} - h);
    } else {
        chair_effect_offset_ = pos_offset(effect);
        chair_front_offset_ = pos_offset(front);
        draw_offset_ = {};
    }
}

void Player::send_expression(int32_t expression) {
    // Expression 0 and values past the table are neither shown nor sent. The key and text variants
    // pass through this check too.
    if (expression < 1 || expression >= static_cast<int32_t>(EXPRESSION_COUNT))
        return;
    set_expression(expression);
    face_expression_packet(expression).dispatch();
}

void Player::send_expression_key(int32_t action_id) {
    send_expression(static_cast<int32_t>(expression_by_action(static_cast<uint32_t>(action_id))));
}

void Player::send_expression_text(const std::string& text) {
    send_expression(static_cast<int32_t>(expression_by_name(std::string_view(text))));
}

void Player::change_equip(int16_t slot) {
    // Reads the slot as the inventory has it now, so the inventory must be updated before this
    // call. An id of 0 means the slot is empty and the look loses that piece. The stat totals are
    // not touched here.
    const int32_t id = inventory_.get_item_id(InventoryType::EQUIPPED, slot);
    if (id != 0)
        look_.add_equip(id);
    else
        look_.remove_equip(equip_slot_by_id(slot));
    refresh_equip_effects();
}

void Player::change_level(int16_t level) {
    // Compared before the new level is stored, since get_level reads the same statistic. An equal
    // or lower level is still stored and recalculated, but without effect or sound.
    if (static_cast<int32_t>(get_level()) < level) {
        show_effect(LEVELUP);
        Sound(Sound::LevelUp).play();
    }
    stats_.set_stat(BasicStat::LEVEL, level);
    recalc_stats(false);
}

void Player::change_job(uint16_t job) {
    show_effect(JOBCHANGE);
    stats_.change_job(job);
}

void Player::change_skill(int32_t skill_id, int32_t level, int32_t master_level, int64_t expiration) {
    // Read before set_skill overwrites it. A change of only the master level or expiration leaves
    // the totals as they are.
    const int32_t old_level = skillbook_.get_level(skill_id);
    skillbook_.set_skill(skill_id, level, master_level, expiration);
    if (level != old_level)
        recalc_stats(false);
}

bool Player::select_bullet(int32_t item_id) {
    int32_t family = 0;
    switch (get_weapon_type()) {
        case 145: family = 2060; break;
        case 146: family = 2061; break;
        case 147: family = 2070; break;
        case 149: family = 2330; break;
        default: return false;
    }
    // The family is the id without its last three digits: 2070005 / 1000 = 2070 suits weapon type
    // 147. The item must also have valid bullet data and be in the USE inventory, or the preferred
    // bullet stays unchanged.
    if (item_id / 1000 != family || !BulletData::get(item_id).is_valid() ||
        inventory_.find_item(InventoryType::USE, item_id) <= 0)
        return false;
    inventory_.set_preferred_bullet(item_id);
    recalc_stats(true);
    return true;
}

void Player::recalc_stats(bool equips_changed) {
    const int32_t weapon_type = get_weapon_type();
    stats_.set_weapon_type(weapon_type);
    stats_.init_totals();
    // The inventory keeps its own totals between calls, and they are added below even when this
    // step is skipped. A caller that changed equipment must therefore pass true, or the old
    // figures are added again.
    if (equips_changed)
        inventory_.recalc_totals(weapon_type);

    for (int32_t id = 0; id < static_cast<int32_t>(EQUIP_STAT_COUNT); ++id) {
        const auto stat = static_cast<EquipStat>(id);
        stats_.add_value(stat, inventory_.get_stat(stat));
    }
    // Passives and buffs are applied to stats_ after the inventory's values are in, so they work
    // on totals that already include equipment.
    for (const auto& [skill_id, level] : skillbook_.collect_passives())
        passive_buffs_.apply_buff(stats_, skill_id, level);
    for (const Buff& slot : buffs_.all())
        active_buffs_.apply_buff(stats_, buff_stat(slot.stat), slot.value);

    if (is_custom_class_mode()) {
        const EquipStat targets[] = {EquipStat::ATTACK, EquipStat::MAGIC, EquipStat::DEFENSE,
                                     EquipStat::MAGIC_DEFENSE};
        const CharStats::CustomValues& points = stats_.get_custom_points();
        const CharStats::CustomValues& gain = stats_.get_custom_gain();
        for (std::size_t i = 0; i < 4; ++i) {
            // Multiplied in 64 bits and then clamped: 50000 points with a gain of 50000 make
            // 2500000000, which is stored as 2147483647.
            const int64_t product = int64_t{points[i]} * gain[i];
            stats_.add_value(targets[i], static_cast<int32_t>(std::clamp<int64_t>(product, INT32_MIN, INT32_MAX)));
        }
    }

    // Has to follow the last addition, and the window is refreshed after it so that it shows the
    // finished totals. The window pointer may be null.
    stats_.close_totals();
    if (auto* window = UI::get().get_element<UIStatsInfo>())
        window->update_all_stats();
}

}  // namespace pq
