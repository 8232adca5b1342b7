#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/animation.h"

#include <cstdint>
#include <string>

namespace pq {

// One picture or animation of a map layer, from Map.nx "Obj".
class Obj {
public:
    // The properties of an object record, read in one walk of its children.
    struct Record {
        explicit Record(NxNode src);
        NxNode set;  // "oS"
        NxNode l0;
        NxNode l1;
        NxNode l2;
        NxNode x;
        NxNode y;
        NxNode z;
        NxNode f;
    };

    // The picture or animation an object record names below Map.nx "Obj":
    // its "oS" followed by ".img", then "l0", "l1" and "l2". The set's name
    // is written into scratch, which a loader reuses from record to record.
    static NxNode sprite(const Record& record, NxNode obj_root, std::string& scratch);

    // Position from "x" and "y", z from "z" (low byte), mirrored when "f".
    Obj(const Animation& animation, const Record& record);

    void draw(Point<int16_t> view, float alpha) const;
    // One fixed 8 ms step of the animation.
    void update() { animation_.update(); }

    uint8_t z() const { return z_; }
    Point<int16_t> position() const { return position_; }
    bool flipped() const { return flipped_; }
    const Animation& animation() const { return animation_; }

private:
    Animation animation_;
    Point<int16_t> position_;
    uint8_t z_ = 0;
    bool flipped_ = false;
};

}  // namespace pq
