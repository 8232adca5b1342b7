#pragma once

// A base body (skin 0) written anchor by anchor, so that a test knows every
// point that BodyDrawInfo reads from it.

#include <string>

#include "look_fixture.h"

namespace pq::look_test {

struct BodyAnchors {
    NxVector navel;
    NxVector neck;
    NxVector hand_move;  // of the hand below the weapon
    NxVector arm_hand;   // the arm's hand point, already in navel coordinates
    NxVector brow;       // where hair, face and caps sit
};

// One frame of stance in 00002000.img with its head in 00012000.img; the
// head's neck is (0, 0), so the brow lands where it is given.
inline void base_frame(NxWriter& character, const std::string& stance, int frame, const BodyAnchors& a,
                       int delay = 0) {
    auto& node = character.root()["00002000.img"][stance][std::to_string(frame)];
    sprite(node["body"], 20, 30, {10, 25}, {{"navel", a.navel}, {"neck", a.neck}}, "body");
    sprite(node["arm"], 6, 12, {3, 2}, {{"navel", a.navel}, {"hand", a.arm_hand}}, "arm");
    sprite(node["lHand"], 4, 4, {2, 2}, {{"handMove", a.hand_move}}, "handBelowWeapon");
    if (delay != 0) node["delay"] = delay;
    sprite(character.root()["00012000.img"][stance][std::to_string(frame)]["head"], 16, 16, {8, 14},
           {{"neck", {0, 0}}, {"brow", {a.brow.x - a.neck.x, a.brow.y - a.neck.y}}});
}

}  // namespace pq::look_test
