#pragma once

// The layout of a monster image in Mob.nx, shared by the demo monsters and
// the tests: numbered frames with origin, hit box ("lt", "rb"), "head" and
// "delay", and attack nodes with their "info".

#include <optional>
#include <vector>

#include "nxwrite/nx_writer.h"

namespace pq::demo {

struct MobFrame {
    NxBitmapRef picture;
    NxVector origin;
    NxVector lt;
    NxVector rb;
    NxVector head;
    int delay = 100;
};

// A frame standing on its origin at the bottom centre of the picture, its box
// the picture and its head at the top centre.
MobFrame standing_frame(NxBitmapRef picture, int delay);

// Writes the frames as the children "0", "1", ... of node.
void put_mob_frames(NxWriter::Node& node, const std::vector<MobFrame>& frames);

struct MobAttackInfo {
    NxVector lt;  // the range, as for a mob facing left
    NxVector rb;
    std::optional<int> attack_after;  // milliseconds; absent when empty
    std::optional<int> cooldown;
    bool magic = false;
    bool ground = false;
    int damage = 0;  // PADamage, or MADamage when magic; absent when 0
    std::vector<MobFrame> ball;  // an "info/ball" animation when not empty
};

// An attack node: its frames and its "info".
void put_mob_attack(NxWriter::Node& attack, const std::vector<MobFrame>& frames, const MobAttackInfo& info);

}  // namespace pq::demo
