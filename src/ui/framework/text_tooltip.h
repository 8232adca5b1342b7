#pragma once

#include "render/text.h"
#include "render/texture.h"
#include "ui/widgets/frame.h"
#include "ui/framework/tooltip.h"

#include <cstdint>
#include <string>

namespace pq {

// The plain hint box: one text, possibly several lines with markup, in the
// tooltip frame with the frame's cover picture over it.
class TextTooltip : public Tooltip {
public:
    TextTooltip();

    // Lays the text out when it differs from the stored one. True when a
    // new, non-empty text was laid out; an empty text is stored but the last
    // laid-out text stays, so owners show the tooltip only for a non-empty one.
    bool set_text(std::string text, int16_t maxwidth = 340, bool formatted = true, int16_t line_adjust = 2);

    void draw(Point<int16_t> position) const override;

    const std::string& get_text() const { return text_; }

private:
    NineFrame frame_;
    Texture cover_;
    std::string text_;
    Text shown_;
};

}  // namespace pq
