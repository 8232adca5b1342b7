/*
 * Lays out an information card for one monster from its archive record and places it beside the
 * cursor. The constructor loads the art, build stacks the rows from top to bottom along a running
 * y and sets the height, and place_beside needs that height, so the order is fixed. draw only
 * repeats the stored rows and offsets. The card closes itself once the host's map id differs from
 * the one noted at creation.
 */
#include "features/monster_card/ui_monster_card.h"

#include "character/player/skill_pool.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/mob_damage.h"
#include "gameplay/stage/display_text.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace pq {

namespace {

// The one boss whose card carries no badge, though it keeps its notes.
constexpr int32_t CARD_BADGELESS_BOSS = 100300;
constexpr int16_t CARD_FIRST_ROW_Y = 32;
constexpr int16_t CARD_LINE_HEIGHT = 16;
constexpr int16_t CARD_CURSOR_GAP = 28;
constexpr int16_t CARD_SCREEN_MARGIN = 4;
constexpr int16_t CARD_SHORT_BAND = 42;
constexpr int16_t CARD_TALL_BAND = 58;
constexpr int32_t CARD_MAX_BOSS_NOTES = 3;

// Layout sums are made in wider integers and saturate here, so 40000 becomes 32767 instead of
// wrapping to a negative coordinate.
int16_t card_clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// Archive numbers are hostile: read wide, then kept to 32 bits.
int32_t card_int(NxNode node) {
    return static_cast<int32_t>(std::clamp<int64_t>(node.get_integer(0), INT32_MIN, INT32_MAX));
}

// Record names are padded to seven digits: 100100 gives "0100100.img". The buffer holds even the
// longest 32-bit number.
std::string card_record_name(int32_t template_id) {
    char name[32];
    std::snprintf(name, sizeof(name), "%07d.img", template_id);
    return name;
}

}  // namespace

UIMonsterCard::UIMonsterCard(int32_t template_id, const std::string& name, Point<int16_t> cursor, bool battle)
    : UIElement({0, 0}, {WIDTH, 40}),
      name_text_(Text::BOLD_12, Text::LEFT, Text::WHITE),
      level_text_(Text::BOLD_12, Text::RIGHT, Text::WHITE),
      battle_(battle) {
    const NxNode art = nx_ui["UIWindow2.img"]["QuillMobCard"];
    top_ = Texture(art["top"]);
    mid_ = Texture(art["mid"]);
    bottom_ = Texture(art["bottom"]);
    line_ = Texture(art["line"]);
    band_ = Texture(art["band"]);
    badge_ = Texture(art["badge"]);
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(250, 6));
    map_id_ = UI::get().host().map_id();

    // Needs the art loaded first, since the badge's width goes into the layout.
    build(template_id, name);
    place_beside(cursor);
}

std::string UIMonsterCard::format_number(int64_t n) {
    return format_thousands(n);
}

// Asked while the card is being built, so an open card keeps its wording if the mode changes
// later.
UIMonsterCard::DefenceRule UIMonsterCard::current_defence_rule() {
    return is_custom_class_mode() ? DefenceRule::SHARE : DefenceRule::SUBTRACTED;
}

std::string UIMonsterCard::describe_defence(int32_t defence, bool magic, DefenceRule rule) {
    // The empty text makes add_row leave the note out.
    if (defence <= 0)
        return {};
    if (rule == DefenceRule::SUBTRACTED) {
        // The points taken off a hit: the least at the top of its range, the
        // most at the bottom.
        const std::string prefix = magic ? "magic loses " : "hits lose ";
        const auto least = static_cast<int64_t>(std::llround(DEFENCE_OFF_HIGH_END * defence));
        const auto most = static_cast<int64_t>(std::llround(DEFENCE_OFF_LOW_END * defence));
        // With a small defence both ends can round to the same number, and one figure then
        // replaces the range.
        if (least == most)
            return prefix + format_number(least);
        return prefix + format_number(least) + "-" + format_number(most);
    }
    // Short enough to keep to one line beside a defence of three digits.
    const std::string prefix = magic ? "magic does " : "hits do ";
    // The share of damage that still lands, in percent.
    const double landed = 10000.0 / (static_cast<double>(defence) + 100.0);
    // The share is 100 * 100 / (defence + 100). Defence 100 gives exactly 50, and 97 to 104 are
    // close enough to read "half".
    if (std::fabs(landed - 50.0) < 1.0)
        return prefix + "half";
    // Rounds to steps of 5: defence 50 lets 66.7% through and reads "about 65%". The floor of 5
    // keeps a huge defence from reading as 0%.
    const long rounded = std::max(5L, 5 * std::lround(landed / 5.0));
    return prefix + "about " + std::to_string(rounded) + "%";
}

