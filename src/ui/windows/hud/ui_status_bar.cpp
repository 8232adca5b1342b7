/*
 * Loads the bar's art, follows the player's numbers step by step and paints them frame by frame.
 * The constructor picks one of two skins from what the archive holds, and later calls branch on
 * that choice. Each update turns the statistics into fractions, compares them with those of the
 * previous step to start the drop flashes, and counts the timers down. Drawing is const and works
 * from back to front, reading the counters that update left behind, so the flashes and the boss
 * bar advance only with steps and not with frames. The number texts of a frame share one buffer,
 * so each must be drawn before the next is built.
 */
#include "ui/windows/hud/ui_status_bar.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "character/stats/basic_stat.h"
#include "character/stats/char_stats.h"
#include "character/stats/equip_stat.h"
#include "character/stats/exp_table.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/notifications.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace pq {

namespace {

// The bar stands 512 px from the left on the bottom edge; its area is at
// least this wide.
constexpr int16_t BAR_X = 512;
constexpr int16_t MIN_WIDTH = 1366;
constexpr int16_t EXP_LENGTH = 308;
constexpr int16_t HP_MP_LENGTH = 137;
// Above this level the EXP table is not asked and the EXP fraction stays 0.
constexpr int32_t LAST_EXP_LEVEL = 998;
// A change smaller than this is no drop.
constexpr float DROP_EPSILON = 0.0005f;
// Without the notification button the cards stand this far from the
// bottom right corner.
constexpr int16_t NOTICE_FALLBACK_X = 8;
constexpr int16_t NOTICE_FALLBACK_Y = 36;
constexpr int16_t ENERGY_WIDTH = 100;
constexpr int16_t BOSS_BAR_Y = 30;

enum class JobSkin { NONE, AB, DEMON, KANNA, ZERO };

// Both ends of each range count: 3112 still gives DEMON, while 3000 and 3113 fall through to NONE.
// The ranges don't overlap, so the order of the tests doesn't matter.
JobSkin job_skin_of(uint16_t job) {
    if (job >= 2000 && job <= 2999)
        return JobSkin::AB;
    if (job >= 3001 && job <= 3112)
        return JobSkin::DEMON;
    if (job >= 4200 && job <= 4299)
        return JobSkin::KANNA;
    if (job >= 10000)
        return JobSkin::ZERO;
    return JobSkin::NONE;
}

// A bar without a player takes the plain skin, so the drawing code needs no null check of its own.
JobSkin job_skin_of(const CharStats* stats) {
    return stats != nullptr ? job_skin_of(stats->get_job().get_id()) : JobSkin::NONE;
}

Gauge status_gauge(NxNode parts, int16_t length) {
    return Gauge(0, Texture(parts["1"]), Texture(parts["0"]), Texture(parts["2"]), length, 0.0f);
}

// A total of zero or less gives 0 instead of a division by zero, and a value above its total is
// held at 1: 50 of 200 gives 0.25, 300 of 200 gives 1. The division runs in double because a float
// can't hold every int32_t exactly.
float clamped_fraction(int32_t value, int32_t total) {
    if (total <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(static_cast<double>(value) / total), 0.0f, 1.0f);
}

// Appends in place without a temporary string. The longest int64_t takes 20 characters with its
// sign, so 24 are enough, and to_chars writes no terminator, hence the end pointer from its
// result.
void append_number(std::string& out, int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    out.append(digits, result.ptr);
}

}  // namespace

