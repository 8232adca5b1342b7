/*
 * Keeps a string together with its display form and finished layout, and draws from those two. A
 * change of text or colour runs reset_layout, which puts right-to-left text into visual order
 * before GraphicsGL lays it out; draw only hands the stored results on. The static helpers decode
 * UTF-8, give each character a direction level and derive from the levels both the display order
 * and the caret position, so reorder_rtl and visual_caret_index agree because they share
 * analyse_bidi. Colour and expression lookups by index fall back to a default entry when the index
 * is out of range.
 */
#include "render/text.h"

#include "render/graphics_gl.h"

#include <algorithm>

namespace pq {

namespace {

// Indexed by the colour's number, so the rows must stay in the order of the Text colours. The
// compiler rejects a surplus row but does not report a missing one.
constexpr std::array<Text::Rgb, Text::NUM_COLORS> COLOR_TABLE = {{
    {0.0f, 0.0f, 0.0f},    {1.0f, 1.0f, 1.0f},    {1.0f, 1.0f, 0.0f},    {0.0f, 0.0f, 1.0f},
    {1.0f, 0.0f, 0.0f},    {0.8f, 0.3f, 0.3f},    {0.5f, 0.25f, 0.0f},   {0.34f, 0.2f, 0.07f},
    {0.5f, 0.5f, 0.5f},    {0.25f, 0.25f, 0.25f}, {1.0f, 0.5f, 0.0f},    {0.0f, 0.75f, 1.0f},
    {0.5f, 0.0f, 0.5f},    {0.47f, 0.4f, 0.27f},  {0.74f, 0.74f, 0.67f}, {0.6f, 0.6f, 0.54f},
    {0.2f, 0.2f, 0.27f},   {0.94f, 0.94f, 0.94f}, {0.6f, 0.6f, 0.6f},    {0.34f, 0.34f, 0.34f},
    {0.2f, 0.2f, 0.2f},    {1.0f, 1.0f, 0.87f},   {0.0f, 0.4f, 0.67f},   {0.3f, 0.2f, 0.1f},
    {0.94f, 0.95f, 0.95f}, {0.34f, 0.27f, 0.14f}, {0.47f, 0.47f, 0.47f}, {0.0f, 0.75f, 0.0f},
    {0.0f, 1.0f, 0.0f},    {0.0f, 0.5f, 0.0f},    {0.67f, 0.67f, 0.6f},  {0.8f, 1.0f, 0.0f},
    {1.0f, 0.8f, 0.0f},    {0.47f, 1.0f, 0.0f},   {0.47f, 0.8f, 1.0f},   {0.67f, 0.67f, 0.67f},
    {0.54f, 0.54f, 0.54f}, {0.94f, 0.0f, 0.2f},   {1.0f, 1.0f, 0.8f},    {0.0f, 0.23f, 0.56f},
    {0.01f, 0.19f, 0.28f}, {1.0f, 0.5f, 0.75f},   {0.53f, 0.81f, 0.98f},
}};

// The position is the index callers pass to expression_name, so moving a name changes what
// existing indexes mean.
constexpr std::array<const char*, 25> EXPRESSION_NAMES = {
    "smile",   "wink",  "cheers", "love", "glitter",    "chu",     "blink",   "hum",   "shine",
    "despair", "cry",   "troubled", "oops", "bewildered", "stunned", "pain",    "hit",   "dam",
    "angry",   "blaze", "hot",    "vomit", "bowing",    "info",    "default",
};

bool is_continuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// Takes a plain integer, so a number that names no colour is allowed and gives black. The
// reference points into a constant table and stays valid.
const Text::Rgb& Text::rgb(int32_t color) {
    if (color < 0 || color >= NUM_COLORS) {
        return COLOR_TABLE[BLACK];
    }
    return COLOR_TABLE[static_cast<size_t>(color)];
}

Text::Text() : Text(REGULAR_11, LEFT, BLACK, NONE, "", 0, true, 0) {}

Text::Text(Font font, Alignment alignment, Color color, const std::string& text, int16_t max_width, bool formatted,
           int16_t line_adjust)
    : Text(font, alignment, color, NONE, text, max_width, formatted, line_adjust) {}

Text::Text(Font font, Alignment alignment, Color color, Background background, const std::string& text,
           int16_t max_width, bool formatted, int16_t line_adjust)
    : font_(font),
      alignment_(alignment),
      color_(color),
      background_(background),
      max_width_(max_width),
      formatted_(formatted),
      line_adjust_(line_adjust) {
    // Runs after the font, width and other settings are stored, because the layout is built from
    // them.
    change_text(text);
}

void Text::change_text(const std::string& text) {
    // Setting the same string again costs one comparison and keeps the layout.
    if (text == text_) {
        return;
    }
    text_ = text;
    reset_layout();
}

void Text::change_color(Color color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    reset_layout();
}

void Text::set_background(Background background) {
    // No new layout is needed: the background is read only when drawing.
    background_ = background;
}

void Text::reset_layout() {
    if (text_.empty()) {
        // An emptied text also forgets its measures, so a caret placed from
        // them never uses the previous string's offsets.
        display_text_.clear();
        layout_ = TextLayout();
        return;
    }
    // The display string and the layout must come from the same text_, since draw passes them on
    // as a pair. Reordering comes first because the layout measures the string in the order it is
    // shown.
    const bool rtl = has_rtl(text_);
    display_text_ = rtl ? reorder_rtl(text_) : text_;
    layout_ = GraphicsGL::get().create_layout(display_text_, font_, alignment_, max_width_, formatted_, line_adjust_,
                                              rtl);
}

void Text::draw(const DrawParams& params) const {
    draw(params, Range());
}

void Text::draw(const DrawParams& params, const Range& rows) const {
    GraphicsGL::get().draw_text(params, rows, display_text_, layout_, font_, color_, background_);
}

int16_t Text::width() const {
    return layout_.width();
}

int16_t Text::height() const {
    return layout_.height();
}

Point<int16_t> Text::dimensions() const {
    return layout_.get_dimensions();
}

Point<int16_t> Text::endoffset() const {
    return layout_.get_endoffset();
}

int16_t Text::advance(size_t index) const {
    // The layout was made from display_text_, so for right-to-left text a position in the logical
    // string has to go through visual_caret_index first.
    return layout_.advance(index);
}

const std::vector<TextLayout::Icon>& Text::inline_icons() const {
    return layout_.icons();
}

// Classes: 0 is strong left-to-right, 1 strong right-to-left (the two Hebrew ranges), 2 a digit, 3
// everything else, such as spaces and brackets. Only 0 and 1 set a direction; analyse_bidi gives
// the others theirs from their neighbours.
int Text::bidi_class(uint32_t cp) {
    if ((cp >= 0x0590 && cp <= 0x05FF) || (cp >= 0xFB1D && cp <= 0xFB4F)) {
        return 1;
    }
    if ((cp >= '0' && cp <= '9') || (cp >= 0x0660 && cp <= 0x0669)) {
        return 2;
    }
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0x00C0 && cp <= 0x024F) ||
        (cp >= 0x0370 && cp <= 0x04FF) || (cp >= 0x1100 && cp <= 0xD7FF)) {
        return 0;
    }
    return 3;
}

