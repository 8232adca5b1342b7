/*
 * Collects the parts of an item tooltip and draws them as stacked sections: a header beside the
 * icon, a description, label rows and a flask bar. The expected order is clear(), the setters,
 * update_height() and then draw(), which shows nothing while the height is 0. update_height() and
 * draw() walk the same sections with the same spacings, so a change to one needs a matching change
 * in the other. The free functions at the end supply texts and bonus numbers for equipment and
 * touch no card state.
 */
#include "ui/widgets/tooltip_card.h"

#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"

#include <algorithm>
#include <unordered_map>

namespace pq {

namespace {

using P = Point<int16_t>;

P at(int32_t x, int32_t y) { return P(static_cast<int16_t>(x), static_cast<int16_t>(y)); }

}  // namespace

TooltipCard::TooltipCard() {
    const NxNode item = nx_ui["UIToolTip.img"]["Item"];
    frame_ = NineFrame(item["Frame2"]);
    icon_base_ = Texture(item["ItemIcon"]["base"]);
    separator_ = ColorLine(224, Text::LIGHT_BLUE, 0.35f, false);
    star_on_ = Texture(item["Star"]["on"]);
    star_off_ = Texture(item["Star"]["off"]);
    flask_track_ = Texture(item["FlaskBar"]["track"]);
    flask_frame_ = Texture(item["FlaskBar"]["frame"]);
    flask_hp_ = Texture(item["FlaskBar"]["hp"]);
    flask_mp_ = Texture(item["FlaskBar"]["mp"]);
}

// The loaded art stays. Height 0 keeps draw() from showing anything until update_height() has run
// on the new content.
void TooltipCard::clear() {
    icon_ = Texture();
    name_ = Text();
    subtitle_ = Text();
    requirement_ = Text();
    description_ = Text();
    rows_.clear();
    stars_.clear();
    flask_shown_ = false;
    height_ = 0;
}

void TooltipCard::set_icon(Texture icon) { icon_ = std::move(icon); }

void TooltipCard::set_name(const std::string& name) {
    name_ = Text(Text::BOLD_13, Text::LEFT, Text::WHITE, name, 146, false);
}

void TooltipCard::set_subtitle(const std::string& subtitle, Text::Color color) {
    subtitle_ = Text(Text::REGULAR_11, Text::LEFT, color, subtitle, 146, false);
}

void TooltipCard::set_requirement(const std::string& requirement) {
    requirement_ = Text(Text::REGULAR_11, Text::LEFT, Text::ORANGE, requirement, 146, false);
}

void TooltipCard::set_description(const std::string& description) {
    description_ = Text(Text::REGULAR_12, Text::LEFT, Text::OFF_WHITE, description, 224, true);
}

void TooltipCard::add_row(const std::string& label, const std::string& value, Text::Color value_color) {
    rows_.emplace_back(Text(Text::REGULAR_12, Text::LEFT, Text::SILVER, label),
                       Text(Text::BOLD_12, Text::RIGHT, value_color, value));
    // A plain row gets an empty star entry, because draw() reads stars_[i] for every row.
    stars_.push_back({0, 0});
}

void TooltipCard::add_star_row(const std::string& label, int16_t filled, int16_t total) {
    rows_.emplace_back(Text(Text::REGULAR_12, Text::LEFT, Text::SILVER, label), Text());
    // The lit count is kept within the caller's total, not the shown one.
    const int16_t shown = std::clamp<int16_t>(total, 0, 10);
    // Testing total first also keeps the clamp bounds in order. With 12 filled of 15 the entry is
    // 12 lit and 10 shown, so all ten light up.
    const int16_t lit = total > 0 ? std::clamp<int16_t>(filled, 0, total) : 0;
    stars_.push_back({lit, shown});
}

void TooltipCard::set_flask(float fraction, bool is_mp) {
    flask_shown_ = true;
    flask_is_mp_ = is_mp;
    flask_fraction_ = std::clamp(fraction, 0.0f, 1.0f);
}

void TooltipCard::update_height() {
    // A 16 pixel name and a 14 pixel subtitle make 32, which is raised to the minimum of 68. A 30
    // pixel description then adds 45, two rows add 49 and the flask 14, for 176 in all.
    int32_t top = name_.height() + 2;
    if (!subtitle_.empty()) {
        top += subtitle_.height();
    }
    if (!requirement_.empty()) {
        top += requirement_.height();
    }
    int32_t height = std::max(top, 68);
    if (!description_.empty()) {
        height += description_.height() + 15;
    }
    if (!rows_.empty()) {
        height += 18 * static_cast<int32_t>(rows_.size()) + 13;
    }
    if (flask_shown_) {
        // Without rows the flask brings its own separator, which takes the extra 11.
        height += rows_.empty() ? 25 : 14;
    }
    height_ = static_cast<int16_t>(height);
}

void TooltipCard::draw(Point<int16_t> top_left) const {
    if (height_ == 0) {
        return;
    }
    const int32_t x = top_left.x();
    const int32_t y = top_left.y();

    frame_.draw(at(x + 124, y + height_ + 18), 234, static_cast<int16_t>(height_ + 12));
    icon_base_.draw(DrawParams(at(x + 12, y + 12)));
    icon_.draw(DrawParams(at(x + 14, y + 78), 2.0f, 2.0f));

    name_.draw(DrawParams(at(x + 90, y + 8)));
    int32_t line = y + 8 + name_.height() + 2;
    if (!subtitle_.empty()) {
        subtitle_.draw(DrawParams(at(x + 90, line)));
        line += subtitle_.height();
    }
    if (!requirement_.empty()) {
        requirement_.draw(DrawParams(at(x + 90, line)));
    }

    // The header height is worked out again from the texts and has to agree with update_height(),
    // or the sections below would not fit the frame.
    int32_t b = y + 12 + std::max(68, name_.height() + 2 + subtitle_.height() + requirement_.height());
    if (!description_.empty()) {
        separator_.draw(DrawParams(at(x + 12, b + 7)));
        description_.draw(DrawParams(at(x + 12, b + 11)));
        b += description_.height() + 15;
    }
    if (!rows_.empty()) {
        separator_.draw(DrawParams(at(x + 12, b + 7)));
        for (size_t i = 0; i < rows_.size(); ++i) {
            const int32_t r = b + 11 + 18 * static_cast<int32_t>(i);
            rows_[i].first.draw(DrawParams(at(x + 12, r)));
            rows_[i].second.draw(DrawParams(at(x + 236, r)));
            const Stars& stars = stars_[i];
            for (int32_t j = 0; j < stars.total; ++j) {
                const Texture& star = j < stars.filled ? star_on_ : star_off_;
                // Stars sit 14 pixels apart and end at a fixed column: with a total of 5 the first
                // is at x + 168 and the last at x + 224.
                star.draw(DrawParams(at(x + 238 - 14 * (stars.total - j), r + 6)));
            }
        }
        b += 18 * static_cast<int32_t>(rows_.size()) + 13;
    } else if (flask_shown_) {
        separator_.draw(DrawParams(at(x + 12, b + 7)));
        b += 11;
    }
    if (flask_shown_) {
        auto w = static_cast<int16_t>(flask_fraction_ * 220.0f + 0.5f);
        // A fraction of 0.005 rounds to 1 pixel and is widened to 2, so a nearly empty flask still
        // shows some fill.
        if (flask_fraction_ > 0.0f && w < 2) {
            w = 2;
        }
        flask_track_.draw(DrawParams(at(x + 12, b + 4)));
        if (w > 0) {
            (flask_is_mp_ ? flask_mp_ : flask_hp_).draw(DrawParams(at(x + 14, b + 6), P(w, 0)));
        }
        flask_frame_.draw(DrawParams(at(x + 12, b + 4)));
    }
}

std::string equip_kind_text(int32_t item_id, const std::string& type_text) {
    // The division drops the last four digits, so 1302000 falls under 130. Groups not listed fall
    // back to type_text in title case.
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
    bool word_start = true;
    // Only ASCII letters change case, so TWO-HANDED axe becomes Two-Handed Axe. A digit or a UTF-8
    // byte is copied unchanged and still counts as the start of its word.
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

int32_t equip_bonus_value(int32_t item_id, EquipBonusKind kind) {
    if (item_id < 1000000 || item_id > 1999999) {
        return 0;
    }
    // Filled on first request and kept for the run. The map has no lock, so calls must not
    // overlap.
    static std::unordered_map<int64_t, int32_t> values;
    // Kind values 0 to 2 give each item three keys of its own: 1302000 with kind 1 becomes
    // 3906001.
    const int64_t key = int64_t{item_id} * 3 + static_cast<int32_t>(kind);
    if (auto it = values.find(key); it != values.end()) {
        return it->second;
    }
    int32_t value = 0;
    const ItemData& item = ItemData::get(item_id);
    if (item.is_valid()) {
        static constexpr const char* KEYS[] = {"quillSpeedSteps", "quillExpPct", "quillGoldPct"};
        const auto index = static_cast<size_t>(kind);
        if (index < std::size(KEYS)) {
            const NxNode info = nx_character[item.get_category()]["0" + std::to_string(item_id) + ".img"]["info"];
            value = static_cast<int32_t>(info[KEYS[index]].get_integer(0));
        }
    }
    // A 0 for an invalid item is stored as well, so it is not looked up again.
    values.emplace(key, value);
    return value;
}

std::string attack_speed_text(int speed) {
    // Lower numbers are faster and the limits are tested upwards: 4 is Fast, 5 and 6 are Normal, 7
    // is Slow. Zero or less gives an empty text.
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
