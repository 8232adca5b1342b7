#pragma once

// The NPC talk window over archives written once per process (the item
// cache keeps what it read): the talk art (a frame top of a chosen height,
// a 1-pixel fill, the bottom, the name bar, the thirteen buttons), the quest
// marks, the guide's art and name, a monster, a map name, an item with its
// icon and a face. The UI holds a recording state; the host records the
// packets and answers the player's name "Rowan".

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "ui/windows/npc/ui_npc_talk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

namespace npc_talk_ids {
inline constexpr int32_t GUIDE = 1002000;     // "Tilda", stands 40 x 68
inline constexpr int32_t SLIME = 100100;      // "Slime"
inline constexpr int32_t MEADOW = 100000000;  // "Heathfell Meadow"
inline constexpr int32_t TONIC = 2000000;     // "Red Tonic", a 32 x 32 icon
inline constexpr int32_t FACE = 20000;        // Face/00020000.img/default/face, 20 x 16
}  // namespace npc_talk_ids

inline constexpr int NPC_TALK_TOP = 20;
inline constexpr int NPC_TALK_WIDTH = 524;

class NpcTalkTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // A new window in the NPC talk slot, its frame top top_height high.
    UINpcTalk& open(int top_height = NPC_TALK_TOP);
    // A new window showing the step.
    UINpcTalk& talk(uint8_t type, const std::string& text, bool speaker = false, int top_height = NPC_TALK_TOP);
    UINpcTalk& window() { return *window_; }
    // Update steps until the reveal has shown everything.
    void reveal_all();

    // The mouse, window-relative: a move, or a move, a press and a move.
    Cursor::State move(Point<int16_t> relative);
    Cursor::State click(Point<int16_t> relative);
    void click_button(uint16_t id);
    // The middle of a button, window-relative.
    Point<int16_t> button_middle(uint16_t id);
    // Escape as the UI hands it to the window (or to its focused field).
    void press_escape();

    // Packets sent since the last call, opcode first.
    std::vector<std::vector<uint8_t>> take_packets();
    // The frame pictures' names in the draw log: "top", "fill", "bottom",
    // "bar", "guide", "tonic", "face", "mark0".
    void name_art();

    std::unique_ptr<UIFixture> ui;

private:
    UINpcTalk* window_ = nullptr;
};

// An answer's bytes: {60, 0, type, action, fields...}.
std::vector<uint8_t> npc_answer(uint8_t type, uint8_t action);
std::vector<uint8_t> npc_answer_number(uint8_t type, int32_t number);
std::vector<uint8_t> npc_answer_text(uint8_t type, const std::string& text);

// True when the bytes are valid UTF-8.
bool npc_valid_utf8(const std::string& text);

}  // namespace pq::test
