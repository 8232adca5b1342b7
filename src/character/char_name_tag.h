#pragma once

#include "app/core/point.h"
#include "render/color.h"
#include "render/text.h"
#include "render/texture.h"

#include <cstdint>
#include <string>

namespace pq {

// The label under a character's feet: "Lv 57 Name". A plain tag sits on a
// dark plate and takes its colour from the level gap to the player; a styled
// tag sits on a three-piece plate from UI.nx NameTag.img in the style's colour.
class CharNameTag {
public:
    explicit CharNameTag(std::string name);

    // true loads the first style found; false does nothing (a styled tag
    // stays styled).
    void set_styled(bool styled);
    bool is_styled() const;

    // position: the character's point on the screen; level: its current
    // level (0 shows the bare name); player_level: the player's, for the
    // colour of the level gap (0: no gap).
    void draw(Point<int16_t> position, uint16_t level, uint16_t player_level = 0) const;

    std::string get_name() const { return name_; }

private:
    std::string name_;
    // The label is rebuilt lazily when the drawn level changes.
    mutable uint16_t shown_level_ = 0;
    mutable Text label_;
    Color style_color_{1.0f, 1.0f, 1.0f, 1.0f};
    Texture left_;
    Texture middle_;
    Texture right_;
};

}  // namespace pq
