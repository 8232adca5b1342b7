#include "render/graphics_gl.h"
#include "render/text.h"

namespace pq {

namespace {

int16_t scale16(int32_t value, float scale) {
    const float product = static_cast<float>(value) * scale;
    if (!(product > -32768.0f && product < 32768.0f)) {
        return 0;
    }
    return static_cast<int16_t>(product);
}

}  // namespace

void GraphicsGL::draw_text(const DrawParams& params, const Range& rows, const std::string& text,
                           const TextLayout& layout, int32_t slot, int32_t color, int32_t background) {
    if (locked_ || text.empty() || params.get_color().a() <= 0.0f) {
        return;
    }
    const float xs = params.get_xscale();
    const float ys = params.get_yscale();
    const Point<int16_t> origin = params.get_position();
    const int32_t window_top = rows.first() > 0 ? rows.first() : 0;
    const int32_t window_bottom = rows.second() > 0 ? rows.second() : screen_height_;

    if (background == Text::NAMETAG) {
        const int16_t line_height = font_slot(slot).line_height();
        const Color shade(0.0f, 0.0f, 0.0f, 0.6f);
        for (const TextLayout::Line& line : layout) {
            const int16_t x0 = static_cast<int16_t>(origin.x() - 1 + line.position.x());
            const int16_t x1 = static_cast<int16_t>(x0 + 3 + layout.width());
            const int16_t y0 = static_cast<int16_t>(origin.y() + line.position.y() - line_height + 6);
            const int16_t y1 = static_cast<int16_t>(y0 - 2 + layout.height());
            append(x0, x1, y0, y1, Offset{}, shade, 0.0f);
            append(static_cast<int16_t>(x0 - 1), x0, static_cast<int16_t>(y0 + 1), static_cast<int16_t>(y1 - 1),
                   Offset{}, shade, 0.0f);
            append(x1, static_cast<int16_t>(x1 + 1), static_cast<int16_t>(y0 + 1), static_cast<int16_t>(y1 - 1),
                   Offset{}, shade, 0.0f);
        }
    }

    const Color& tint = params.get_color();
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    const size_t length = text.size();
    for (const TextLayout::Line& line : layout) {
        const int32_t line_x = line.position.x();
        const int32_t line_y = line.position.y();
        for (const TextLayout::Word& run : line.words) {
            const Text::Rgb& rgb = Text::rgb(run.color < Text::NUM_COLORS ? run.color : color);
            const Color run_color(rgb.r * tint.r(), rgb.g * tint.g(), rgb.b * tint.b(), tint.a());
            int32_t pen = layout.advance(run.first) + line_x;
            const size_t last = std::min(run.last, length);
            size_t position = run.first;
            while (position < last) {
                size_t consumed = 0;
                const uint32_t cp = Text::decode_utf8(data, last, position, consumed);
                position += consumed;
                const Glyph glyph = get_glyph(slot, cp);
                if (pen == 0 && cp == ' ') {
                    continue;
                }
                Offset atlas = glyph.atlas;
                const int16_t left = static_cast<int16_t>(origin.x() + scale16(pen + glyph.left, xs));
                int16_t top = 0;
                int16_t bottom = 0;
                int16_t width = 0;
                int16_t height = 0;
                if (glyph.color != 0) {
                    const int16_t size = glyph.advance_x;
                    top = static_cast<int16_t>(origin.y() + scale16(line_y - size, ys));
                    bottom = static_cast<int16_t>(origin.y() + scale16(line_y, ys));
                    width = scale16(size, xs);
                    height = scale16(size, ys);
                } else {
                    top = static_cast<int16_t>(origin.y() + scale16(line_y - glyph.top, ys));
                    width = scale16(glyph.width, xs);
                    height = scale16(glyph.rows, ys);
                    bottom = static_cast<int16_t>(top + height);
                }
                pen += glyph.advance_x;

                if (bottom - window_bottom >= 10 || top < window_top) {
                    continue;
                }
                if (bottom > window_bottom) {
                    const int16_t cut = static_cast<int16_t>(bottom - window_bottom);
                    bottom = static_cast<int16_t>(bottom - cut);
                    atlas.bottom = static_cast<int16_t>(atlas.bottom - cut);
                }
                if (width > 0 && height > 0 && bottom > top) {
                    append(left, static_cast<int16_t>(left + width), top, bottom, atlas,
                           glyph.color != 0 ? tint : run_color, 0.0f);
                }
            }
        }
    }
}

}  // namespace pq
