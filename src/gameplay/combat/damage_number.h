#pragma once

#include "ui/widgets/charset.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// A number that rises over a character or mob that was hit, drawn in the
// bitmap digits of Effect.nx BasicEff.img: a hit, a critical hit, damage
// taken, a heal, a far-aimed hit, or the letter M of a miss. It rises 0.25
// px and fades by 0.016 per step and is gone by its 95th step.
class DamageNumber {
public:
    enum Kind : int32_t { NORMAL = 0, CRITICAL = 1, TAKEN = 2, HEAL = 3, FAR = 4, NUM_KINDS = 5 };

    // One-time load of the damage-number character sets at start-up; a
    // later call loads them again from the current archives.
    static void init();

    // Expires at its first update without being drawn.
    DamageNumber() = default;
    // A value below 1 shows a miss. A kind outside 0..4 shows as a normal hit.
    DamageNumber(int32_t kind, int32_t value, int16_t y, int16_t x = 0);

    // Places the number without a trail.
    void set_x(int16_t x);
    // One step; true when the number has expired.
    bool update();
    // The left edge at x, raised by half the digits' width.
    void draw(double view_x, double view_y, float alpha) const;

    int32_t get_kind() const { return kind_; }
    // The digits shown; empty for a miss.
    std::string get_digits() const { return miss_ ? std::string() : first_digit_ + rest_; }

    // The vertical step between stacked numbers of one target.
    static int16_t row_height(bool critical) { return critical ? 36 : 30; }
    // The vertical step between stacked far-aim numbers.
    static int16_t far_row_height() { return 44; }
    // How far the pen moves after c: 0 for a non-digit.
    static int16_t digit_advance(int32_t kind, char c, bool first);

private:
    // [kind][0]: the following digits and the miss mark; [kind][1]: the first digit.
    static std::array<std::array<Charset, 2>, NUM_KINDS>& charsets();
    // The advance after rest[i]: the mean of its and the next digit's
    // advance, or its own after the last.
    int16_t rest_advance(size_t i) const;

    int32_t kind_ = NORMAL;
    bool miss_ = false;
    char first_digit_ = '\0';
    std::string rest_;
    int16_t shift_ = 0;
    double x_ = 0.0;
    double previous_x_ = 0.0;
    double y_ = 0.0;
    double previous_y_ = 0.0;
    double hspeed_ = 0.0;
    double vspeed_ = 0.0;
    float opacity_ = 0.0f;
    float previous_opacity_ = 0.0f;
};

}  // namespace pq
