#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pq {

// A message on the frame UI.nx UIWindow.img/Notice/0 with one OK button.
// OK, Enter and Escape all answer true, then the box closes. It shares the
// notices' slot and saved place; nothing in the game opens it (the death
// prompt is a question notice).
class UIDeathNotice : public UIDragElement<PosNOTICE> {
public:
    enum Buttons : uint16_t { BT_OK = 0 };

    static constexpr Type TYPE = NOTICE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    UIDeathNotice(std::string message, std::function<void(bool)> callback);

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    const std::string& get_message() const { return message_.get_text(); }

private:
    // Calls back with true, then closes; the box is alive while the callback runs.
    void confirm();

    Texture frame_;
    Text message_;
    std::function<void(bool)> callback_;
};

}  // namespace pq
