#pragma once

#include "app/core/point.h"
#include "app/core/rectangle.h"
#include "data/nx/nx_node.h"
#include "render/texture.h"
#include "ui/widgets/cursor.h"
#include "render/animation.h"

#include <array>
#include <cstdint>

namespace pq {

// A clickable control of a window. The window owns its buttons by id, draws
// and steps them with itself and runs the hover-and-press protocol
// (button_protocol.h) over them.
class Button {
public:
    enum State : int32_t {
        NORMAL = 0,
        DISABLED = 1,
        MOUSEOVER = 2,
        PRESSED = 3,
        KEYFOCUSED = 4,
        IDENTITY = 5,  // answered by a window: keep the current state; never stored
        NUM_STATES = 6
    };

    virtual ~Button() = default;

    virtual void draw(Point<int16_t> parent) const = 0;
    virtual void update() = 0;
    // The screen rectangle of the button for an owner at parent.
    virtual Rectangle<int16_t> bounds(Point<int16_t> parent) const = 0;
    virtual int16_t width() const = 0;
    virtual Point<int16_t> origin() const = 0;
    virtual Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) = 0;
    virtual bool in_combobox(Point<int16_t> cursor);
    virtual uint16_t get_selected() const;
    // Stores the state unless it is IDENTITY.
    virtual void set_state(State state);

    State get_state() const { return state_; }
    // Active and not disabled: only such a button is hit.
    bool is_active() const { return active_ && state_ != DISABLED; }
    bool is_pressed() const { return pressed_; }
    void set_active(bool active) { active_ = active; }
    void set_position(Point<int16_t> position) { position_ = position; }
    Point<int16_t> get_position() const { return position_; }
    void toggle_pressed() { pressed_ = !pressed_; }
    // The factor by which the pictures are drawn and the bounds are sized.
    void set_scale(float scale) { scale_ = scale; }
    float get_scale() const { return scale_; }

protected:
    Button() = default;
    explicit Button(Point<int16_t> position) : position_(position) {}
    Button(const Button&) = default;
    Button& operator=(const Button&) = default;

    State state_ = NORMAL;
    Point<int16_t> position_;
    bool active_ = true;
    // Latched while a combo box's option list is open.
    bool pressed_ = false;
    float scale_ = 1.0f;
};

// An invisible rectangle: hot spots over art the window draws itself.
class AreaButton : public Button {
public:
    AreaButton(Point<int16_t> position, Point<int16_t> dimension);

    void draw(Point<int16_t>) const override {}
    void update() override {}
    Rectangle<int16_t> bounds(Point<int16_t> parent) const override;
    int16_t width() const override { return dimension_.x(); }
    Point<int16_t> origin() const override { return {}; }
    Cursor::State send_cursor(bool, Point<int16_t>) override { return Cursor::IDLE; }

private:
    Point<int16_t> dimension_;
};

// A button drawn from one archive node with a child per state ("normal",
// "pressed", "mouseOver", "disabled", optional "keyFocused"); a state's art is
// a still picture, or frames when its pictures are of about the same size.
class PelkoButton : public Button {
public:
    explicit PelkoButton(NxNode source);
    PelkoButton(NxNode source, int16_t x, int16_t y);
    PelkoButton(NxNode source, Point<int16_t> position);

    void draw(Point<int16_t> parent) const override;
    void update() override;
    // Keeps the hit box of the normal art while hovered or pressed.
    Rectangle<int16_t> bounds(Point<int16_t> parent) const override;
    int16_t width() const override;
    Point<int16_t> origin() const override;
    Cursor::State send_cursor(bool, Point<int16_t>) override { return Cursor::IDLE; }
    // Entering a state restarts its frames.
    void set_state(State state) override;

    // Draws the current state at an opacity, whether active or not; nothing
    // at alpha 0 or less.
    void draw_faded(Point<int16_t> parent, float alpha) const;

private:
    void load(NxNode node, State state);
    void draw_state(Point<int16_t> parent, float alpha) const;

    std::array<Texture, NUM_STATES> textures_;
    std::array<Animation, NUM_STATES> animations_;
};

// A button of two pictures, each at its own position: the normal one, and
// the lit one while hovered or pressed (scroll bar parts, window tabs). The
// base position plays no part in its drawing or hit box.
class TwoSpriteButton : public Button {
public:
    // Empty pictures: a placeholder that draws nothing and is never hit.
    TwoSpriteButton();
    TwoSpriteButton(NxNode normal, NxNode mouseover);
    TwoSpriteButton(NxNode normal, NxNode mouseover, Point<int16_t> position);
    TwoSpriteButton(NxNode normal, NxNode mouseover, Point<int16_t> normal_position,
                    Point<int16_t> mouseover_position);

    void draw(Point<int16_t> parent) const override;
    void update() override {}
    Rectangle<int16_t> bounds(Point<int16_t> parent) const override;
    int16_t width() const override { return lit_texture().width(); }
    Point<int16_t> origin() const override { return lit_texture().get_origin(); }
    Cursor::State send_cursor(bool, Point<int16_t>) override { return Cursor::IDLE; }

    // Moves both pictures.
    void set_positions(Point<int16_t> normal_position, Point<int16_t> mouseover_position);

private:
    bool lit() const { return state_ == MOUSEOVER || state_ == PRESSED; }
    const Texture& lit_texture() const { return lit() ? mouseover_ : normal_; }
    Point<int16_t> lit_position() const { return lit() ? mouseover_position_ : normal_position_; }

    Texture normal_;
    Texture mouseover_;
    Point<int16_t> normal_position_;
    Point<int16_t> mouseover_position_;
};

}  // namespace pq