UIStatusBar::UIStatusBar() : UIElement({}, {}) {
    const Point<int16_t> screen = ui_screen_size();
    // The position lies on the screen's bottom edge, so the bar's parts are drawn at negative y
    // offsets from it.
    position = {BAR_X, screen.y()};
    dimension = {std::max(screen.x(), MIN_WIDTH), HEIGHT};

    job_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::YELLOW);
    name_text_ = Text(Text::REGULAR_13, Text::LEFT, Text::WHITE);
    crystals_cold_ = Text(Text::BOLD_11, Text::LEFT, Text::LIGHT_BLUE);
    crystals_full_ = Text(Text::BOLD_11, Text::LEFT, Text::WHITE);
    number_buffer_.reserve(64);

    // The slot art and the slots are set up before the skin is chosen, because both skins draw
    // them.
    slot_frame_ = Texture(nx_ui["StatusBar.img"]["quickBar"]["slot"]);
    count_font_ = Charset(nx_ui["Basic.img"]["ItemNo"], Charset::LEFT);
    refresh_quick_slots();

    const NxNode main = nx_ui["StatusBar2.img"]["mainBar"];
    // The missing main background alone decides for the classic skin. The early return below then
    // leaves the main skin's textures and menus unloaded, and load_classic fills the gauges,
    // number font and buttons instead.
    classic_ = !main["backgrnd"].exists();
    if (classic_) {
        dimension = {std::max(screen.x(), MIN_WIDTH), CLASSIC_HEIGHT};
        load_classic();
        return;
    }

    background_ = Texture(main["backgrnd"]);
    // These sprites are optional: a name the archive lacks is passed over instead of adding an
    // empty sprite.
    for (const char* sprite : {"gaugeBackgrd", "lvBacktrnd", "lvCover"})
        if (main[sprite].exists())
            sprites.emplace_back(main[sprite]);
    notice_texture_ = Texture(main["notice"]);
    gauge_cover_ = Texture(main["gaugeCover"]);
    ab_background_ = Texture(main["gaugeBackgrdAB"]);
    demon_background_ = Texture(main["gaugeBackgrdDemon"]);
    kanna_background_ = Texture(main["gaugeBackgrdKanna"]);
    zero_background_ = Texture(main["gaugeBackgrdZero"]);
    ab_cover_ = Texture(main["gaugeCoverAB"]);
    sao_level_background_ = Texture(main["lvBacktrndSao"]);
    exp_gauge_ = status_gauge(main["gauge"]["exp"], EXP_LENGTH);
    hp_gauge_ = status_gauge(main["gauge"]["hp"], HP_MP_LENGTH);
    mp_gauge_ = status_gauge(main["gauge"]["mp"], HP_MP_LENGTH);

    const NxNode energy = nx_ui["UIWindow.img"]["EnergyBar"];
    energy_track_ = Texture(energy["c"]);
    energy_cap_ = Texture(energy["e"]);
    energy_fill_ = Texture(energy["Gage"]["1"]["0"]);
    if (energy["effect"].exists()) {
        energy_effect_ = Animation(energy["effect"]);
        has_energy_effect_ = true;
    }

    number_font_ = Charset(main["gauge"]["number"], Charset::RIGHT);
    level_font_ = Charset(main["lvNumber"], Charset::LEFT);
    hp_warning_ = Animation(main["aniHPGauge"]);
    hp_warning_ab_ = Animation(main["aniHPGaugeAB"]);
    mp_warning_ = Animation(main["aniMPGauge"]);
    sp_notify_ = Animation(main["SpNotify"]);
    return_icon_ = Texture(main["coolTimeReturn"]["0"]);
    zero_ready_ = Texture(main["readyZero"]["gaugeBackgrnd"]);

    load_menus();
}

// The statistics are kept by pointer, so they must outlive the bar. Starting the last values from
// the current fractions lets a loss between construction and the first update still count as a
// drop.
UIStatusBar::UIStatusBar(const CharStats& stats) : UIStatusBar() {
    stats_ = &stats;
    const Fractions now = current();
    last_hp_ = now.hp;
    last_mp_ = now.mp;
    last_exp_ = now.exp;
}

UIStatusBar::Fractions UIStatusBar::fractions_of(const CharStats& stats) {
    Fractions out;
    out.hp = clamped_fraction(stats.get_stat(BasicStat::HP), stats.get_total(EquipStat::MAXHP));
    out.mp = clamped_fraction(stats.get_stat(BasicStat::MP), stats.get_total(EquipStat::MAXMP));
    const int32_t level = stats.get_stat(BasicStat::LEVEL);
    // The fraction keeps its default of 0 past the last level, and also when the table gives no
    // positive need, which would otherwise be the divisor.
    if (level <= LAST_EXP_LEVEL) {
        const int64_t needed = exp_to_next_level(static_cast<uint16_t>(level));
        if (needed > 0)
            out.exp = static_cast<float>(static_cast<double>(stats.get_exp()) / static_cast<double>(needed));
    }
    return out;
}

UIStatusBar::Fractions UIStatusBar::current() const {
    return stats_ != nullptr ? fractions_of(*stats_) : Fractions{};
}

void UIStatusBar::format_exp(int64_t exp, float fraction, std::string& out) {
    out.clear();
    append_number(out, exp);
    out += '[';
    char percent[64];
    // The percentage is printed with six decimals and then cut, not rounded, so an unfinished
    // level doesn't read as full: a fraction of 0.99999 prints as "99.999000" and is shown as
    // "99.99".
    const int length = std::snprintf(percent, sizeof(percent), "%f", static_cast<double>(fraction) * 100.0);
    // snprintf returns a negative number on failure and the full untruncated length on overflow;
    // the clamp keeps the view inside the buffer in both cases.
    std::string_view text(percent, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof(percent)) - 1)));
    // Adding 3 keeps the dot and two digits: in "18.170000" the dot is at 2, so five characters
    // stay.
    if (const size_t dot = text.find('.'); dot != std::string_view::npos)
        text = text.substr(0, std::min(text.size(), dot + 3));
    out += text;
    out += "%]";
}

