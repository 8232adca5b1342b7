#pragma once

#include "ui/windows/notice/ui_notice.h"

#include <string>

namespace pq {

// A message without buttons that makes the player wait (for the other side
// of a trade, for the server). No key or click closes it: it stays until its
// opener removes slot 20 or another notice replaces it.
class UIWaitNotice : public UINotice {
public:
    explicit UIWaitNotice(std::string message);

    Button::State button_pressed(uint16_t buttonid) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
};

}  // namespace pq
