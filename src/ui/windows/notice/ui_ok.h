#pragma once

#include "ui/windows/notice/ui_notice.h"

#include <functional>
#include <string>

namespace pq {

// A message with one OK button. OK or Enter answers true, Escape false; the
// notice then closes (it stays in its slot, inactive, until the next notice
// replaces it). The mouse closes before calling back, a key after; either
// way the notice is alive while its callback runs.
class UIOk : public UINotice {
public:
    enum Buttons : uint16_t { BT_OK = 0 };

    UIOk(std::string message, std::function<void(bool)> callback);

    Button::State button_pressed(uint16_t buttonid) override;
};

}  // namespace pq
