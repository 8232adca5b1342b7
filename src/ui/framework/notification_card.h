#pragma once

#include "app/core/point.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/widgets/button.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pq {

// The look of one notification: background, icon, title, text and the OK
// and Cancel buttons, shared by the toast stack and the notification list.
class NotificationCard {
public:
    static constexpr int16_t DEFAULT_WIDTH = 218;
    static constexpr int16_t DEFAULT_HEIGHT = 66;

    // Loads the art of UIWindow.img/FadeYesNo.
    NotificationCard();

    // Background and icon fade with opacity; title and text stay opaque.
    void draw(Point<int16_t> position, const std::string& title, const std::string& text, float opacity) const;

    // New buttons at their place on the card, owned by the caller.
    std::unique_ptr<PelkoButton> make_ok_button() const;
    std::unique_ptr<PelkoButton> make_cancel_button() const;

    // The width available to the title and the text.
    int16_t text_width() const { return text_width_; }
    Point<int16_t> get_size() const { return size_; }

private:
    Texture background_;
    Texture icon_;
    Point<int16_t> size_;
    int16_t text_width_ = 0;
    // Laid out again only when the drawn title or text changes.
    mutable Text title_;
    mutable Text text_;
};

}  // namespace pq
