#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/range.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/widgets/frame.h"

#include <cstdint>
#include <string>

namespace pq {

// The speech balloon above a speaking character, pet or NPC: a framed,
// centred, word-wrapped text with an arrow pointing down at the speaker,
// shown for 4 seconds (500 update steps) after each text.
class ChatBalloon {
public:
    static constexpr int16_t SHOWN_MS = 4000;

    // Style 0.
    ChatBalloon();
    // UI.nx ChatBalloon.img/<style>; style -1 is "dead"; any other negative
    // style has no art and shows only the text.
    explicit ChatBalloon(int8_t style);
    // An explicit style node (the pets' balloons).
    explicit ChatBalloon(NxNode source);

    // Shows a new text for another 4 seconds.
    void change_text(const std::string& text);
    void expire() { duration_ = 0; }
    // One 8 ms step.
    void update();
    // position: where the arrow points from, above the speaker.
    void draw(Point<int16_t> position) const;

    bool is_shown() const { return duration_ > 0; }
    int16_t get_duration() const { return duration_; }
    const std::string& get_text() const { return textlabel_.get_text(); }

private:
    NineFrame frame_;
    Text textlabel_;
    Texture arrow_;
    int16_t duration_ = 0;
};

// Draws the inline pictures of a text's markup (items, quests, skills,
// faces, expressions) for a text drawn at origin. With clip.first !=
// clip.second only pictures wholly between those rows are drawn.
void draw_inline_icons(const Text& text, Point<int16_t> origin, Range clip);

// The picture of one inline icon: kind 0 item, 1 quest, 2 skill, 3 face,
// 4 facial expression; empty for any other kind or a missing picture.
Texture load_inline_icon(uint8_t kind, int32_t id);

}  // namespace pq
