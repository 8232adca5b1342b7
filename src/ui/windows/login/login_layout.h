#pragma once

#include "app/core/point.h"

#include <cstdint>

namespace pq {

// The login screens are laid out on an 800 x 600 design centred on the UI
// space (the screen divided by the UI scale, cut to whole pixels). A window
// placed once when it is built takes its design point plus this offset; the
// halving rounds toward zero.
Point<int16_t> login_layout_offset();

}  // namespace pq
