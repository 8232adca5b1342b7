/*
 * Builds the record of an equipment item from its info node and classifies it by id. The
 * constructor needs the ItemData record first, because its category names the archive folder to
 * read. Key tables then drive the copying of requirements and default statistics into arrays
 * indexed by the enum values, which the getters read with a bounds check. Type text and slot come
 * from kind_of, which looks at the id alone.
 */
#include "data/cache/equip_data.h"

#include "data/nx/nx_files.h"

namespace pq {

namespace {

// The statistic is a plain integer so that one struct serves both BasicStat and EquipStat; it
// becomes an array index in the constructor.
struct StatKey {
    int32_t stat;
    const char* key;
};

constexpr StatKey kRequirementKeys[] = {
    {static_cast<int32_t>(BasicStat::LEVEL), "reqLevel"}, {static_cast<int32_t>(BasicStat::JOB), "reqJob"},
    {static_cast<int32_t>(BasicStat::STR), "reqSTR"},     {static_cast<int32_t>(BasicStat::DEX), "reqDEX"},
    {static_cast<int32_t>(BasicStat::INT), "reqINT"},     {static_cast<int32_t>(BasicStat::LUK), "reqLUK"},
};

constexpr StatKey kDefaultStatKeys[] = {
    {static_cast<int32_t>(EquipStat::STR), "incSTR"},
    {static_cast<int32_t>(EquipStat::DEX), "incDEX"},
    {static_cast<int32_t>(EquipStat::INT), "incINT"},
    {static_cast<int32_t>(EquipStat::LUK), "incLUK"},
    {static_cast<int32_t>(EquipStat::MAXHP), "incMHP"},
    {static_cast<int32_t>(EquipStat::MAXMP), "incMMP"},
    {static_cast<int32_t>(EquipStat::ATTACK), "incPAD"},
    {static_cast<int32_t>(EquipStat::MAGIC), "incMAD"},
    {static_cast<int32_t>(EquipStat::DEFENSE), "incPDD"},
    {static_cast<int32_t>(EquipStat::MAGIC_DEFENSE), "incMDD"},
    {static_cast<int32_t>(EquipStat::ACCURACY), "incACC"},
    {static_cast<int32_t>(EquipStat::AVOID), "incEVA"},
    {static_cast<int32_t>(EquipStat::HANDS), "incHANDS"},
};

// Weapon type texts by sub-prefix 130 to 149; an empty text stays empty.
constexpr const char* kWeaponTypes[20] = {
    "SWORD",  "WEAPON", "WEAPON", "WEAPON", "",       "",       "",       "WEAPON", "STAFF",  "",
    "WEAPON", "WEAPON", "WEAPON", "WEAPON", "WEAPON", "BOW",    "WEAPON", "WEAPON", "WEAPON", "WEAPON",
};

// The first of two spellings that the archive holds.
NxNode either(const NxNode& info, const char* preferred, const char* other) {
    // The second spelling is consulted only when the first node is absent; a first node that
    // exists with the value 0 still wins.
    NxNode node = info[preferred];
    return node.exists() ? node : info[other];
}

}  // namespace

// Pet gear and the two mount ranges are settled before the switch on the sub-prefix. An overall
// has its own type text but takes the same slot as a top.
EquipData::Kind EquipData::kind_of(int32_t id) {
    const int32_t sub = ItemData::subprefix_of(id);
    if (sub == 181) return {"PET GEAR", EquipSlot::NONE};
    if (id >= 1900000 && id <= 1909999) return {"MOUNT", EquipSlot::MOUNT};
    if (id >= 1910000 && id <= 1919999) return {"MOUNT GEAR", EquipSlot::MOUNT_GEAR};
    switch (sub) {
        case 100: return {"HAT", EquipSlot::CAP};
        case 101: return {"FACE ACCESSORY", EquipSlot::FACE_ACC};
        case 102: return {"EYE ACCESSORY", EquipSlot::EYE_ACC};
        case 103: return {"EARRINGS", EquipSlot::EARRINGS};
        case 104: return {"TOP", EquipSlot::TOP};
        case 105: return {"OVERALL", EquipSlot::TOP};
        case 106: return {"BOTTOM", EquipSlot::PANTS};
        case 107: return {"SHOES", EquipSlot::SHOES};
        case 108: return {"GLOVES", EquipSlot::GLOVES};
        case 109: return {"SHIELD", EquipSlot::SHIELD};
        case 110: return {"CAPE", EquipSlot::CAPE};
        case 111: return {"RING", EquipSlot::RING};
        case 112: return {"PENDANT", EquipSlot::PENDANT};
        case 113: return {"BELT", EquipSlot::BELT};
        case 114: return {"MEDAL", EquipSlot::MEDAL};
        default: break;
    }
    if (sub >= 130 && sub <= 149) {
        // The range test above keeps the index within the 20 texts: 145 gives index 15, BOW.
        // Sub-prefix 134 has an empty text but still gets the weapon slot.
        return {kWeaponTypes[sub - 130], EquipSlot::WEAPON};
    }
    return {"OTHER", EquipSlot::NONE};
}

EquipData::EquipData(int32_t id) : item_(&ItemData::get(id)) {
    const std::string& category = item_->get_category();
    // An item without a category gets an empty node, so no path is built from an empty folder
    // name.
    const NxNode info =
        category.empty() ? NxNode() : nx_character[category]["0" + std::to_string(id) + ".img"]["info"];

    cash_ = info["cash"].get_bool();
    untradable_ = info["tradeBlock"].get_bool();
    upgrade_slots_ = info["tuc"].to_uint8();

    for (const StatKey& entry : kRequirementKeys) {
        requirements_[static_cast<std::size_t>(entry.stat)] = static_cast<uint16_t>(info[entry.key].to_int16());
    }
    for (const StatKey& entry : kDefaultStatKeys) {
        // The 16 bits are stored unsigned, so a value of -5 is kept as 65531, and a cast back to
        // int16_t gives -5 again.
        default_stats_[static_cast<std::size_t>(entry.stat)] = static_cast<uint16_t>(info[entry.key].to_int16());
    }
    // Speed and Jump stay out of the key table because their keys occur in two spellings.
    default_stats_[static_cast<std::size_t>(EquipStat::SPEED)] =
        static_cast<uint16_t>(either(info, "incSpeed", "incSPEED").to_int16());
    default_stats_[static_cast<std::size_t>(EquipStat::JUMP)] =
        static_cast<uint16_t>(either(info, "incJump", "incJUMP").to_int16());

    const Kind kind = kind_of(id);
    type_ = kind.type;
    slot_ = static_cast<uint16_t>(kind.slot);
}

uint16_t EquipData::get_reqstat(BasicStat stat) const {
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(stat));
    // An index past the array, including a negative value after the cast, reads as 0 instead of
    // reaching outside it.
    return index < requirements_.size() ? requirements_[index] : 0;
}

uint16_t EquipData::get_defstat(EquipStat stat) const {
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(stat));
    return index < default_stats_.size() ? default_stats_[index] : 0;
}

}  // namespace pq
