#pragma once

#include "app/core/point.h"
#include "render/solid_shapes.h"
#include "render/text.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

// The guild line under a character's name tag: "[" + guild name + "]" with
// the guild's emblem on a dark plate. Hidden while the name is empty.
class GuildTag {
public:
    // The mark as the server sends it: the third value is the emblem symbol,
    // the fourth its colour; the first two are kept and not drawn.
    using Mark = std::array<int16_t, 4>;

    GuildTag();

    void set_name(const std::string& name);
    void set_mark(const Mark& mark) { mark_ = mark; }
    // position: the character's point on the screen.
    void draw(Point<int16_t> position) const;

    bool has_guild() const { return !label_.empty(); }
    const Mark& get_mark() const { return mark_; }

private:
    Text label_;
    ColorBox plate_;
    ColorBox edge_;
    Mark mark_{};
};

// The citizen line of a character: "Citizen" with the emblem of the town that
// holds the current map's region, below the guild line when there is one.
void draw_citizen_tag(const GuildTag& guild, Point<int16_t> position, int32_t character_id);
// The citizen line itself, for a citizen of a town with that emblem.
void draw_citizen_line(const GuildTag& guild, Point<int16_t> position, uint8_t symbol, uint8_t colour);

}  // namespace pq