// An entry that is missing or not a string counts as empty text.
std::string UIMonsterCard::node_text(NxNode node) {
    return node.data_type() == NxNode::STRING ? node.get_string() : std::string();
}

// Advances y by one line whatever the note's height, so a note that wraps does not push the next
// row down.
void UIMonsterCard::add_row(const std::string& label, const std::string& value, const std::string& note,
                            int16_t& y) {
    if (!label.empty())
        rows_.push_back({Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, label), {14, y}});
    Text value_text(Text::BOLD_12, Text::LEFT, Text::DARK_SLATE, value);
    // Measured before the text is moved into rows_, because the note's position and width depend
    // on it.
    const int16_t value_width = value_text.width();
    rows_.push_back({std::move(value_text), {96, card_clamp16(int32_t{y} - 1)}});
    // The note always ends at x 260 while there is room: a value 40 wide puts it at 142 with 118
    // left to wrap in.
    if (!note.empty()) {
        // A very wide value leaves the note at least a pixel to wrap in.
        const int16_t note_width = card_clamp16(std::max<int32_t>(158 - value_width, 1));
        rows_.push_back({Text(Text::REGULAR_11, Text::LEFT, Text::OCEAN_BLUE, note, note_width),
                         {card_clamp16(int32_t{value_width} + 102), y}});
    }
    y = card_clamp16(int32_t{y} + CARD_LINE_HEIGHT);
}

void UIMonsterCard::build(int32_t template_id, const std::string& name) {
    const NxNode info = nx_mob[card_record_name(template_id)]["info"];
    const NxNode card = info["card"];
    // A second build starts over rather than adding to the first.
    rows_.clear();
    // A line_y_ of 0 and a band_y_ of -1 tell draw to leave out the separator and the boss band.
    line_y_ = 0;
    band_y_ = -1;
    band_height_ = CARD_SHORT_BAND;

    boss_ = info["boss"].get_bool();
    const int32_t level = card_int(info["level"]);
    name_text_.change_text(name);
    level_text_.change_text("Lv " + std::to_string(level));
    show_badge_ = boss_ && template_id != CARD_BADGELESS_BOSS;
    // Leaves 6 pixels before the level text, which is right-aligned at 244. A level 40 wide and a
    // badge 30 wide give x 168, so the badge ends at 198 and the level starts at 204.
    if (show_badge_)
        badge_x_ = card_clamp16(238 - int32_t{level_text_.width()} - badge_.width());

    int16_t y = CARD_FIRST_ROW_Y;
    add_row("Max HP", format_number(card_int(info["maxHP"])), "", y);

    const NxNode attacks = card["attack"];
    if (attacks.size() > 0) {
        bool first = true;
        for (int32_t i = 0; i < attacks.size(); ++i) {
            const NxNode attack = attacks[std::to_string(i)];
            // An index missing from the list is passed over, and the first entry found carries the
            // label.
            if (!attack.exists())
                continue;
            add_row(first ? "Attack" : "", format_number(card_int(attack["damage"])), node_text(attack["kind"]), y);
            first = false;
        }
    } else {
        add_row("Attack", format_number(card_int(info["PADamage"])), "touch", y);
    }

    // The defences as the rolls against this monster take them.
    const auto rolled = [this](NxNode node) {
        const int32_t defence = card_int(node);
        // The cap goes in before both the printed number and its description, so the two agree.
        return battle_ ? std::min<int32_t>(defence, BATTLE_MAX_DEFENCE) : defence;
    };
    const DefenceRule rule = current_defence_rule();
    const int32_t weapon_defence = rolled(info["PDDamage"]);
    add_row("Weapon def", std::to_string(weapon_defence), describe_defence(weapon_defence, false, rule), y);
    const int32_t magic_defence = rolled(info["MDDamage"]);
    add_row("Magic def", std::to_string(magic_defence), describe_defence(magic_defence, true, rule), y);
    add_row("EXP", format_number(card_int(info["exp"])), "", y);

    const NxNode drops = card["drops"];
    if (drops.size() > 0) {
        line_y_ = card_clamp16(int32_t{y} + 3);
        rows_.push_back({Text(Text::BOLD_12, Text::LEFT, Text::DARK_SLATE, "Drops"), {14, card_clamp16(y + 8)}});
        y = card_clamp16(int32_t{y} + 25);
        for (int32_t i = 0; i < drops.size(); ++i) {
            std::string text = node_text(drops[std::to_string(i)]);
            if (text.empty())
                continue;
            // Two leading spaces mark a sub-entry: "  Rare" is drawn as "Rare" at x 34 instead of
            // 22, in a narrower column that keeps the same right edge of 260.
            const bool indented = text.size() >= 2 && text[0] == ' ' && text[1] == ' ';
            text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
            Text row = indented ? Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, text, 226)
                                : Text(Text::REGULAR_11, Text::LEFT, Text::DARK_SLATE, text, 238);
            // A wrapped row takes its own height plus 3, so 28 advances by 31, while a row 12 high
            // still takes the full 16.
            const int32_t advance = std::max<int32_t>(int32_t{row.height()} + 3, CARD_LINE_HEIGHT);
            rows_.push_back({std::move(row), {static_cast<int16_t>(indented ? 34 : 22), y}});
            y = card_clamp16(int32_t{y} + advance);
        }
    }

    const NxNode notes = card["boss"];
    if (boss_ && notes.size() > 0) {
        band_y_ = card_clamp16(int32_t{y} + 4);
        // Notes sit at 9, 25 and 41 below y and the band starts at 4 below it. The short band ends
        // at 46, enough for two notes; a third needs the tall one, which ends at 62.
        band_height_ = notes.size() < 3 ? CARD_SHORT_BAND : CARD_TALL_BAND;
        const int32_t shown = std::min<int32_t>(notes.size(), CARD_MAX_BOSS_NOTES);
        for (int32_t i = 0; i < shown; ++i)
            rows_.push_back({Text(Text::REGULAR_11, Text::LEFT, Text::DEEP_BROWN,
                                  node_text(notes[std::to_string(i)]), 236),
                             {18, card_clamp16(int32_t{y} + 9 + 16 * i)}});
        y = card_clamp16(int32_t{band_y_} + band_height_);
    }

    // Set last, when y has passed all rows.
    dimension = {WIDTH, card_clamp16(int32_t{y} + 12)};
}

