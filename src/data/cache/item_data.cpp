/*
 * Turns an item id into its archive nodes and copies icons, texts, price and flags out of them
 * once, in the constructor. locate picks the folder, info node and text node from the leading
 * digits of the id. The constructor stops if the info node is missing; otherwise it settles the
 * icons, reads the flags and lays the fixed texts over the archive's. An item without an info node
 * stays invalid, yet still reports its category.
 */
#include "data/cache/item_data.h"

#include "character/look/skins/ai_skin.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

// Item ids are written with one leading zero in archive names.
std::string padded(int32_t value) { return "0" + std::to_string(value); }

struct FixedText {
    int32_t id;
    const char* name;  // null keeps the archive's name
    // Assigned without a null test, unlike name, so a row has to supply it.
    const char* desc;
};

constexpr FixedText kFixedTexts[] = {
    {2450000, nullptr,
     "Double-click once: monsters give you +150% EXP from then on, forever. Never used up."},
    {2022269, "PvP Shield",
     "Blocks hunter hits for 3 seconds and ends a stun. You can drink it again after 10 seconds. "
     "Monster hits are not blocked. Never used up."},
    {5150001, "Appearance Ticket",
     "Double-click to change your hair, hair color, face and skin, as often as you like. Never used up."},
};

}  // namespace

// Works on the id divided by 10000: 1302000 gives 130 and so "Weapon", 1122000 gives 112 and so
// "Accessory". The result doubles as a folder name in Character.nx and a key in Eqp.img, so the
// spelling must match both.
std::string ItemData::equip_category_of(int32_t id) {
    const int32_t sub = subprefix_of(id);
    switch (sub) {
        case 100: return "Cap";
        case 101:
        case 102:
        case 103:
        case 112:
        case 113:
        case 114: return "Accessory";
        case 104: return "Coat";
        case 105: return "Longcoat";
        case 106: return "Pants";
        case 107: return "Shoes";
        case 108: return "Glove";
        case 109: return "Shield";
        case 110: return "Cape";
        case 111: return "Ring";
        default: break;
    }
    if (sub >= 130 && sub <= 170) {
        return "Weapon";
    }
    return "";
}

// The thousands digit decides: 1040002 gives 0 (male), 1041002 gives 1 (female), 1302000 gives 2
// (either). Digits above 1 also count as either.
uint8_t ItemData::gender_of(int32_t id) {
    const bool equipment = id >= 1000000 && id <= 1999999;
    const bool gender_use = id >= 2540000 && id <= 2549999;
    if (!equipment && !gender_use) {
        return 2;
    }
    // The thousands digit says nothing about gender in these two ranges; without this test 1190000
    // would come out as male only.
    if ((id >= 1190000 && id <= 1199999) || (id >= 1680000 && id <= 1689999)) {
        return 2;
    }
    const int32_t digit = (id / 1000) % 10;
    return digit == 0 || digit == 1 ? static_cast<uint8_t>(digit) : 2;
}

