/*
 * Keeps what one look wears: an array of pointers into the shared sprite table, with a generated
 * weapon and cap beside it. Adding or removing an item changes the pointer and the generated piece
 * together, so drawing can ask the generated piece first and fall back to the shared sprite. The
 * queries read the pointers through at, which treats a slot beyond the array as empty.
 */
#include "character/look/char_equips.h"

#include <string>
#include <tuple>
#include <utility>

#include "data/nx/nx_files.h"

namespace pq {

namespace {

// An item drawn from one image: no stance frames of its own, but a "default"
// picture of that name.
bool single_image(const NxNode& item, const char* picture) {
    return item["stand1"].size() == 0 && item["default"][picture].data_type() == NxNode::BITMAP;
}

}  // namespace

std::unordered_map<int32_t, Clothing>& clothing_cache() {
    // Unordered-map nodes never move, so the pointers looks hold stay valid.
    static std::unordered_map<int32_t, Clothing> table;
    return table;
}

CharEquips::CharEquips() = default;

const Clothing* CharEquips::at(EquipSlot slot) const {
    const auto index = static_cast<uint16_t>(slot);
    return index < slots_.size() ? slots_[index] : nullptr;
}

void CharEquips::add_equip(int32_t id, const BodyDrawInfo& drawinfo) {
    if (id <= 0) return;
    auto& table = clothing_cache();
    auto it = table.find(id);
    if (it == table.end()) {
        // Piecewise construction builds the Clothing inside its map node, with no temporary to
        // copy or move. The drawinfo passed here counts only for the first use of an id; later
        // calls find the finished sprite.
        it = table.emplace(std::piecewise_construct, std::forward_as_tuple(id), std::forward_as_tuple(id, drawinfo))
                 .first;
    }
    const Clothing& clothing = it->second;
    const auto slot = static_cast<uint16_t>(clothing.get_eqslot());
    // The slot comes from item data. One beyond the array leaves the look as it was, though the
    // sprite stays in the table.
    if (slot >= slots_.size()) return;
    slots_[slot] = &clothing;

    if (slot == static_cast<uint16_t>(EquipSlot::WEAPON)) {
        // Image names carry a leading zero: id 1302000 is looked up as "01302000.img".
        const NxNode item = nx_character["Weapon"]["0" + std::to_string(id) + ".img"];
        // The empty value matters as much as the generated one: a picture left from the previous
        // weapon would still be valid, and draw would show it instead of the new item.
        weapon_image_ = single_image(item, "weapon") ? ProceduralWeapon(item, id, drawinfo) : ProceduralWeapon();
    } else if (slot == static_cast<uint16_t>(EquipSlot::CAP)) {
        const NxNode item = nx_character["Cap"]["0" + std::to_string(id) + ".img"];
        cap_head_ = single_image(item, "cap") ? StaticCap(item, drawinfo) : StaticCap();
    }
}

void CharEquips::remove_equip(EquipSlot slot) {
    const auto index = static_cast<uint16_t>(slot);
    if (index >= slots_.size()) return;
    slots_[index] = nullptr;
    if (slot == EquipSlot::WEAPON) weapon_image_ = ProceduralWeapon();
    if (slot == EquipSlot::CAP) cap_head_ = StaticCap();
}

void CharEquips::update() {
    weapon_image_.update();
    cap_head_.update();
}

void CharEquips::draw(EquipSlot slot, Stance stance, ClothingLayer layer, uint8_t frame,
                      const DrawParams& args) const {
    if (slot == EquipSlot::WEAPON && weapon_image_.is_valid()) {
        weapon_image_.draw(stance, layer, frame, args);
        return;
    }
    if (slot == EquipSlot::CAP && cap_head_.is_valid()) {
        cap_head_.draw(stance, layer, frame, args);
        return;
    }
    if (const Clothing* clothing = at(slot)) clothing->draw(stance, layer, frame, args);
}

Stance CharEquips::adjust_stance(Stance stance) const {
    const Clothing* weapon = at(EquipSlot::WEAPON);
    if (weapon == nullptr) return stance;
    // The variant passed in is dropped: STAND1 and STAND2 both give the weapon's own standing
    // stance, so callers can pass either.
    switch (stance) {
        case Stance::STAND1:
        case Stance::STAND2: return weapon->get_stand_stance();
        case Stance::WALK1:
        case Stance::WALK2: return weapon->get_walk_stance();
        default: return stance;
    }
}

CapCover CharEquips::get_captype() const {
    const Clothing* cap = at(EquipSlot::CAP);
    if (cap == nullptr) return CapCover::NONE;
    const std::string& vslot = cap->get_vslot();
    // The order of the tests settles a vslot with several codes: As or Ay wins over the rest, and
    // H1 with H5 gives PARTIAL. A cap with none of these codes is PARTIAL too.
    if (vslot.find("As") != std::string::npos || vslot.find("Ay") != std::string::npos) return CapCover::FULL;
    if (vslot.find("H1") != std::string::npos) return CapCover::PARTIAL;
    if (vslot.find("H5") != std::string::npos) return CapCover::BAND;
    return CapCover::PARTIAL;
}

bool CharEquips::has_overall() const {
    const int32_t top = get_equip(EquipSlot::TOP);
    // An empty slot reads as id 0, which is outside the range.
    return top >= 1050000 && top <= 1059999;
}

bool CharEquips::has_weapon() const {
    return get_weapon() != 0;
}

bool CharEquips::is_twohanded() const {
    const Clothing* weapon = at(EquipSlot::WEAPON);
    return weapon != nullptr && weapon->is_twohanded();
}

int32_t CharEquips::get_equip(EquipSlot slot) const {
    const Clothing* clothing = at(slot);
    return clothing != nullptr ? clothing->get_id() : 0;
}

int32_t CharEquips::get_weapon() const {
    return get_equip(EquipSlot::WEAPON);
}

}  // namespace pq
