// The status bar's classic skin, for archives without the main bar: one
// lower strip from StatusBar.img with gauges cut out of one image, buttons
// placed from the right edge, plain boxed menus with text rows and the
// frost crystal counter.
#include "ui/windows/hud/ui_status_bar.h"

#include "character/stats/basic_stat.h"
#include "character/stats/char_stats.h"
#include "character/stats/equip_stat.h"
#include "data/nx/nx_files.h"
#include "render/solid_shapes.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <charconv>

namespace pq {

namespace {
namespace status_bar_classic_parts {

using B = UIStatusBar::Buttons;

// Where the three gauges and their labels lie in StatusBar.img/gauge/bar.
struct Cut {
    // Pixels from the bitmap's top-left corner.
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    // Passed to the new texture as its name; each cut has its own.
    const char* name;
};
// The labels fill rows 0 to 14 and the gauges start right below at row 15. Each gauge's x and y
// return as its drawing offset in draw_classic, so a change here must be made there too.
constexpr Cut LABELS_CUT = {0, 0, 340, 15, "sb83/labels"};
constexpr Cut HP_CUT = {2, 15, 105, 16, "sb83/hp"};
constexpr Cut MP_CUT = {110, 15, 105, 16, "sb83/mp"};
constexpr Cut EXP_CUT = {223, 15, 115, 16, "sb83/exp"};

// The gauges' corner relative to the bar's position.
constexpr Point<int16_t> GAUGE_ORIGIN = {-356, -34};

// The ids and the labels are matched by index: row 2 of the main menu is MENU_ITEMS with
// "Inventory". Both lists need four entries, the size of the label arrays in the class, and their
// order is the order on screen.
constexpr uint16_t MAIN_IDS[] = {B::MENU_STATS, B::MENU_SKILLS, B::MENU_ITEMS, B::MENU_EQUIPS};
constexpr const char* MAIN_LABELS[] = {"Stats", "Skills", "Inventory", "Equipment"};
constexpr uint16_t SYSTEM_IDS[] = {B::SYSTEM_CHANNEL, B::SYSTEM_KEYS, B::SYSTEM_OPTIONS, B::SYSTEM_QUIT};
constexpr const char* SYSTEM_LABELS[] = {"Change Channel", "Keyboard Setting", "Options", "Quit Game"};

constexpr int16_t ROW_HEIGHT = 20;
// The panel is 130 wide, so a row of 118 leaves the inset of 6 free on both sides.
constexpr int16_t ROW_WIDTH = 118;
constexpr int16_t MENU_INSET = 6;

// A rectangle of a bitmap node copied into a texture of its own; empty
// when the node is no bitmap or the rectangle does not lie inside it.
Texture cut_out(NxNode source, const Cut& cut) {
    // The negative and empty cases go first, so the sums and size products below work on sensible
    // values.
    if (source.data_type() != NxNode::BITMAP || cut.x < 0 || cut.y < 0 || cut.width <= 0 || cut.height <= 0)
        return {};
    const NxBitmap bitmap = source.get_bitmap();
    const int32_t width = bitmap.width();
    const int32_t height = bitmap.height();
    // A rectangle that reaches past the bitmap is refused whole instead of being trimmed, since
    // the row copies below would read beyond the pixels.
    if (cut.x + cut.width > width || cut.y + cut.height > height)
        return {};
    const uint8_t* pixels = bitmap.data();
    if (pixels == nullptr)
        return {};
    // Four bytes per pixel, with the rows packed at the cut's own width.
    std::vector<uint8_t> copy(static_cast<size_t>(cut.width) * static_cast<size_t>(cut.height) * 4);
    const size_t row_bytes = static_cast<size_t>(cut.width) * 4;
    for (int32_t row = 0; row < cut.height; ++row) {
        // The source rows are as wide as the whole bitmap, so the start of each row is found with
        // that width, not the cut's. For HP_CUT in a bitmap 340 wide, row 0 starts at (15 * 340 +
        // 2) * 4 = 20408.
        const size_t from = (static_cast<size_t>(cut.y + row) * static_cast<size_t>(width) + static_cast<size_t>(cut.x)) * 4;
        std::copy_n(pixels + from, row_bytes, copy.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * row_bytes));
    }
    return Texture(cut.name, static_cast<int16_t>(cut.width), static_cast<int16_t>(cut.height), std::move(copy), {});
}

// Adds in 32 bits and narrows only the result, which spares the callers a cast for each
// coordinate.
Point<int16_t> offset(Point<int16_t> base, int32_t dx, int32_t dy) {
    return {static_cast<int16_t>(base.x() + dx), static_cast<int16_t>(base.y() + dy)};
}

void append_decimal(std::string& out, int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    out.append(digits, result.ptr);
}

// The classic background starts at the screen's left edge.
constexpr int16_t BAR_LEFT = 512;

}  // namespace status_bar_classic_parts
}  // namespace

