#include "character/char.h"

#include "character/look/char_look.h"

namespace pq {

void Char::init_effects() {
    // Every look is placed with the base body's anchors, so they are read
    // before any look is built.
    CharLook::init();
    // The character effect animations load here once the character's own
    // effects are written.
}

}  // namespace pq
