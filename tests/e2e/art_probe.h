#pragma once

#include "data/nx/nx_node.h"
#include "xdriver/x_client_window.h"

#include <cstddef>
#include <string>

namespace pq::e2e {

using xdriver::Picture;
using xdriver::color_distance;

// How well a picture of the archives shows on a screen shot at UI scale 1.
struct ArtMatch {
    size_t compared = 0;  // opaque pixels of the picture that lie on the shot
    size_t matched = 0;   // of those, the ones whose colour the shot shows

    double ratio() const { return compared == 0 ? 0.0 : static_cast<double>(matched) / static_cast<double>(compared); }
    std::string text() const;
};

// Compares the fully opaque pixels of the bitmap node with the shot, the
// picture's origin placed at position (UI space, scale 1). A pixel matches
// when no channel is off by more than tolerance. With interior set, only
// pixels whose eight neighbours are opaque too are compared, so blending at
// the edges does not count (for pictures with large solid areas; thin
// strokes such as lettering have too few such pixels).
ArtMatch match_art(const Picture& shot, NxNode bitmap, int x, int y, bool interior = true, int tolerance = 40);

// Where a picture shows best: the place of its origin and the match there.
struct ArtSpot {
    ArtMatch match;
    int x = 0;
    int y = 0;
};

// Slides the picture's origin over every point of the box and returns the
// best place. Each place is judged on a sample of the interior pixels (every
// step-th), the best one then on all of them, so the search stays quick.
// Places whose sample matches less than the wanted ratio are passed over as
// soon as they cannot reach it; when none reaches it, the spot is empty
// (nothing compared, at (0, 0)).
ArtSpot find_art(const Picture& shot, NxNode bitmap, int left, int top, int width, int height, double wanted = 0,
                 int step = 7, int tolerance = 40);

// Share of the pixels inside the box that differ (by more than tolerance in
// some channel) between two shots of the same size.
double changed_share(const Picture& before, const Picture& after, int left, int top, int width, int height,
                     int tolerance = 24);

}  // namespace pq::e2e
