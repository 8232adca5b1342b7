#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "character/look/expression.h"
#include "data/nx/nx_node.h"
#include "render/draw_params.h"
#include "render/texture.h"

namespace pq {

// The animated expressions of one face id, each frame placed so that drawing
// it at a point puts the face's brow on that point, and the face's display
// name. Immutable once built.
class Face {
public:
    // One frame: the "face" picture and its delay.
    class Frame {
    public:
        // Reads "face" (moved onto its "map/brow") and "delay"; a delay of 0
        // or none lasts 2500 ms.
        explicit Frame(NxNode source);

        void draw(const DrawParams& args) const { texture_.draw(args); }
        uint16_t get_delay() const { return delay_; }

    private:
        Texture texture_;
        uint16_t delay_ = 0;
    };

    // Reads Character.nx "Face/000<id>.img" and the name from String.nx
    // "Eqp.img/Eqp/Face/<id>/name". The default expression has exactly one
    // frame; the others take their frames 0, 1, 2... up to the first gap.
    explicit Face(int32_t id);

    // Draws that frame of the expression; nothing when absent.
    void draw(Expression expression, uint8_t frame, const DrawParams& args) const;
    // The frame's delay; 100 when absent.
    uint16_t get_delay(Expression expression, uint8_t frame) const;
    // frame + 1 when the expression has that frame, else 0.
    uint8_t next_frame(Expression expression, uint8_t frame) const;

    const std::string& get_name() const { return name_; }

private:
    const Frame* find(Expression expression, uint8_t frame) const;

    std::array<std::unordered_map<uint8_t, Frame>, EXPRESSION_COUNT> expressions_;
    std::string name_;
};

}  // namespace pq
