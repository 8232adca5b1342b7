/*
 * Draws the guild line and the citizen line below a character, both as an emblem and a text on a
 * shared plate layout. The guild line prepares its text and plate when the name is set, and
 * drawing just places them. The citizen line asks the guild tag whether it has a name to choose
 * its own height, so the name must be set before either is drawn.
 */
#include "character/guild_tag.h"

#include "character/emblem_images.h"
#include "character/social/city_state.h"
#include "render/draw_params.h"

namespace pq {

namespace {

constexpr int16_t PLATE_PADDING = 23;  // the emblem and the margins beside the text
constexpr int16_t PLATE_HEIGHT = 14;
constexpr float PLATE_OPACITY = 0.85f;

// Layout is worked out in 32 bits and narrowed here, so results must fit 16 bits.
Point<int16_t> at(int32_t x, int32_t y) { return {static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

// The plate with its one-pixel edges, which round its corners off.
void draw_plate(const ColorBox& plate, const ColorBox& edge, int32_t left, int32_t top, int32_t width) {
    plate.draw(DrawParams(at(left, top)));
    // The edges are 12 high beside a plate of 14 and start one pixel lower, which leaves the
    // corner pixels bare.
    edge.draw(DrawParams(at(left - 1, top + 1)));
    edge.draw(DrawParams(at(left + width, top + 1)));
}

}  // namespace

GuildTag::GuildTag()
    : label_(Text::REGULAR_11, Text::CENTER, Text::ORANGE, "", 0, true),
      plate_(PLATE_PADDING, PLATE_HEIGHT, Text::BLACK, PLATE_OPACITY),
      edge_(1, 12, Text::BLACK, PLATE_OPACITY) {}

void GuildTag::set_name(const std::string& name) {
    // An empty name must not become "[]": the empty label is what draw and has_guild test.
    label_.change_text(name.empty() ? std::string() : "[" + name + "]");
    // Follows the text change because it needs the new width: a 50-pixel label gives a 73-pixel
    // plate.
    plate_ = ColorBox(static_cast<int16_t>(label_.width() + PLATE_PADDING), PLATE_HEIGHT, Text::BLACK, PLATE_OPACITY);
}

void GuildTag::draw(Point<int16_t> position) const {
    if (label_.empty()) {
        return;
    }
    const int32_t x = position.x();
    const int32_t y = position.y();
    const int32_t w = label_.width();
    const int32_t pw = w + PLATE_PADDING;
    // With x 100 and a 50-pixel label, the plate runs from 64 to 137, the emblem centres on 74 and
    // the text on 109.
    const int32_t left = x - pw / 2;
    const int32_t top = y + 21;
    draw_plate(plate_, edge_, left, top, pw);
    // Checked before narrowing to 8 bits, where 257 would turn into symbol 1.
    const int16_t symbol = mark_[2] >= 0 && mark_[2] < EmblemImages::SYMBOLS ? mark_[2] : 0;
    const auto colour = static_cast<uint8_t>(mark_[3] & 7);
    EmblemImages::get().draw(at(left + 10, top + 7), static_cast<uint8_t>(symbol), colour, 0, 1.0f, 1.0f);
    label_.draw(DrawParams(at(left + 20 + w / 2, y + 15)));
}

void draw_citizen_tag(const GuildTag& guild, Point<int16_t> position, int32_t character_id) {
    uint8_t symbol = 0;
    uint8_t colour = 0;
    if (city_emblem_for(character_id, symbol, colour))
        draw_citizen_line(guild, position, symbol, colour);
}

void draw_citizen_line(const GuildTag& guild, Point<int16_t> position, uint8_t symbol, uint8_t colour) {
    // Built at the first draw and shared by all characters, since the text is fixed.
    static const Text label(Text::REGULAR_10, Text::CENTER, Text::WHITE, "Citizen", 0, true);
    static const int32_t w = label.width();
    static const int32_t pw = w + PLATE_PADDING;
    static const ColorBox plate(static_cast<int16_t>(pw), PLATE_HEIGHT, Text::BLACK, PLATE_OPACITY);
    static const ColorBox edge(1, 12, Text::BLACK, PLATE_OPACITY);

    const int32_t x = position.x();
    const int32_t y = position.y();
    // The 16 extra pixels clear the 14-pixel guild plate and leave a gap of 2; without a guild the
    // line moves up into its place.
    const int32_t top = y + (guild.has_guild() ? 37 : 21);
    const int32_t left = x - pw / 2;
    draw_plate(plate, edge, left, top, pw);
    EmblemImages::get().draw(at(left + 10, top + 7), symbol, colour, 0, 1.0f, 1.0f);
    label.draw(DrawParams(at(left + 20 + w / 2, top + 11 - label.height()), city_color(colour, 1.0f)));
}

}  // namespace pq