float UIStatusBar::warning_threshold(uint8_t setting) {
    return static_cast<float>(std::min<uint8_t>(setting, 100)) / 100.0f;
}

bool UIStatusBar::hp_flashing() const {
    // The flash plays while the drop counter runs or while the fraction is below the warning
    // setting. The comparison is strict, so a setting of 0 leaves only drops to trigger it, and a
    // setting of 100 still spares a full gauge.
    return hp_drop_ != 0 || warning_threshold(Configuration::get<HPWarning>().get_byte()) > current().hp;
}

bool UIStatusBar::mp_flashing() const {
    return mp_drop_ != 0 || warning_threshold(Configuration::get<MPWarning>().get_byte()) > current().mp;
}

void UIStatusBar::update() {
    // The screen size is read again on each step, so the bar follows a resize. The classic buttons
    // are moved only when the width differs from the one they were last placed for.
    const Point<int16_t> screen = ui_screen_size();
    position = {BAR_X, screen.y()};
    dimension = {std::max(screen.x(), MIN_WIDTH), bar_height()};
    if (classic_ && screen.x() != placed_width_)
        place_classic_buttons();

    UIElement::update();

    // The countdown starts at 0, so the first update rebuilds the slots at once.
    if (refresh_countdown_ > 0) {
        --refresh_countdown_;
    } else {
        refresh_quick_slots();
        refresh_countdown_ = QUICK_SLOT_REFRESH_STEPS;
    }

    // The first test stops the timer at 0, so the gauge is hidden once, on the step that reaches
    // it.
    if (boss_timer_ > 0 && --boss_timer_ == 0)
        boss_gauge_.hide();

    // The notifications age first; the mark then goes out in the same step in which the last of
    // them expires.
    Notifications::get().update();
    if (Notifications::get().empty())
        notice_mark_ = false;

    update_menus();

    const Fractions now = current();
    // Compares with the previous step only, so a slow loss of less than the epsilon per step
    // starts no flash. A new drop during a flash sets the counter back to its full length.
    const auto track_drop = [](float last, float now_value, int16_t& drop) {
        if (last - now_value > DROP_EPSILON)
            drop = DROP_STEPS;
    };
    track_drop(last_hp_, now.hp, hp_drop_);
    track_drop(last_mp_, now.mp, mp_drop_);
    track_drop(last_exp_, now.exp, exp_drop_);
    // The last values must be stored after the comparisons above, or no drop would ever be seen.
    last_hp_ = now.hp;
    last_mp_ = now.mp;
    last_exp_ = now.exp;
    // A counter set to 20 in this step already loses one here, so the next frame sees 19.
    for (int16_t* drop : {&hp_drop_, &mp_drop_, &exp_drop_})
        if (*drop > 0)
            --*drop;

    exp_gauge_.update(now.exp);
    hp_gauge_.update(now.hp);
    mp_gauge_.update(now.mp);

    if (stats_ != nullptr) {
        name_text_.change_text(stats_->get_name());
        // The classic skin has no separate level number; it shows the level in the line where the
        // main skin shows the job.
        if (classic_) {
            number_buffer_.assign("Lv. ");
            append_number(number_buffer_, stats_->get_stat(BasicStat::LEVEL));
            job_text_.change_text(number_buffer_);
        } else {
            job_text_.change_text(stats_->get_job_name());
        }
    }

    // The animations advance on each step, shown or not, so a flash may begin at whatever frame
    // they have reached.
    hp_warning_.update();
    hp_warning_ab_.update();
    mp_warning_.update();
    sp_notify_.update();
    if (has_energy_effect_)
        energy_effect_.update();
    if (classic_) {
        hp_flash_.update();
        mp_flash_.update();
        skill_key_anim_.update();
    }
}