// Replaces one character by one, so the length stays the same: "[75/100]" becomes "L75s100R".
// Digits and dots pass through. It must run on the finished text, after format_exp or the pair has
// added its brackets.
void UIStatusBar::map_classic_glyphs(std::string& text) {
    for (char& c : text) {
        switch (c) {
        case '%':
            c = 'p';
            break;
        case '/':
            c = 's';
            break;
        case '[':
            c = 'L';
            break;
        case ']':
            c = 'R';
            break;
        default:
            break;
        }
    }
}

void UIStatusBar::load_classic() {
    using namespace status_bar_classic_parts;
    const NxNode skin = nx_ui["StatusBar.img"];
    classic_background_ = Texture(skin["base"]["backgrnd"]);
    graduation_ = Texture(skin["gauge"]["graduation"]);
    const NxNode bar = skin["gauge"]["bar"];
    gauge_labels_ = cut_out(bar, LABELS_CUT);
    // The gauge is as long as its cut is wide, so a full gauge shows the whole cut at its natural
    // size. These are the same gauge members the main skin uses, so update moves them without
    // knowing the skin.
    hp_gauge_ = Gauge(0, cut_out(bar, HP_CUT), HP_CUT.width, 0.0f);
    mp_gauge_ = Gauge(0, cut_out(bar, MP_CUT), MP_CUT.width, 0.0f);
    exp_gauge_ = Gauge(0, cut_out(bar, EXP_CUT), EXP_CUT.width, 0.0f);
    memo_box_ = Texture(skin["base"]["box"]);
    memo_icon_ = Texture(skin["base"]["iconMemo"]);
    memo_alert_icon_ = Texture(skin["base"]["iconRed"]);
    hp_flash_ = Animation(skin["gauge"]["hpFlash"]);
    mp_flash_ = Animation(skin["gauge"]["mpFlash"]);
    skill_key_anim_ = Animation(skin["SkillKey"]["ani"]);
    number_font_ = Charset(skin["number"], Charset::RIGHT);

    const std::pair<uint16_t, const char*> pictured[] = {
        {BT_STATS, "StatKey"},    {BT_INVENTORY, "InvenKey"}, {BT_EQUIPS, "EquipKey"}, {BT_SKILLS, "SkillKey"},
        {BT_KEYS, "KeySet"},      {BT_SLOTS_OPEN, "QuickSlot"}, {BT_SLOTS_CLOSE, "QuickSlotD"},
        {BT_MENU, "BtMenu"},      {BT_SYSTEM, "BtShort"},     {BT_MTS, "BtTrade"},     {BT_PARTY, "BtParty"},
        {BT_GUILD, "BtTeam"},
    };
    for (const auto& [id, node] : pictured)
        buttons[id] = std::make_unique<PelkoButton>(skin[node]);
    // Needs buttons 20 and 21 from the loop above, as it sets them by whether the slots are shown.
    update_quick_slot_buttons();
    // This button has no art of its own: it only marks a clickable area of 21 by 19, while
    // draw_classic paints the box and the icon at the same spot.
    buttons[BT_NOTICE] = std::make_unique<AreaButton>(Point<int16_t>(), Point<int16_t>(21, 19));
    // Covers the 17 ids from 22 to 38, although the classic menus list only eight of them. The
    // rows start inactive so that a closed menu takes no clicks; update_menus activates them once
    // their menu is fully open.
    for (uint16_t id = MENU_STATS; id <= SYSTEM_OPTIONS; ++id) {
        auto row = std::make_unique<AreaButton>(Point<int16_t>(), Point<int16_t>(ROW_WIDTH, ROW_HEIGHT));
        row->set_active(false);
        buttons[id] = std::move(row);
    }
    for (size_t j = 0; j < main_labels_.size(); ++j)
        main_labels_[j] = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, MAIN_LABELS[j]);
    for (size_t j = 0; j < system_labels_.size(); ++j)
        system_labels_[j] = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, SYSTEM_LABELS[j]);
    // Comes last because placing passes over ids that have no button yet.
    place_classic_buttons();
}

