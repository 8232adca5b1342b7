#pragma once

#include "ui/windows/notice/ui_notice.h"

#include <functional>
#include <string>

namespace pq {

// A question with OK and Cancel. OK or Enter answers true, Cancel or Escape
// false; the notice then closes (it stays in its slot, inactive, until the
// next notice replaces it). The mouse closes before calling back, a key
// after; either way the notice is alive while its callback runs.
class UIYesNo : public UINotice {
public:
    enum Buttons : uint16_t { BT_OK = 0, BT_CANCEL = 1 };

    UIYesNo(std::string message, std::function<void(bool)> callback);
    UIYesNo(std::string message, std::function<void(bool)> callback, Text::Alignment alignment, int16_t dx,
            int16_t dy);

    Button::State button_pressed(uint16_t buttonid) override;
};

}  // namespace pq