void UIMonsterCard::place_beside(Point<int16_t> cursor) {
    const Point<int16_t> screen = ui_screen_size();
    const int32_t sw = screen.x();
    const int32_t sh = screen.y();
    const int32_t w = dimension.x();
    const int32_t h = dimension.y();
    int32_t x = int32_t{cursor.x()} + CARD_CURSOR_GAP;
    // Flips to the cursor's left when the right side is too narrow: on a screen 800 wide, a card
    // 280 wide at cursor 600 would end at 908, so x becomes 292.
    if (x + w > sw - CARD_SCREEN_MARGIN)
        x = int32_t{cursor.x()} - w - CARD_CURSOR_GAP;
    x = std::min(x, sw - w - CARD_SCREEN_MARGIN);
    int32_t y = int32_t{cursor.y()} - h / 2;
    y = std::min(y, sh - h - CARD_SCREEN_MARGIN);
    // The lower limit is applied last, so a card larger than the screen keeps its top left corner
    // in view.
    position = {card_clamp16(std::max<int32_t>(x, CARD_SCREEN_MARGIN)),
                card_clamp16(std::max<int32_t>(y, CARD_SCREEN_MARGIN))};
}

void UIMonsterCard::draw(float alpha) const {
    const Point<int16_t> at = get_position();
    const int16_t h = dimension.y();
    top_.draw(DrawParams(at));
    // The middle piece fills the gap between the 30 pixels of the top and the 10 of the bottom: a
    // height of 200 leaves 160.
    mid_.draw(DrawParams(at + Point<int16_t>(0, 30), Point<int16_t>(0, card_clamp16(int32_t{h} - 40))));
    bottom_.draw(DrawParams(at + Point<int16_t>(0, card_clamp16(int32_t{h} - 10))));
    name_text_.draw(DrawParams(at + Point<int16_t>(12, 5)));
    level_text_.draw(DrawParams(at + Point<int16_t>(244, 5)));
    if (show_badge_)
        badge_.draw(DrawParams(at + Point<int16_t>(badge_x_, 6)));
    if (line_y_ > 0)
        line_.draw(DrawParams(at + Point<int16_t>(14, line_y_)));
    if (band_y_ >= 0) {
        const Point<int16_t> band_at = at + Point<int16_t>(10, band_y_);
        if (band_height_ == CARD_SHORT_BAND)
            band_.draw(DrawParams(band_at));
        else
            band_.draw(DrawParams(band_at, Point<int16_t>(0, band_height_)));
    }
    // Drawn after the band, because the boss notes lie on it.
    for (const CardRow& row : rows_)
        row.text.draw(DrawParams(at + row.position));
    UIElement::draw_buttons(alpha);
}

void UIMonsterCard::update() {
    UIElement::update();
    if (UI::get().host().map_id() != map_id_)
        deactivate();
}

Button::State UIMonsterCard::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CLOSE)
        deactivate();
    return Button::NORMAL;
}

bool UIMonsterCard::is_in_range(Point<int16_t> cursor) const {
    return UIElement::is_in_range(cursor);
}

void UIMonsterCard::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