// Runs on loading and again whenever the width changes. It sets each position from the width
// alone, so repeated calls don't add up.
void UIStatusBar::place_classic_buttons() {
    using namespace status_bar_classic_parts;
    const int16_t width = ui_screen_size().x();
    // Remembered so that update can tell a new width from the one already handled.
    placed_width_ = width;
    // The result is relative to the bar's position, which itself lies 512 from the left. On a
    // screen 1366 wide, 1154 gives 212, which is x 724 on screen and so 642 from the right edge.
    const auto at = [width](int32_t from_right, int32_t y) {
        return Point<int16_t>(static_cast<int16_t>(width - from_right), static_cast<int16_t>(y));
    };
    const auto place = [this](uint16_t id, Point<int16_t> where) {
        // An id without a button is passed over, so the table of positions may name more than was
        // loaded.
        if (auto it = buttons.find(id); it != buttons.end() && it->second)
            it->second->set_position(where);
    };
    place(BT_MENU, at(1154, -36));
    place(BT_SYSTEM, at(1098, -36));
    place(BT_MTS, at(914, -36));
    place(BT_PARTY, at(1042, -36));
    place(BT_GUILD, at(986, -36));
    const uint16_t key_row[] = {BT_STATS, BT_INVENTORY, BT_EQUIPS, BT_SKILLS, BT_KEYS, BT_SLOTS_OPEN};
    // Each key stands 30 pixels right of the one before: 698, 668, 638, 608, 578 and 548 from the
    // right.
    for (size_t i = 0; i < std::size(key_row); ++i)
        place(key_row[i], at(698 - 30 * static_cast<int32_t>(i), -66));
    // Shares the place of BT_SLOTS_OPEN, the last of the row, as the two take turns.
    place(BT_SLOTS_CLOSE, at(548, -66));
    // The same spot as BT_SKILLS, the fourth key, so the animation plays over that button.
    skill_key_position_ = at(608, -66);
    memo_position_ = at(789, -66);
    place(BT_NOTICE, memo_position_);
    // The height suits four rows: the panel is 4 * 20 + 12 = 92 high and so ends at -77, 6 above
    // the top of the bar at -71. Another row would need a higher start.
    menu_position_ = at(1154, -169);
    system_position_ = at(1098, -169);
    // The buttons repeat the row spacing of draw_classic_menu, so the click areas match the drawn
    // rows: -163, -143, -123 and -103.
    for (size_t j = 0; j < std::size(MAIN_IDS); ++j)
        place(MAIN_IDS[j], offset(menu_position_, MENU_INSET, MENU_INSET + ROW_HEIGHT * static_cast<int32_t>(j)));
    for (size_t j = 0; j < std::size(SYSTEM_IDS); ++j)
        place(SYSTEM_IDS[j], offset(system_position_, MENU_INSET, MENU_INSET + ROW_HEIGHT * static_cast<int32_t>(j)));
}

// The arguments go unused because the placing reads the screen size itself.
void UIStatusBar::update_screen(int16_t, int16_t) {
    if (classic_)
        place_classic_buttons();
}

void UIStatusBar::draw_classic(float alpha) const {
    using namespace status_bar_classic_parts;
    const Point<int16_t> pos = position;
    const int16_t width = ui_screen_size().x();
    const Point<int16_t> gauges = pos + GAUGE_ORIGIN;

    // Going back by 512 cancels the bar's own x, so the background starts at 0 and covers the full
    // width.
    classic_background_.draw(DrawParams(offset(pos, -BAR_LEFT, -CLASSIC_HEIGHT), Point<int16_t>(width, CLASSIC_HEIGHT)));
    graduation_.draw(DrawParams(gauges));
    gauge_labels_.draw(DrawParams(gauges));
    // The offsets are the x and y of the cuts, so each gauge returns to its place below the labels
    // as in the source image.
    hp_gauge_.draw(DrawParams(offset(gauges, 2, 15)));
    mp_gauge_.draw(DrawParams(offset(gauges, 110, 15)));
    exp_gauge_.draw(DrawParams(offset(gauges, 223, 15)));
    if (hp_flashing())
        hp_flash_.draw(DrawParams(offset(gauges, 0, 14)), alpha);
    if (mp_flashing())
        mp_flash_.draw(DrawParams(offset(gauges, 108, 14)), alpha);

    if (stats_ != nullptr) {
        // Each call overwrites the shared buffer and returns it, so the text must be drawn before
        // the next call.
        const auto pair = [this](int32_t value, int32_t total) -> const std::string& {
            number_buffer_.assign("[");
            append_decimal(number_buffer_, value);
            number_buffer_ += '/';
            append_decimal(number_buffer_, total);
            number_buffer_ += ']';
            map_classic_glyphs(number_buffer_);
            return number_buffer_;
        };
        number_font_.draw(pair(stats_->get_stat(BasicStat::HP), stats_->get_total(EquipStat::MAXHP)),
                          DrawParams(offset(gauges, 104, 20)));
        number_font_.draw(pair(stats_->get_stat(BasicStat::MP), stats_->get_total(EquipStat::MAXMP)),
                          DrawParams(offset(gauges, 212, 20)));
        format_exp(stats_->get_exp(), current().exp, number_buffer_);
        // The glyphs are mapped after formatting, since format_exp writes the plain signs:
        // "1234[18.17%]" becomes "1234L18.17pR".
        map_classic_glyphs(number_buffer_);
        number_font_.draw(number_buffer_, DrawParams(offset(gauges, 335, 20)));
    }
    name_text_.draw(DrawParams(offset(pos, -502, -37)));
    job_text_.draw(DrawParams(offset(pos, -502, -21)));

    draw_row_buttons();
    memo_box_.draw(DrawParams(pos + memo_position_));
    const Texture& icon = notice_mark_ ? memo_alert_icon_ : memo_icon_;
    // Centres the icon in the button's height of 19: an icon 11 high is moved down by 4.
    icon.draw(DrawParams(offset(pos, memo_position_.x() + 4, memo_position_.y() + (19 - icon.height()) / 2)));
    if (stats_ != nullptr && stats_->get_stat(BasicStat::SKILL_POINTS) > 0)
        skill_key_anim_.draw(DrawParams(pos + skill_key_position_), alpha);
    draw_quick_slots();

    // The menus follow the buttons and the slots so that they cover them.
    draw_classic_menu(MAIN_IDS, main_labels_, menu_position_, menu_alpha_);
    draw_classic_menu(SYSTEM_IDS, system_labels_, system_position_, system_alpha_);
    draw_crystals(gauges);
}

