/*
 * Gives the input, update and draw entry points empty bodies, so calling them changes nothing.
 */
#include "ui/ui.h"

namespace pq {

void UI::init() {}

void UI::update() {}

void UI::draw(float) const {}

void UI::send_key(int32_t, bool) {}

void UI::send_char(uint32_t) {}

void UI::send_cursor(Point<int16_t>) {}

void UI::send_cursor(bool) {}

void UI::doubleclick() {}

void UI::rightclick() {}

void UI::send_scroll(double) {}

void UI::focus(bool) {}

void UI::send_close() {}

}  // namespace pq
