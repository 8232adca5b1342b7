/*
 * Compares the art of an archive node with a screenshot: it scores the art at one place, searches
 * a box of positions for it, and measures how much of a rectangle differs between two pictures.
 * Positions refer to the art's "origin" point, which is subtracted to reach the bitmap's top left
 * corner. Only fully opaque art pixels count, and the bitmap's outermost rows and columns are left
 * out. The search ranks positions by a sample of pixels, then has match_art count the winner in
 * full.
 */
#include "art_probe.h"

#include "data/nx/nx_bitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace pq::e2e {

namespace {

// color_distance(a, b) <= tolerance, written out for the search's inner loop.
bool colours_within(uint32_t a, uint32_t b, int tolerance) {
    // The int result lets a difference go negative before std::abs. Each channel must pass by
    // itself: with tolerance 10, differences of 10, 10 and 10 match, while 11, 0 and 0 do not.
    const auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    return std::abs(channel(a, 0) - channel(b, 0)) <= tolerance && std::abs(channel(a, 8) - channel(b, 8)) <= tolerance &&
           std::abs(channel(a, 16) - channel(b, 16)) <= tolerance;
}

}  // namespace

std::string ArtMatch::text() const {
    return std::to_string(matched) + " of " + std::to_string(compared) + " pixels match";
}

// Scores the art with its origin at (x, y). Pixels outside the shot are not counted as compared,
// so art partly off the edge is judged by what is visible. With interior set, the eight neighbours
// must be opaque too, which leaves out pixels beside a transparent edge.
ArtMatch match_art(const Picture& shot, NxNode node, int x, int y, bool interior, int tolerance) {
    ArtMatch match;
    const NxBitmap bitmap = node.get_bitmap();
    const uint8_t* data = bitmap.data();
    if (data == nullptr)
        return match;
    const int w = bitmap.width();
    const int h = bitmap.height();
    const std::vector<uint8_t> pixels(data, data + bitmap.length());
    const NxNode::Vector origin = node["origin"].get_vector();
    // With origin (10, 20) and x = 100, y = 200, the bitmap's corner lies at (90, 180) in the
    // shot.
    const int left = x - origin.first;
    const int top = y - origin.second;

    // Four bytes a pixel, alpha last: in art 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4
    // = 92 and has its alpha at 95.
    auto alpha = [&](int i, int j) { return pixels[(static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)) * 4 + 3]; };
    // Leaving out the border keeps the neighbour test inside the bitmap; art under three pixels
    // wide or high compares nothing.
    for (int j = 1; j + 1 < h; ++j) {
        for (int i = 1; i + 1 < w; ++i) {
            bool solid = alpha(i, j) == 255;
            for (int dj = -1; interior && dj <= 1 && solid; ++dj)
                for (int di = -1; di <= 1 && solid; ++di)
                    solid = alpha(i + di, j + dj) == 255;
            const int sx = left + i;
            const int sy = top + j;
            if (!solid || sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height)
                continue;
            const size_t at = (static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)) * 4;
            const uint32_t art = static_cast<uint32_t>(pixels[at + 2]) << 16 | static_cast<uint32_t>(pixels[at + 1]) << 8 |
                                 pixels[at];
            ++match.compared;
            if (color_distance(art, shot.at(sx, sy)) <= tolerance)
                ++match.matched;
        }
    }
    return match;
}

