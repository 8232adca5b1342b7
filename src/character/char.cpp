#include "character/char.h"

#include "character/look/body_draw_info.h"

namespace pq {

void Char::init_effects() {
    // Every look is placed with the base body's anchors, so they are read
    // before any look is built.
    body_draw_info().init();
    // The character effect animations load here once the character's own
    // effects are written.
}

}  // namespace pq
