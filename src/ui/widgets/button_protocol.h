#pragma once

#include "app/core/point.h"
#include "ui/widgets/button.h"
#include "ui/widgets/cursor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace pq {

using ButtonMap = std::map<uint16_t, std::unique_ptr<Button>>;

// What a window answers for a click on one of its buttons: IDENTITY keeps
// the state, PRESSED latches the button, NORMAL shows it hovered, DISABLED
// (the answer of a window that handles no button) disables it.
using ButtonPressedHandler = std::function<Button::State(uint16_t id)>;

// The hover-and-press protocol of a window over its buttons for one mouse
// event; parent is the window's screen position, cursor in UI space. The
// first active button (ascending id) whose non-empty bounds hold the cursor,
// edges included, is hit; every other hovered button goes back to NORMAL.
// A click plays BtMouseClick and applies the window's answer (IDLE); a hover
// plays BtMouseOver on a NORMAL button and shows it hovered (CANCLICK). With
// no button hit: CLICKING for a click, else IDLE.
Cursor::State send_cursor_to_buttons(ButtonMap& buttons, Point<int16_t> parent, bool clicked,
                                     Point<int16_t> cursor, const ButtonPressedHandler& button_pressed);

// The mouse left the window: every hovered button goes back to NORMAL.
void remove_cursor_from_buttons(ButtonMap& buttons);

}  // namespace pq
