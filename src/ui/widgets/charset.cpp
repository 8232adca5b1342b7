#include "ui/widgets/charset.h"

namespace pq {

Charset::Charset(NxNode source, Alignment alignment) : alignment_(alignment) {
    for (NxNode child : source) {
        if (child.data_type() != NxNode::BITMAP) {
            continue;
        }
        std::string name = child.name();
        if (name.empty()) {
            continue;
        }
        char key = name[0] == '\\' ? '/' : name[0];
        glyphs_.try_emplace(key, Texture(child));
    }
}

const Texture* Charset::find(char c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int16_t Charset::getw(char c) const {
    const Texture* glyph = find(c);
    return glyph == nullptr ? 0 : glyph->width();
}

void Charset::draw(char c, const DrawParams& params) const {
    if (const Texture* glyph = find(c)) {
        glyph->draw(params);
    }
}

void Charset::draw_at(const Texture& glyph, int16_t offset, const DrawParams& params) const {
    // Only the x of the position and of the pivot move.
    const Point<int16_t> shift(offset, 0);
    glyph.draw(DrawParams(params.get_position() + shift, params.get_center() + shift, params.get_stretch(),
                          params.get_xscale(), params.get_yscale(), params.get_color(), params.get_angle()));
}

int16_t Charset::draw(const std::string& text, const DrawParams& params) const {
    int32_t total = 0;
    switch (alignment_) {
        case LEFT:
            for (char c : text) {
                const Texture* glyph = find(c);
                if (glyph != nullptr) {
                    draw_at(*glyph, static_cast<int16_t>(total), params);
                    total += glyph->width() + 1;
                } else {
                    total += 1;
                }
            }
            return static_cast<int16_t>(total);
        case RIGHT:
            for (auto it = text.rbegin(); it != text.rend(); ++it) {
                const Texture* glyph = find(*it);
                if (glyph != nullptr) {
                    total += glyph->width();
                    draw_at(*glyph, static_cast<int16_t>(-total), params);
                }
            }
            return static_cast<int16_t>(total);
        case CENTER: {
            // Centred on the position, one pixel between glyphs as in LEFT.
            int32_t width = 0;
            for (char c : text) {
                const Texture* glyph = find(c);
                width += glyph != nullptr ? glyph->width() + 1 : 1;
            }
            if (!text.empty()) {
                width -= 1;
            }
            int32_t x = -width / 2;
            for (char c : text) {
                const Texture* glyph = find(c);
                if (glyph != nullptr) {
                    draw_at(*glyph, static_cast<int16_t>(x), params);
                    x += glyph->width() + 1;
                } else {
                    x += 1;
                }
            }
            return static_cast<int16_t>(width);
        }
    }
    return 0;
}

int16_t Charset::draw_spaced(const std::string& text, int16_t space, const DrawParams& params) const {
    int32_t total = 0;
    for (char c : text) {
        const Texture* glyph = find(c);
        if (glyph != nullptr) {
            draw_at(*glyph, static_cast<int16_t>(total), params);
            total += glyph->width() - space;
        } else {
            total -= space;
        }
    }
    return static_cast<int16_t>(total);
}

}  // namespace pq