bool Text::is_rtl(uint32_t codepoint) {
    return bidi_class(codepoint) == 1;
}

bool Text::has_rtl(const std::string& text) {
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    size_t position = 0;
    while (position < text.size()) {
        size_t consumed = 0;
        const uint32_t cp = decode_utf8(data, text.size(), position, consumed);
        // Without progress the loop would never end, so a decode that consumes nothing stops it.
        if (consumed == 0) {
            break;
        }
        if (is_rtl(cp)) {
            return true;
        }
        position += consumed;
    }
    return false;
}

// A reduced form of the Unicode bidirectional algorithm with levels 0 (left-to-right), 1
// (right-to-left) and 2 (digits inside right-to-left text). Example with Hebrew letters X and Y:
// "XY 12" gets levels 1 1 1 2 2; reversing level 2 gives the order 0 1 2 4 3, then reversing
// levels 1 and up gives 3 4 2 1 0, shown as "12 YX" with the number still readable.
void Text::analyse_bidi(const std::string& text, BidiInfo& info) {
    info = BidiInfo{};
    std::vector<int> classes;
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    size_t position = 0;
    while (position < text.size()) {
        size_t consumed = 0;
        const uint32_t cp = decode_utf8(data, text.size(), position, consumed);
        if (consumed == 0) {
            break;
        }
        info.codepoints.push_back(cp);
        info.offsets.push_back(position);
        info.lengths.push_back(consumed);
        classes.push_back(bidi_class(cp));
        position += consumed;
    }

    const size_t n = info.codepoints.size();
    // The first strong character sets the base direction; text without one, such as digits alone,
    // is left-to-right.
    int base = 0;
    for (int c : classes) {
        if (c == 0 || c == 1) {
            base = c;
            break;
        }
    }

    info.levels.assign(n, static_cast<uint8_t>(base));
    for (size_t i = 0; i < n; ++i) {
        if (classes[i] == 0 || classes[i] == 1) {
            info.levels[i] = static_cast<uint8_t>(classes[i]);
        }
    }

    size_t i = 0;
    while (i < n) {
        if (classes[i] == 0 || classes[i] == 1) {
            ++i;
            continue;
        }
        // A run of digits and neutrals is resolved as a whole. It takes the direction of its
        // strong neighbours if they agree, otherwise the base, which also stands in at either end
        // of the text. Between a Hebrew and a Latin letter, the space follows whichever came first
        // in the text.
        size_t end = i;
        while (end < n && (classes[end] == 2 || classes[end] == 3)) {
            ++end;
        }
        const int before = i > 0 ? classes[i - 1] : base;
        const int after = end < n ? classes[end] : base;
        const int direction = before == after ? before : base;
        for (size_t k = i; k < end; ++k) {
            if (direction == 1) {
                // Digits go one level deeper so that they are reversed twice and keep their own
                // order.
                info.levels[k] = classes[k] == 2 ? 2 : 1;
            } else {
                info.levels[k] = 0;
            }
        }
        i = end;
    }

    // order[k] is the logical index of the character shown at place k.
    info.order.resize(n);
    for (size_t k = 0; k < n; ++k) {
        info.order[k] = k;
    }
    if (n == 0) {
        return;
    }
    const uint8_t highest = *std::max_element(info.levels.begin(), info.levels.end());
    uint8_t lowest_odd = 0xFF;
    for (uint8_t level : info.levels) {
        if ((level & 1) != 0) {
            lowest_odd = std::min(lowest_odd, level);
        }
    }
    // With no odd level nothing is reversed and the logical order stands.
    if (lowest_odd == 0xFF) {
        return;
    }
    for (int level = highest; level >= lowest_odd; --level) {
        size_t k = 0;
        while (k < n) {
            // Levels are looked up through order, because earlier passes have already moved
            // characters.
            if (info.levels[info.order[k]] < level) {
                ++k;
                continue;
            }
            size_t run_end = k;
            while (run_end < n && info.levels[info.order[run_end]] >= level) {
                ++run_end;
            }
            std::reverse(info.order.begin() + static_cast<ptrdiff_t>(k),
                         info.order.begin() + static_cast<ptrdiff_t>(run_end));
            k = run_end;
        }
    }
}