ItemData::Location ItemData::locate(int32_t id) {
    const std::string id_text = std::to_string(id);
    const int32_t sub = subprefix_of(id);
    Location where;
    switch (prefix_of(id)) {
        case 1: {
            // 181, 190 and 191 must be caught before equip_category_of, which has no folder for
            // them. Mounts keep their texts under Taming but their data under TamingMob, so one
            // name cannot serve both lookups.
            if (sub == 181) {
                where.category = "PetEquip";
                where.info = nx_character["PetEquip"][padded(id) + ".img"]["info"];
                where.text = nx_string["Eqp.img"]["Eqp"]["PetEquip"][id_text];
            } else if (sub == 190 || sub == 191) {
                where.category = "TamingMob";
                where.info = nx_character["TamingMob"][padded(id) + ".img"]["info"];
                where.text = nx_string["Eqp.img"]["Eqp"]["Taming"][id_text];
            } else {
                // An unknown sub-prefix has no folder; it is never looked up,
                // even in an archive that holds an empty-named folder.
                where.category = equip_category_of(id);
                if (!where.category.empty()) {
                    where.info = nx_character[where.category][padded(id) + ".img"]["info"];
                    where.text = nx_string["Eqp.img"]["Eqp"][where.category][id_text];
                }
            }
            break;
        }
        // Items are grouped in images by sub-prefix: 2000000 is read from 0200.img, node 02000000.
        // The string archive uses the id without the leading zero.
        case 2:
            where.category = "Consume";
            where.info = nx_item["Consume"][padded(sub) + ".img"][padded(id)]["info"];
            where.text = nx_string["Consume.img"][id_text];
            break;
        case 3:
            where.category = "Install";
            where.info = nx_item["Install"][padded(sub) + ".img"][padded(id)]["info"];
            where.text = nx_string["Ins.img"][id_text];
            break;
        case 4:
            where.category = "Etc";
            where.info = nx_item["Etc"][padded(sub) + ".img"][padded(id)]["info"];
            where.text = nx_string["Etc.img"]["Etc"][id_text];
            break;
        case 5:
            where.category = "Cash";
            // Pets have one image each, named by the plain id without a leading zero, instead of a
            // shared image per sub-prefix. Their category is Cash all the same.
            if (id >= 5000000 && id <= 5009999) {
                where.info = nx_item["Pet"][id_text + ".img"]["info"];
                where.text = nx_string["Pet.img"][id_text];
            } else {
                where.info = nx_item["Cash"][padded(sub) + ".img"][padded(id)]["info"];
                where.text = nx_string["Cash.img"][id_text];
            }
            break;
        default:
            break;
    }
    return where;
}

ItemData::ItemData(int32_t id) : id_(id) {
    const Location where = locate(id);
    // Set before the existence test, so that an invalid item can still tell where it was looked
    // up.
    category_ = where.category;
    if (!where.info.exists()) {
        return;
    }
    const NxNode& info = where.info;

    Texture icon(info["icon"]);
    Texture raw_icon(info["iconRaw"]);
    if (prefix_of(id) == 1) {
        // Generated material skins may replace the archive's icons.
        Texture shell = AiSkin::make_shell_icon(id, info);
        // A shell icon replaces both pictures at once. Failing that, the small and raw skins are
        // tried one by one, and each archive icon stays unless its own skin is valid.
        if (shell.is_valid()) {
            icon = shell;
            raw_icon = shell;
        } else if (AiSkin::has_material(id, info)) {
            Texture small = AiSkin::skin_icon(id, info["icon"], "small");
            if (small.is_valid()) {
                icon = small;
            }
            Texture raw = AiSkin::skin_icon(id, info["iconRaw"], "raw");
            if (raw.is_valid()) {
                raw_icon = raw;
            }
        }
        // Last resort for equipment still without an icon: one is made from the weapon picture of
        // its default pose. It also replaces the raw icon, so the two match.
        if (!icon.is_valid()) {
            NxNode weapon = nx_character[category_][padded(id) + ".img"]["default"]["weapon"];
            Texture made = AiSkin::make_icon(id, info, weapon, "weapon");
            if (made.is_valid()) {
                icon = made;
                raw_icon = made;
            }
        }
    }
    // Raw comes first in the pair; get_icon relies on this order.
    icons_ = {raw_icon, icon};

    price_ = info["price"].to_int32();
    untradable_ = info["tradeBlock"].get_bool();
    unique_ = info["only"].get_bool();
    unsellable_ = info["notSale"].get_bool();
    cashitem_ = info["cash"].get_bool();
    gender_ = gender_of(id);
    name_ = where.text["name"].to_string();
    desc_ = where.text["desc"].to_string();

    // Runs after the archive texts are read, or they would overwrite the fixed ones. For 2450000
    // only the description changes, since its name is null.
    for (const FixedText& fixed : kFixedTexts) {
        if (fixed.id == id) {
            if (fixed.name != nullptr) {
                name_ = fixed.name;
            }
            desc_ = fixed.desc;
        }
    }
    // Reached only when the info node exists; a missing text node does not make the item invalid.
    valid_ = true;
}

}  // namespace pq