// Tries each origin position in the box and returns the one with the highest share of matching
// samples, if that is at least wanted; otherwise the ArtSpot comes back as created. step divides a
// running count, so it must not be zero.
ArtSpot find_art(const Picture& shot, NxNode node, int left, int top, int width, int height, double wanted,
                 int step, int tolerance) {
    ArtSpot best;
    const NxBitmap bitmap = node.get_bitmap();
    const uint8_t* data = bitmap.data();
    if (data == nullptr || shot.empty())
        return best;
    const int w = bitmap.width();
    const int h = bitmap.height();
    const NxNode::Vector origin = node["origin"].get_vector();
    // Offsets are taken from the origin, so adding a tried position gives the pixel in the shot.
    struct Sample {
        int dx;
        int dy;
        uint32_t colour;
    };
    std::vector<Sample> samples;
    auto alpha = [&](int i, int j) { return data[(static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)) * 4 + 3]; };
    int seen = 0;
    for (int j = 1; j + 1 < h; ++j) {
        for (int i = 1; i + 1 < w; ++i) {
            bool solid = true;
            for (int dj = -1; dj <= 1 && solid; ++dj)
                for (int di = -1; di <= 1 && solid; ++di)
                    solid = alpha(i + di, j + dj) == 255;
            // seen advances for solid pixels only, as the test stops before it otherwise: with
            // step 4, solid pixels 0, 4, 8 and so on are kept.
            if (!solid || seen++ % step != 0)
                continue;
            const size_t at = (static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)) * 4;
            samples.push_back({i - origin.first, j - origin.second,
                               static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 1]) << 8 |
                                   data[at]});
        }
    }
    // Every position of the box is scored; where all samples fall inside the
    // shot (nearly everywhere) they are compared without the edge tests.
    int low_dx = 0, high_dx = 0, low_dy = 0, high_dy = 0;
    // The limits start at 0 and so include the origin even if all samples lie to one side; that
    // only sends more edge positions to the slower branch.
    for (const Sample& s : samples) {
        low_dx = std::min(low_dx, s.dx);
        high_dx = std::max(high_dx, s.dx);
        low_dy = std::min(low_dy, s.dy);
        high_dy = std::max(high_dy, s.dy);
    }
    const uint32_t* pixels = shot.pixels.data();
    // Signed, because dy can be negative and the index then has to go back from at.
    const auto stride = static_cast<ptrdiff_t>(shot.width);
    double best_ratio = -1;
    bool full = false;
    for (int y = top; y < top + height && !full; ++y) {
        for (int x = left; x < left + width && !full; ++x) {
            size_t compared = 0;
            size_t matched = 0;
            if (x + low_dx >= 0 && y + low_dy >= 0 && x + high_dx < shot.width && y + high_dy < shot.height) {
                // A position stops being scored once its misses leave it no
                // chance to beat the best so far or to reach the wanted
                // ratio: while nothing matches, the wanted ratio ends most
                // positions after a few samples.
                const uint32_t* at = pixels + y * stride + x;
                const size_t count = samples.size();
                compared = count;
                size_t missed = 0;
                for (const Sample& s : samples) {
                    if (colours_within(s.colour, at[s.dy * stride + s.dx], tolerance)) {
                        ++matched;
                        continue;
                    }
                    // With 100 samples and wanted 0.9, the eleventh miss leaves 89 and ends the
                    // position. matched is then incomplete, but compared is the full count, so the
                    // ratio stays at or below reachable and is rejected below.
                    const double reachable = static_cast<double>(count - ++missed) / static_cast<double>(count);
                    if (reachable <= best_ratio || reachable < wanted)
                        break;
                }
            } else {
                for (const Sample& s : samples) {
                    const int sx = x + s.dx;
                    const int sy = y + s.dy;
                    if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height)
                        continue;
                    ++compared;
                    if (colours_within(s.colour, shot.at(sx, sy), tolerance))
                        ++matched;
                }
            }
            // A position with nothing to compare scores 0, which also avoids dividing by zero.
            const double ratio = compared == 0 ? 0.0 : static_cast<double>(matched) / static_cast<double>(compared);
            // The strict comparison keeps the first of equal positions, in order of rows and then
            // columns.
            if (ratio > best_ratio && ratio >= wanted) {
                best_ratio = ratio;
                best.x = x;
                best.y = y;
                // Nothing beats a full match: the first one is the answer.
                full = compared > 0 && matched == compared;
            }
        }
    }
    if (best_ratio < 0)
        return best;
    // Counted over all interior pixels, so this share can differ from the sampled ratio and even
    // fall below wanted.
    best.match = match_art(shot, node, best.x, best.y, true, tolerance);
    return best;
}

// Gives the share, 0 to 1, of the rectangle's pixels whose colours differ by more than tolerance.
// Pictures of different sizes count as wholly changed.
double changed_share(const Picture& before, const Picture& after, int left, int top, int width, int height,
                     int tolerance) {
    if (before.width != after.width || before.height != after.height)
        return 1.0;
    size_t total = 0;
    size_t changed = 0;
    // The rectangle is clipped to the picture: left = -5 with width = 20 covers columns 0 to 14.
    // If nothing remains, the result is 0.
    for (int y = std::max(0, top); y < std::min(before.height, top + height); ++y) {
        for (int x = std::max(0, left); x < std::min(before.width, left + width); ++x) {
            ++total;
            if (color_distance(before.at(x, y), after.at(x, y)) > tolerance)
                ++changed;
        }
    }
    return total == 0 ? 0.0 : static_cast<double>(changed) / static_cast<double>(total);
}

}  // namespace pq::e2e