std::string Text::reorder_rtl(const std::string& text) {
    if (!has_rtl(text)) {
        return text;
    }
    BidiInfo info;
    analyse_bidi(text, info);
    std::string out;
    out.reserve(text.size());
    // Each character keeps its own bytes, so the display string has the
    // logical string's length even where the input is not valid UTF-8, and
    // caret positions computed from the logical bytes stay inside it.
    for (size_t index : info.order) {
        const uint32_t cp = info.codepoints[index];
        // A bracket in right-to-left text changes sides, so its shape must be swapped to still
        // enclose the same words.
        if ((info.levels[index] & 1) != 0 && mirror(cp) != cp) {
            append_utf8(mirror(cp), out);
        } else {
            out.append(text, info.offsets[index], info.lengths[index]);
        }
    }
    return out;
}

// The pairs are symmetric, and any other character comes back unchanged, which reorder_rtl takes
// as the sign to copy the source bytes.
uint32_t Text::mirror(uint32_t cp) {
    switch (cp) {
        case '(': return ')';
        case ')': return '(';
        case '<': return '>';
        case '>': return '<';
        case '[': return ']';
        case ']': return '[';
        case '{': return '}';
        case '}': return '{';
        default: return cp;
    }
}

// Maps a byte caret in the logical string to one in the display string, by placing it at the
// trailing edge of the last character that ends at or before it. With two Hebrew letters of two
// bytes each, byte 2 maps to 2 and byte 4 to 0, the left end. A caret inside a character counts as
// standing before it, so byte 3 also maps to 2.
size_t Text::visual_caret_index(const std::string& text, size_t byte_index) {
    if (byte_index == 0 || !has_rtl(text)) {
        return byte_index;
    }
    BidiInfo info;
    analyse_bidi(text, info);
    const size_t n = info.codepoints.size();
    if (n == 0) {
        return 0;
    }
    // The value n means that no whole character lies before the caret.
    size_t last = n;
    for (size_t i = 0; i < n; ++i) {
        if (info.offsets[i] + info.lengths[i] <= byte_index) {
            last = i;
        }
    }
    if (last == n) {
        return 0;
    }
    size_t sum = 0;
    for (size_t index : info.order) {
        if (index == last) {
            // The trailing edge is on the right for an even level, so the character's own bytes
            // count; for an odd level it is on the left and they do not.
            if ((info.levels[index] & 1) == 0) {
                sum += info.lengths[index];
            }
            break;
        }
        sum += info.lengths[index];
    }
    // Malformed bytes can make the display string shorter than the sum of the
    // source lengths; a caret never stands past its end.
    return std::min(sum, reorder_rtl(text).size());
}

