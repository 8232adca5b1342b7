/*
 * Turns item data into short tooltip texts; both functions depend on their arguments alone.
 */
#include "ui/tooltip_card.h"

namespace pq {

std::string equip_kind_text(int32_t item_id, const std::string& type_text) {
    // The division drops the last four digits, so 1302000 gives 130 and the sword text.
    switch (item_id / 10000) {
        case 103: return "Earrings";
        case 111: return "Ring (wear only one)";
        case 112: return "Amulet";
        case 113: return "Belt";
        case 130: return "Sword (close range)";
        case 138: return "Staff (magic)";
        case 145: return "Bow (long range)";
        default: break;
    }
    std::string out;
    out.reserve(type_text.size());
    // True at the start and after a space or hyphen, both of which are kept: "TWO-HANDED SWORD"
    // becomes "Two-Handed Sword". Only ASCII letters change case.
    bool word_start = true;
    for (char c : type_text) {
        if (c == ' ' || c == '-') {
            out += c;
            word_start = true;
            continue;
        }
        if (c >= 'a' && c <= 'z' && word_start) {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z' && !word_start) {
            c = static_cast<char>(c - 'A' + 'a');
        }
        out += c;
        word_start = false;
    }
    return out;
}

std::string attack_speed_text(int speed) {
    if (speed <= 0) {
        return "";
    }
    if (speed <= 4) {
        return "Fast";
    }
    if (speed <= 6) {
        return "Normal";
    }
    return "Slow";
}

}  // namespace pq