void UIStatusBar::draw(float alpha) const {
    const Point<int16_t> screen = ui_screen_size();
    const Point<int16_t> pos = position;
    const int16_t x0 = pos.x();
    const int16_t y0 = pos.y();

    // The boss bar comes before the skin branch because both skins show it. It is centred on the
    // screen, not on the bar: a gauge 366 wide on a 1366 screen starts at x 500.
    if (is_boss_shown()) {
        const auto x = static_cast<int16_t>((screen.x() - boss_gauge_.width()) / 2);
        boss_gauge_.draw({x, BOSS_BAR_Y}, boss_fraction_);
    }
    if (classic_) {
        draw_classic(alpha);
        return;
    }
    // The energy bar and the slots go first, so the bar's own art covers them where they overlap.
    draw_energy(pos, alpha);
    draw_quick_slots();

    background_.draw(DrawParams(pos, Point<int16_t>(static_cast<int16_t>(2 * screen.x()), 0)));
    draw_sprites(alpha);
    draw_job_background(pos);

    const Point<int16_t> exp_at(static_cast<int16_t>(x0 - 261), static_cast<int16_t>(y0 - 15));
    const Point<int16_t> hp_at(static_cast<int16_t>(x0 - 261), static_cast<int16_t>(y0 - 31));
    const Point<int16_t> mp_at(static_cast<int16_t>(x0 - 90), static_cast<int16_t>(y0 - 31));
    exp_gauge_.draw(DrawParams(exp_at));
    hp_gauge_.draw(DrawParams(hp_at));
    mp_gauge_.draw(DrawParams(mp_at));

    const JobSkin skin = job_skin_of(stats_);
    // The cover lies over the gauges; the EXP flash, the warnings and the numbers that follow must
    // stay on top of it.
    gauge_cover_.draw(DrawParams(pos));
    if (skin == JobSkin::AB)
        ab_cover_.draw(DrawParams(pos));
    // The EXP gauge is drawn once more over the cover, fading with the counter: 19 of 20 gives an
    // opacity of 0.95, and 1 of 20 gives 0.05.
    if (exp_drop_ != 0)
        exp_gauge_.draw(DrawParams(exp_at, static_cast<float>(exp_drop_) / DROP_STEPS));

    if (hp_flashing())
        (skin == JobSkin::AB ? hp_warning_ab_ : hp_warning_).draw(DrawParams(hp_at), alpha);
    if (mp_flashing())
        mp_warning_.draw(DrawParams(mp_at), alpha);

    draw_numbers(pos);

    return_icon_.draw(DrawParams(pos));
    // Only the low 16 bits of the stat decide whether the notice is drawn.
    if (stats_ != nullptr && (stats_->get_stat(BasicStat::SKILL_POINTS) & 0xFFFF) != 0)
        sp_notify_.draw(DrawParams(pos), alpha);

    draw_row_buttons();
    if (notice_mark_)
        notice_texture_.draw(DrawParams(pos));
    // The menus come last so that they cover the row buttons and the notification mark.
    draw_menus();
}

void UIStatusBar::draw_energy(Point<int16_t> pos, float alpha) const {
    // The clamp bounds the fill below to the track's width, whatever the stage reports.
    const int32_t energy = std::clamp(Stage::get().get_energy(), 0, MAX_ENERGY);
    if (energy <= 0 || !energy_track_.is_valid())
        return;
    const auto left = static_cast<int16_t>((ui_screen_size().x() - ENERGY_WIDTH) / 2);
    const auto y = static_cast<int16_t>(pos.y() - 62);
    // The track is laid as 100 copies one pixel apart. The left cap is then set back by its own
    // width so that it ends where the track begins.
    for (int16_t i = 0; i < ENERGY_WIDTH; ++i)
        energy_track_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(left + i), y)));
    energy_cap_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(left - energy_cap_.width()), y)));
    energy_cap_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(left + ENERGY_WIDTH), y)));
    if (energy_fill_.is_valid()) {
        // One column stands for 100 energy, rounded down: 2550 fills 25 columns, and 99 shows the
        // track with no fill yet.
        const int32_t filled = energy * ENERGY_WIDTH / MAX_ENERGY;
        for (int32_t j = 0; j < filled; ++j)
            energy_fill_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(left + j), static_cast<int16_t>(y + 2))));
    }
    if (energy >= MAX_ENERGY && has_energy_effect_)
        energy_effect_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(left + ENERGY_WIDTH / 2), y)), alpha);
}

// Called between the background and the gauges, so the job's art replaces the look of the plain
// bar without hiding the values.
void UIStatusBar::draw_job_background(Point<int16_t> pos) const {
    switch (job_skin_of(stats_)) {
    case JobSkin::AB:
        ab_background_.draw(DrawParams(pos));
        break;
    case JobSkin::DEMON:
        demon_background_.draw(DrawParams(pos));
        break;
    case JobSkin::KANNA:
        kanna_background_.draw(DrawParams(pos));
        break;
    case JobSkin::ZERO:
        zero_background_.draw(DrawParams(pos));
        zero_ready_.draw(DrawParams(pos));
        sao_level_background_.draw(DrawParams(pos));
        break;
    case JobSkin::NONE:
        break;
    }
}

