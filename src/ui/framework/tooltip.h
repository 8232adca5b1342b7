#pragma once

#include "app/core/point.h"

#include <cstdint>

namespace pq {

// A framed box that follows the mouse. The UI states own the tooltip objects
// and remember which window asked for the shown one.
class Tooltip {
public:
    // The window that owns the shown tooltip.
    enum Parent : int32_t {
        NONE = 0,
        EQUIPINVENTORY = 1,
        ITEMINVENTORY = 2,
        SKILLBOOK = 3,
        SHOP = 4,
        EVENT = 5,
        FLASKFILL = 6,
        KEYCONFIG = 7,
        MINIMAP = 9,
        BUFFLIST = 10,
        CHARINFO = 11,
        STATSINFO = 12,
        TRADECENTER = 13,
        STATUSBAR = 14
    };

    virtual ~Tooltip() = default;

    // Draws the tooltip with its top-left point at position.
    virtual void draw(Point<int16_t> position) const = 0;
};

}  // namespace pq
