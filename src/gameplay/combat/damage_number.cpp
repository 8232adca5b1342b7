/*
 * Lays out the digits of a hit in the constructor, then moves, fades and paints them step by step.
 * The constructor and draw take their spacing from the same advance functions, so the measured
 * width matches what is drawn. update keeps the previous position and opacity beside the current
 * ones, and draw blends the two by alpha for smooth motion between steps. The character sets are
 * shared by all numbers and filled by init, which has to run before a number is built or drawn
 * with real art.
 */
#include "gameplay/combat/damage_number.h"

#include "data/nx/nx_files.h"
#include "gameplay/physics/physics_object.h"
#include "render/draw_params.h"

#include <algorithm>
#include <cmath>

namespace pq {

namespace {

// Pixel widths of the digits '0' to '9'.
constexpr int16_t DIGIT_WIDTHS[10] = {24, 20, 22, 22, 24, 23, 24, 22, 24, 24};

// The charset node names by kind: following digits, then first digit.
constexpr const char* SET_NAMES[DamageNumber::NUM_KINDS][2] = {
    {"NoRed0", "NoRed1"}, {"NoCri0", "NoCri1"}, {"NoViolet0", "NoViolet1"},
    {"NoBlue0", "NoBlue1"}, {"NoSnipe0", "NoSnipe1"},
};

// The nearest screen pixel, clamped to 16 bits.
int16_t screen(double value, double view) {
    const double r = std::round(value + view);
    // std::clamp lets NaN through, and converting NaN to an integer is undefined, so it is caught
    // first.
    if (std::isnan(r)) {
        return 0;
    }
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

}  // namespace

std::array<std::array<Charset, 2>, DamageNumber::NUM_KINDS>& DamageNumber::charsets() {
    static std::array<std::array<Charset, 2>, NUM_KINDS> sets;
    return sets;
}

void DamageNumber::init() {
    const NxNode source = nx_effect["BasicEff.img"];
    for (int32_t kind = 0; kind < NUM_KINDS; ++kind) {
        charsets()[kind][1] = Charset(source[SET_NAMES[kind][1]], Charset::LEFT);
        charsets()[kind][0] = Charset(source[SET_NAMES[kind][0]], Charset::LEFT);
    }
}

// The first digit comes from a larger set and gets more room. A '0' is 24 wide: a normal number
// advances 26 for it as first digit and 24 later, a critical one 32 and 28, a far one 38 and 32.
int16_t DamageNumber::digit_advance(int32_t kind, char c, bool first) {
    if (c < '0' || c > '9') {
        return 0;
    }
    const int16_t w = DIGIT_WIDTHS[c - '0'];
    switch (kind) {
        case CRITICAL:
            return static_cast<int16_t>(first ? w + 8 : w + 4);
        case FAR:
            return static_cast<int16_t>(first ? 4 * w / 3 + 6 : 4 * w / 3);
        default:
            return static_cast<int16_t>(first ? w + 2 : w);
    }
}

DamageNumber::DamageNumber(int32_t kind, int32_t value, int16_t y, int16_t x)
    : kind_(kind >= 0 && kind < NUM_KINDS ? kind : NORMAL) {
    if (value < 1) {
        miss_ = true;
        shift_ = static_cast<int16_t>(charsets()[kind_][0].getw('M') / 2);
    } else {
        const std::string digits = std::to_string(value);
        first_digit_ = digits[0];
        rest_ = digits.substr(1);
        // For a normal 125 the first digit advances 22, the 2 advances (22 + 23) / 2 = 22 and the
        // 5 its own 23. The total is 67 and the shift 33.
        int32_t total = digit_advance(kind_, first_digit_, true);
        for (size_t i = 0; i < rest_.size(); ++i) {
            total += rest_advance(i);
        }
        shift_ = static_cast<int16_t>(total / 2);
    }
    x_ = previous_x_ = x;
    y_ = previous_y_ = y;
    vspeed_ = -0.25;
    // Starting at 1.5 delays the visible fade: opacity drops below 1.0 only at the 32nd step.
    opacity_ = previous_opacity_ = 1.5f;
}

int16_t DamageNumber::rest_advance(size_t i) const {
    const int16_t own = digit_advance(kind_, rest_[i], false);
    if (i + 1 == rest_.size()) {
        return own;
    }
    return static_cast<int16_t>((own + digit_advance(kind_, rest_[i + 1], false)) / 2);
}

void DamageNumber::set_x(int16_t x) { x_ = previous_x_ = x; }

bool DamageNumber::update() {
    previous_x_ = x_;
    previous_y_ = y_;
    previous_opacity_ = opacity_;
    x_ += hspeed_;
    y_ += vspeed_;
    opacity_ -= 0.016f;
    // Tests the opacity from before this step, so the last fade down to zero can still be drawn
    // before the number is dropped.
    return previous_opacity_ <= 0.0f;
}

void DamageNumber::draw(double view_x, double view_y, float alpha) const {
    if (!miss_ && first_digit_ == '\0') {
        return;  // the empty number of a hit without a target
    }
    const int16_t x = screen(interpolate_value(x_, previous_x_, alpha), view_x);
    const auto y = static_cast<int16_t>(screen(interpolate_value(y_, previous_y_, alpha), view_y) - shift_);
    const auto opacity = static_cast<float>(interpolate_value(opacity_, previous_opacity_, alpha));
    const Color color(1.0f, 1.0f, 1.0f, opacity);
    const auto& sets = charsets()[kind_];
    if (miss_) {
        sets[0].draw('M', DrawParams(Point<int16_t>(x, y), color));
        return;
    }
    sets[1].draw(first_digit_, DrawParams(Point<int16_t>(x, y), color));
    int32_t pen = x + digit_advance(kind_, first_digit_, true);
    for (size_t i = 0; i < rest_.size(); ++i) {
        // Later digits alternate 2 px below and 2 px above the first digit's line, beginning
        // below.
        const int32_t dy = i % 2 == 0 ? 2 : -2;
        sets[0].draw(rest_[i], DrawParams(Point<int16_t>(static_cast<int16_t>(pen), static_cast<int16_t>(y + dy)),
                                          color));
        pen += rest_advance(i);
    }
}

}  // namespace pq
