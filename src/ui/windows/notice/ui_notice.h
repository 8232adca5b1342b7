#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pq {

// The common base of the small notice boxes (questions, messages, waiting
// boxes) of window slot 20: the frame from UI.nx Basic.img/Notice6, the
// message, and the saved place PosNOTICE that the whole family shares. Only
// one notice is open at a time; opening one replaces the last. Enter answers
// true and Escape false, after which the notice closes (it stays in its slot,
// inactive, until the next notice replaces it).
class UINotice : public UIDragElement<PosNOTICE> {
public:
    enum Kind : uint8_t { QUESTION = 0, INPUT = 1, PLAIN = 2 };

    static constexpr Type TYPE = NOTICE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    Type get_type() const override { return TYPE; }
    void draw(float alpha) const override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;

    const std::string& get_message() const { return message_.get_text(); }
    // The laid-out height of the message.
    int16_t get_text_height() const { return text_height_; }

protected:
    UINotice(const std::string& message, Kind kind, std::function<void(bool)> callback,
             Text::Alignment alignment = Text::CENTER);

    // The top of the button row of question and plain notices, from the top.
    int16_t button_row() const { return button_row_for(text_height_); }
    // The same for a message of that height.
    int16_t button_row_for(int16_t text_height) const;
    // The tops of the input row and of the button row of an entry notice.
    int16_t input_row_top() const { return input_row_top_; }
    int16_t input_button_row() const { return input_button_row_; }
    // The frame and the message; with_field also draws the input row of the
    // entry notices.
    void draw_notice(bool with_field = false) const;
    // Calls back with the answer; the notice is alive while the callback runs.
    void answer(bool yes);

private:
    Texture top_;
    Texture center_;
    Texture center_box_;
    Texture box_;
    Texture box2_;
    Texture bottom_space_;
    Texture bottom_box_;
    Text message_;
    int16_t text_height_ = 0;
    int16_t input_row_top_ = 0;
    int16_t input_button_row_ = 0;
    Kind kind_;
    Text::Alignment alignment_;
    std::function<void(bool)> callback_;
};

}  // namespace pq