void UIStatusBar::draw_classic_menu(std::span<const uint16_t> ids, std::span<const Text> labels,
                                    Point<int16_t> corner, float opacity) const {
    using namespace status_bar_classic_parts;
    // A fully faded menu costs no drawing.
    if (opacity <= 0.0f || ids.empty())
        return;
    const Point<int16_t> at = position + corner;
    const auto count = static_cast<int32_t>(ids.size());
    // The outer box is 2 larger each way and starts 1 up and left, so the inner box leaves a
    // border one pixel wide. For four rows they are 94 and 92 high. Each opacity is multiplied by
    // the menu's own, so the parts fade together.
    ColorBox(132, static_cast<int16_t>(ROW_HEIGHT * count + 14), Text::NAVY_BLUE, 0.95f * opacity)
        .draw(DrawParams(offset(at, -1, -1)));
    ColorBox(130, static_cast<int16_t>(ROW_HEIGHT * count + 12), Text::DARK_SLATE, 0.94f * opacity)
        .draw(DrawParams(at));
    for (size_t j = 0; j < ids.size(); ++j) {
        const Point<int16_t> row = offset(at, 0, MENU_INSET + ROW_HEIGHT * static_cast<int32_t>(j));
        const Button* button = get_button(ids[j]);
        // The highlight follows the button's state, so it is drawn for the row that a click would
        // reach.
        if (button != nullptr && button->get_state() == Button::MOUSEOVER)
            ColorBox(ROW_WIDTH, ROW_HEIGHT, Text::ORANGE, 0.55f * opacity).draw(DrawParams(offset(row, MENU_INSET, 0)));
        // Rows beyond the labels stay blank instead of reading past the end.
        if (j < labels.size())
            labels[j].draw(DrawParams(offset(row, 14, 3), opacity));
    }
}

void UIStatusBar::draw_crystals(Point<int16_t> gauges) const {
    using namespace status_bar_classic_parts;
    UIHost& host = UI::get().host();
    const int32_t count = host.player_crystals();
    if (count < 1)
        return;
    // The texts are laid out again only when the count changes. The written count starts at 0 and
    // smaller counts have returned above, so the first one shown is always written.
    if (count != crystals_written_) {
        std::string label = "Frost x";
        append_decimal(label, count);
        crystals_cold_.change_text(label);
        // Both colours get the new text, because the maximum can change while the count stays and
        // the other one is then drawn without a rewrite.
        crystals_full_.change_text(label);
        crystals_written_ = count;
    }
    const Text& text = count < host.player_crystal_max() ? crystals_cold_ : crystals_full_;
    // The box is 8 wider than the text and starts 4 before it, which leaves 4 pixels free on each
    // side.
    ColorBox(static_cast<int16_t>(text.width() + 8), 14, Text::DARK_SLATE, 0.7f).draw(DrawParams(offset(gauges, 4, 0)));
    text.draw(DrawParams(offset(gauges, 8, -1)));
}

}  // namespace pq