// Reads one character and never fails on malformed input: a bad or cut-off sequence yields its
// lead byte as the value with consumed 1, so callers move on by one byte. consumed is 0 only for
// null data or a position at or past the end. Example: D7 90 gives 0x17 << 6 | 0x10 = 0x5D0, with
// consumed 2. Overlong forms are decoded, not rejected.
uint32_t Text::decode_utf8(const uint8_t* data, size_t length, size_t position, size_t& consumed) {
    consumed = 0;
    if (data == nullptr || position >= length) {
        return 0;
    }
    const uint8_t lead = data[position];
    // Set before the checks, so each early return below reports one byte.
    consumed = 1;
    if (lead < 0x80) {
        return lead;
    }
    size_t extra = 0;
    uint32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return lead;
    }
    // position + extra is the last byte needed; a sequence running past the end is treated as
    // malformed.
    if (position + extra >= length) {
        return lead;
    }
    for (size_t k = 1; k <= extra; ++k) {
        const uint8_t byte = data[position + k];
        if (!is_continuation(byte)) {
            return lead;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    consumed = extra + 1;
    return value;
}

// Picks the shortest form for the value: 0x5D0 becomes D7 90. Values above 0xFFFF take four bytes
// and keep only their low 21 bits.
void Text::append_utf8(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp <= 0xFFFF) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | ((cp >> 18) & 0x07)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

int expression_count() {
    return static_cast<int>(EXPRESSION_NAMES.size());
}

// The result is never null and points to a constant string, so the caller must not free it.
const char* expression_name(int index) {
    if (index < 0 || index >= expression_count()) {
        return "default";
    }
    return EXPRESSION_NAMES[static_cast<size_t>(index)];
}

}  // namespace pq
