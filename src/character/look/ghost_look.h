#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/core/point.h"
#include "character/look/body.h"
#include "character/look/face.h"
#include "character/look/hair.h"
#include "render/draw_params.h"
#include "render/texture.h"

namespace pq {

class CharLook;

// The translucent ghost that rises out of a dead character after a short
// pause and floats above it: a ghost body from the character archive wearing
// the character's own head, hair and face. The character resets it on each
// death, steps it while dead and draws its look through it.
class GhostLook {
public:
    // One picture of the ghost body, with its neck and how long it shows.
    struct Frame {
        Texture texture;
        Point<int16_t> neck;
        uint16_t delay = 240;
    };

    // How the ghost stands at a moment: its opacity and its height above the
    // dead body (negative is up).
    struct Placement {
        bool shown = false;
        float opacity = 0.0f;
        int16_t dy = 0;
    };

    // The look's parts the ghost wears; the head is left off unless all three are there.
    struct Head {
        const Body* body = nullptr;
        const Hair* hair = nullptr;
        const Face* face = nullptr;
    };

    // Draws the character's look with the given parameters and alpha.
    using LookDrawer = std::function<void(const DrawParams&, float)>;

    static constexpr uint16_t RISE_START = 800;
    static constexpr uint16_t FADE_END = 1500;
    static constexpr uint16_t DEFAULT_DELAY = 240;

    // Back to the moment of death.
    void reset();
    // One fixed 8 ms step while dead.
    void update();
    // Draws the look at position, then, once risen, the ghost over it.
    void draw(Point<int16_t> position, bool flip, const LookDrawer& look, const Head& head, float alpha) const;
    // The same for a character's own look, wearing its head.
    void draw(Point<int16_t> position, bool flip, const CharLook& look, float alpha) const;

    uint16_t get_fade_timer() const { return fade_timer_; }
    uint8_t get_frame_index() const { return frame_index_; }

    // Where the ghost is at that fade time and bob phase (0 to 449).
    static Placement placement(uint16_t fade_timer, uint16_t bob_phase);

    // Character.nx "00002000.img/ghoststand/1", shared by every ghost and read
    // on the first call only.
    static const std::vector<Frame>& load_frames();
    // Forgets the shared frames so that the next call reads them again (after
    // the archives changed).
    static void forget_frames();

private:
    uint16_t fade_timer_ = 0;
    uint8_t frame_index_ = 0;
    uint16_t frame_timer_ = 0;
    uint16_t bob_phase_ = 0;
};

}  // namespace pq
