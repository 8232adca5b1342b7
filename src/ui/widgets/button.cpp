#include "ui/widgets/button.h"

#include "render/draw_params.h"

#include <cstdlib>

namespace pq {

bool Button::in_combobox(Point<int16_t>) { return false; }

uint16_t Button::get_selected() const { return 0; }

void Button::set_state(State state) {
    if (state != IDENTITY) {
        state_ = state;
    }
}

AreaButton::AreaButton(Point<int16_t> position, Point<int16_t> dimension)
    : Button(position), dimension_(dimension) {}

Rectangle<int16_t> AreaButton::bounds(Point<int16_t> parent) const {
    Point<int16_t> left_top = parent + position_;
    return {left_top, left_top + dimension_};
}

namespace {

int16_t scaled(int16_t value, float scale) { return static_cast<int16_t>(value * scale); }

// A box of art with origin o and size d placed at anchor.
Rectangle<int16_t> art_box(Point<int16_t> anchor, Point<int16_t> o, Point<int16_t> d, float scale) {
    const auto left = static_cast<int16_t>(anchor.x() - scaled(o.x(), scale));
    const auto top = static_cast<int16_t>(anchor.y() - scaled(o.y(), scale));
    return Rectangle<int16_t>(left, static_cast<int16_t>(left + scaled(d.x(), scale)), top,
                              static_cast<int16_t>(top + scaled(d.y(), scale)));
}

}  // namespace

PelkoButton::PelkoButton(NxNode source) : PelkoButton(source, Point<int16_t>()) {}

PelkoButton::PelkoButton(NxNode source, int16_t x, int16_t y) : PelkoButton(source, Point<int16_t>(x, y)) {}

PelkoButton::PelkoButton(NxNode source, Point<int16_t> position) : Button(position) {
    load(source["normal"], NORMAL);
    load(source["pressed"], PRESSED);
    load(source["mouseOver"], MOUSEOVER);
    load(source["disabled"], DISABLED);
    if (source["keyFocused"].exists()) {
        load(source["keyFocused"], KEYFOCUSED);
    }
    // A mouse-over animation plays once and stays on its last frame.
    animations_[MOUSEOVER].hold_last = true;
}

void PelkoButton::load(NxNode node, State state) {
    if (node.size() > 1) {
        const NxBitmap first = node["0"].get_bitmap();
        bool alike = true;
        for (NxNode child : node) {
            if (child.data_type() != NxNode::BITMAP) {
                continue;
            }
            const NxBitmap bitmap = child.get_bitmap();
            if (std::abs(bitmap.width() - first.width()) > 4 || std::abs(bitmap.height() - first.height()) > 4) {
                alike = false;
                break;
            }
        }
        if (alike) {
            animations_[state] = Animation(node);
            return;
        }
    }
    textures_[state] = Texture(node["0"]);
}

void PelkoButton::draw_state(Point<int16_t> parent, float alpha) const {
    const Point<int16_t> at = parent + position_;
    const DrawParams params(at, at, Point<int16_t>(), scale_, scale_, Color(1.0f, 1.0f, 1.0f, alpha), 0.0f);
    textures_[state_].draw(params);
    animations_[state_].draw(params, 1.0f);
}

void PelkoButton::draw(Point<int16_t> parent) const {
    if (active_) {
        draw_state(parent, 1.0f);
    }
}

void PelkoButton::draw_faded(Point<int16_t> parent, float alpha) const {
    if (alpha > 0.0f) {
        draw_state(parent, alpha);
    }
}

void PelkoButton::update() {
    if (active_) {
        animations_[state_].update();
    }
}

void PelkoButton::set_state(State state) {
    if (state != state_ && state >= 0 && state < NUM_STATES) {
        animations_[state].reset();
    }
    Button::set_state(state);
}

Rectangle<int16_t> PelkoButton::bounds(Point<int16_t> parent) const {
    const bool has_normal = textures_[NORMAL].is_valid() || animations_[NORMAL].get_dimensions().x() > 0;
    const State art = has_normal ? NORMAL : state_;
    Point<int16_t> o;
    Point<int16_t> d;
    if (textures_[art].is_valid()) {
        o = textures_[art].get_origin();
        d = textures_[art].get_dimensions();
    } else {
        o = animations_[art].get_origin();
        d = animations_[art].get_dimensions();
    }
    return art_box(parent + position_, o, d, scale_);
}

int16_t PelkoButton::width() const { return textures_[state_].width(); }

Point<int16_t> PelkoButton::origin() const { return textures_[state_].get_origin(); }

TwoSpriteButton::TwoSpriteButton() = default;

TwoSpriteButton::TwoSpriteButton(NxNode normal, NxNode mouseover)
    : TwoSpriteButton(normal, mouseover, Point<int16_t>(), Point<int16_t>()) {}

TwoSpriteButton::TwoSpriteButton(NxNode normal, NxNode mouseover, Point<int16_t> position)
    : TwoSpriteButton(normal, mouseover, position, position) {}

TwoSpriteButton::TwoSpriteButton(NxNode normal, NxNode mouseover, Point<int16_t> normal_position,
                                 Point<int16_t> mouseover_position)
    : normal_(normal),
      mouseover_(mouseover),
      normal_position_(normal_position),
      mouseover_position_(mouseover_position) {}

void TwoSpriteButton::set_positions(Point<int16_t> normal_position, Point<int16_t> mouseover_position) {
    normal_position_ = normal_position;
    mouseover_position_ = mouseover_position;
}

Rectangle<int16_t> TwoSpriteButton::bounds(Point<int16_t> parent) const {
    const Texture& t = lit_texture();
    return art_box(parent + lit_position(), t.get_origin(), t.get_dimensions(), scale_);
}

void TwoSpriteButton::draw(Point<int16_t> parent) const {
    if (!active_) {
        return;
    }
    const Point<int16_t> at = parent + lit_position();
    lit_texture().draw(DrawParams(at, at, Point<int16_t>(), scale_, scale_, Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f));
}

}  // namespace pq
