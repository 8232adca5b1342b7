/*
 * Turns text into shapes on a canvas, working from a table of small bitmaps. Drawing a line runs
 * up to three passes over the same text (shadow, outline, face), and a pass looks up each
 * character, paints its cells or pen strokes and moves the pen along. Measuring uses the same
 * advance per character as drawing, so wrapping and centring agree with what lands on the canvas.
 * Nothing is kept between calls except the glyph table, which is built on first use.
 */
#include "demodata/art/block_font.h"

#include <array>
#include <cctype>
#include <cmath>
#include <map>

namespace pq::demo {

namespace {

using Rows = std::array<const char*, 7>;

// Keys are upper case, digits and punctuation. The rows of one glyph must all have the same
// length, because the width is read from the first row and then used to index the others.
const std::map<char, Rows>& glyphs() {
    static const std::map<char, Rows> table = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
        {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
        {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
        {'.', {".", ".", ".", ".", ".", ".", "#"}},
        {',', {"..", "..", "..", "..", "..", ".#", "#."}},
        {'!', {"#", "#", "#", "#", "#", ".", "#"}},
        {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
        {'\'', {"#", "#", ".", ".", ".", ".", "."}},
        {'"', {"#.#", "#.#", "...", "...", "...", "...", "..."}},
        {'-', {"...", "...", "...", "###", "...", "...", "..."}},
        {':', {".", ".", "#", ".", ".", "#", "."}},
        {'/', {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}},
        {'(', {"..#", ".#.", "#..", "#..", "#..", ".#.", "..#"}},
        {')', {"#..", ".#.", "..#", "..#", "..#", ".#.", "#.."}},
        {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
        {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    };
    return table;
}

// Returns a pointer into the static table, which stays valid for the life of the program, or
// nullptr for a space and for characters the table lacks. The cast to unsigned char is needed
// because toupper is undefined for negative char values.
const Rows* glyph(char c) {
    auto it = glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return it == glyphs().end() ? nullptr : &it->second;
}

// Width differs per glyph: 5 for 'A', 3 for 'I', 1 for '.'.
int glyph_columns(const Rows& rows) {
    return static_cast<int>(std::string_view(rows[0]).size());
}

// Cells outside the bitmap count as unlit, so round_segments can probe neighbours at the borders
// without checks of its own.
bool lit(const Rows& rows, int col, int row) {
    if (row < 0 || row >= 7 || col < 0 || col >= glyph_columns(rows)) {
        return false;
    }
    return rows[static_cast<size_t>(row)][col] == '#';
}

// Width given to a space and also to any character without a glyph, so unknown text leaves a gap
// instead of closing up.
constexpr float kSpaceColumns = 3;

// Capsule segments of one glyph (cell centres joined to their neighbours).
void round_segments(const Rows& rows, float x, float y, float cell, std::vector<std::pair<Vec2, Vec2>>& out) {
    int columns = glyph_columns(rows);
    // With x = 10 and cell = 2, column 1 has its centre at 10 + 1.5 * 2 = 13.
    auto centre = [&](int c, int r) { return Vec2{x + (c + 0.5f) * cell, y + (r + 0.5f) * cell}; };
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!lit(rows, c, r)) {
                continue;
            }
            // Links go right, down and diagonally down, so each pair of neighbours is handled
            // once, from the cell that the scan reaches first.
            bool joined = false;
            if (lit(rows, c + 1, r)) {
                out.emplace_back(centre(c, r), centre(c + 1, r));
                joined = true;
            }
            if (lit(rows, c, r + 1)) {
                out.emplace_back(centre(c, r), centre(c, r + 1));
                joined = true;
            }
            // Diagonals join only where no square path already does.
            if (lit(rows, c + 1, r + 1) && !lit(rows, c + 1, r) && !lit(rows, c, r + 1)) {
                out.emplace_back(centre(c, r), centre(c + 1, r + 1));
                joined = true;
            }
            // The mirrored diagonal, down to the left. In 'A' the lit cell at column 1 of the top
            // row joins column 0 of the second row this way, which rounds the shoulder.
            if (lit(rows, c - 1, r + 1) && !lit(rows, c - 1, r) && !lit(rows, c, r + 1)) {
                out.emplace_back(centre(c, r), centre(c - 1, r + 1));
                joined = true;
            }
            // Repeats the four link tests as seen from the other end: true when a cell scanned
            // earlier has already drawn a segment to this one. It must stay in step with the tests
            // above.
            bool linked_before = lit(rows, c - 1, r) || lit(rows, c, r - 1) ||
                                 (lit(rows, c - 1, r - 1) && !lit(rows, c - 1, r) && !lit(rows, c, r - 1)) ||
                                 (lit(rows, c + 1, r - 1) && !lit(rows, c + 1, r) && !lit(rows, c, r - 1));
            // A cell with no link at all, such as '.' or the point of '!', becomes a segment of
            // zero length, which the round pen draws as a dot.
            if (!joined && !linked_before) {
                out.emplace_back(centre(c, r), centre(c, r));
            }
        }
    }
}

// Draws the text once with one paint. A positive grow widens the shapes by that many pixels on
// each side, which is how the outline and its shadow are made; the pen positions do not change, so
// the passes stay aligned.
void draw_pass(Canvas& canvas, float x, float y, std::string_view text, const TextStyle& style, const Paint& paint,
               float grow) {
    float pen_x = x;
    std::vector<std::pair<Vec2, Vec2>> segments;
    for (char c : text) {
        const Rows* rows = glyph(c);
        if (rows == nullptr) {
            pen_x += (kSpaceColumns + style.tracking) * style.cell;
            continue;
        }
        int columns = glyph_columns(*rows);
        if (style.round) {
            // One glyph at a time keeps the distance field to a few segments.
            segments.clear();
            round_segments(*rows, pen_x, y, style.cell, segments);
            // The pen radius is given in cells and grow in pixels: pen 0.5 at cell 2 with a 1
            // pixel outline gives radius 2. The glyph is filled as one shape, so its joints are
            // not painted twice.
            canvas.capsules(segments, style.pen * style.cell + grow, paint);
        } else {
            for (int r = 0; r < 7; ++r) {
                for (int col = 0; col < columns; ++col) {
                    if (lit(*rows, col, r)) {
                        float cx = pen_x + col * style.cell;
                        float cy = y + r * style.cell;
                        if (grow > 0) {
                            canvas.rounded_rect(cx - grow, cy - grow, cx + style.cell + grow, cy + style.cell + grow,
                                                grow, paint);
                        } else {
                            canvas.rect(cx, cy, cx + style.cell, cy + style.cell, paint);
                        }
                    }
                }
            }
        }
        // This advance must match the one in measure, or centred and wrapped text would drift.
        pen_x += (static_cast<float>(columns) + style.tracking) * style.cell;
    }
}

}  // namespace

// A space has no table entry but still counts as drawable.
bool BlockFont::has_glyph(char c) {
    return c == ' ' || glyph(c) != nullptr;
}

// For "HI" at cell 2 and tracking 1: (5 + 1) * 2 + (3 + 1) * 2 = 20, less the last gap of 2, gives
// 18.
float BlockFont::measure(std::string_view text, const TextStyle& style) {
    float width = 0;
    for (char c : text) {
        const Rows* rows = glyph(c);
        float columns = rows == nullptr ? kSpaceColumns : static_cast<float>(glyph_columns(*rows));
        width += (columns + style.tracking) * style.cell;
    }
    // Tracking stands between glyphs, so the gap added after the last one is taken off again.
    // Empty text has no such gap and measures 0.
    if (!text.empty()) {
        width -= style.tracking * style.cell;
    }
    return width;
}

// Greedy: a word joins the current line while the result still fits. Text that is empty or all
// spaces gives no lines.
std::vector<std::string> BlockFont::wrap(std::string_view text, const TextStyle& style, float max_width) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string word(text.substr(i, end - i));
        // Steps over the space; after the last word this passes the end of the text and ends the
        // loop.
        i = end + 1;
        // Leading, trailing and repeated spaces yield empty words. Dropping them collapses a run
        // of spaces into one.
        if (word.empty()) {
            continue;
        }
        std::string candidate = line.empty() ? word : line + " " + word;
        // The test for an empty line keeps a word that is too wide from pushing a blank line ahead
        // of itself.
        if (!line.empty() && measure(candidate, style) > max_width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// Two lines at cell 2 and line_gap 3 take 2 * 14 + 1 * 6 = 34 pixels. Zero lines return early
// because lines - 1 is unsigned and would wrap to a huge number.
float BlockFont::block_height(size_t lines, const TextStyle& style) {
    if (lines == 0) {
        return 0;
    }
    return static_cast<float>(lines) * line_height(style) + static_cast<float>(lines - 1) * style.line_gap * style.cell;
}

// Later passes cover earlier ones, so the order is shadow, outline, face. The shadow is grown by
// the outline width so that it has the silhouette of the outlined text.
void BlockFont::draw(Canvas& canvas, float x, float y, std::string_view text, const TextStyle& style) {
    if (style.shadow.x != 0 || style.shadow.y != 0) {
        draw_pass(canvas, x + style.shadow.x, y + style.shadow.y, text, style, solid(style.shadow_colour),
                  style.outline);
    }
    if (style.outline > 0) {
        draw_pass(canvas, x, y, text, style, solid(style.outline_colour), style.outline);
    }
    draw_pass(canvas, x, y, text, style, style.paint, 0);
}

// CENTER places each line in the middle of the span from x to x + width, and a line wider than
// that starts left of x. LEFT ignores width.
void BlockFont::draw_lines(Canvas& canvas, float x, float y, float width, const std::vector<std::string>& lines,
                           const TextStyle& style, TextAlign align) {
    float line_y = y;
    for (const std::string& line : lines) {
        float line_x = align == TextAlign::CENTER ? x + (width - measure(line, style)) / 2 : x;
        // Centring can give a fraction of a pixel; rounding keeps square cells from being smeared
        // across two pixel columns.
        draw(canvas, std::round(line_x), line_y, line, style);
        line_y += line_height(style) + style.line_gap * style.cell;
    }
}

}  // namespace pq::demo