void UIStatusBar::draw_numbers(Point<int16_t> pos) const {
    if (stats_ == nullptr)
        return;
    const int16_t x0 = pos.x();
    const int16_t y0 = pos.y();

    format_exp(stats_->get_exp(), current().exp, number_buffer_);
    number_font_.draw(number_buffer_, DrawParams(Point<int16_t>(static_cast<int16_t>(x0 + 47), static_cast<int16_t>(y0 - 13))));

    // Returns the shared buffer itself, so the text holds only until the next call; each result is
    // drawn before the buffer is filled again.
    const auto pair = [this](int32_t value, int32_t total) -> const std::string& {
        number_buffer_.clear();
        number_buffer_ += '[';
        append_number(number_buffer_, value);
        number_buffer_ += '/';
        append_number(number_buffer_, total);
        number_buffer_ += ']';
        return number_buffer_;
    };
    number_font_.draw(pair(stats_->get_stat(BasicStat::HP), stats_->get_total(EquipStat::MAXHP)),
                      DrawParams(Point<int16_t>(static_cast<int16_t>(x0 - 124), static_cast<int16_t>(y0 - 29))));
    number_font_.draw(pair(stats_->get_stat(BasicStat::MP), stats_->get_total(EquipStat::MAXMP)),
                      DrawParams(Point<int16_t>(static_cast<int16_t>(x0 + 47), static_cast<int16_t>(y0 - 29))));

    number_buffer_.clear();
    append_number(number_buffer_, stats_->get_stat(BasicStat::LEVEL));
    level_font_.draw(number_buffer_, DrawParams(Point<int16_t>(static_cast<int16_t>(x0 - 480), static_cast<int16_t>(y0 - 24))));
    job_text_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x0 - 435), static_cast<int16_t>(y0 - 21))));
    name_text_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x0 - 435), static_cast<int16_t>(y0 - 36))));
}

bool UIStatusBar::is_in_range(Point<int16_t> cursor) const {
    const Point<int16_t> screen = ui_screen_size();
    // Without a screen size there is no area to hit.
    if (screen.x() <= 0 && screen.y() <= 0)
        return false;
    const int32_t margin = is_menu_open() ? MENU_MARGIN : 0;
    // The area spans the whole screen width, not just the part right of the bar's position. On a
    // screen 768 high it starts at y 684, or at 384 while a menu is open.
    const int32_t top = screen.y() - bar_height() - margin;
    if (cursor.x() >= 0 && cursor.x() <= screen.x() && cursor.y() >= top && cursor.y() <= screen.y())
        return true;
    return quick_slot_at(cursor) >= 0;
}

int16_t UIStatusBar::get_top() const {
    int32_t top = ui_screen_size().y() - bar_height();
    if (quickslots_shown_ && !quick_slots_.empty()) {
        // The lower limit of 1 keeps a row length of 0 from turning a single slot into two rows.
        // With 10 slots in rows of 5 the top rises by 2 + 78 = 80 pixels, from 684 to 604 on a
        // screen 768 high.
        const bool two_rows = static_cast<int32_t>(quick_slots_.size()) > std::max<int32_t>(1, slots_per_row_);
        top -= 2 + (two_rows ? 2 * QUICK_SLOT_PITCH : QUICK_SLOT_PITCH);
    }
    return static_cast<int16_t>(top);
}

Point<int16_t> UIStatusBar::get_notice_anchor() const {
    // A notification button without art has no corner to stand at.
    if (const Button* notice = get_button(BT_NOTICE); notice && !notice->bounds(position).empty())
        return notice->bounds(position).get_left_top();
    const Point<int16_t> screen = ui_screen_size();
    return {static_cast<int16_t>(screen.x() - NOTICE_FALLBACK_X), static_cast<int16_t>(screen.y() - NOTICE_FALLBACK_Y)};
}

void UIStatusBar::show_boss_hp(const std::string& name, int8_t percent) {
    // The percentage is signed, so zero and negative reports both end the display.
    if (percent < 1) {
        boss_timer_ = 0;
        boss_gauge_.hide();
        return;
    }
    boss_gauge_.show(0, name);
    // Each report starts the full time again, so the bar stays up as long as reports keep coming
    // within it.
    boss_timer_ = BOSS_STEPS;
    boss_fraction_ = std::clamp(static_cast<float>(percent) / 100.0f, 0.0f, 1.0f);
}

}  // namespace pq
