/*
 * Clears the shared look caches one by one, then runs the body anchors' init on an empty node
 * instead of one from a mounted archive.
 */
#include "look_tables.h"

#include "character/look/body_draw_info.h"
#include "character/look/char_equips.h"
#include "character/look/char_look.h"
#include "character/look/ghost_look.h"
#include "character/look/procedural_weapon.h"
#include "data/nx/nx_node.h"

namespace pq::test {

void reset_look_tables() {
    body_cache().clear();
    hair_cache().clear();
    face_cache().clear();
    clothing_cache().clear();
    weapon_pose_table().clear();
    GhostLook::forget_frames();
    body_draw_info().init(NxNode());
}

}  // namespace pq::test
