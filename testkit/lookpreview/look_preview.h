#pragma once

// Where lookpreview draws: a PREVIEW_WIDTH x PREVIEW_HEIGHT frame with the
// look's position (the feet) at PREVIEW_FEET_X, PREVIEW_FEET_Y; a flipped
// look is mirrored about that point.

namespace pq::lookpreview {

inline constexpr int PREVIEW_WIDTH = 200;
inline constexpr int PREVIEW_HEIGHT = 200;
inline constexpr int PREVIEW_FEET_X = 100;
inline constexpr int PREVIEW_FEET_Y = 160;

}  // namespace pq::lookpreview
