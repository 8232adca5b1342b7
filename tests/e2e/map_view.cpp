/*
 * Rebuilds the client's physics and camera from a map's own data, so a test can work out window
 * points without asking the running client.
 */
#include "map_view.h"

#include "app/core/constants.h"
#include "gameplay/map/map_info.h"
#include "gameplay/map/map_portals.h"
#include "gameplay/physics/physics.h"
#include "gameplay/stage/camera.h"
#include "gameplay/stage/stage.h"

namespace pq::e2e {

Point<int16_t> spawn_feet(NxNode map_root, int32_t map_id, uint8_t portal) {
    const NxNode src = map_root.resolve(Stage::map_path(map_id));
    const Physics physics(src["foothold"]);
    return physics.get_y_below(MapPortals(src["portal"], map_id).get_portal_by_id(portal));
}

Point<int16_t> map_to_window(NxNode map_root, int32_t map_id, Point<int16_t> feet, Point<int16_t> map_point,
                             int16_t width, int16_t height) {
    const NxNode src = map_root.resolve(Stage::map_path(map_id));
    const Physics physics(src["foothold"]);
    const MapInfo info(src, physics.get_fht().get_walls(), physics.get_fht().get_borders());
    // The size reaches the camera's code through this shared object, not as an argument, and it
    // stays set after the return.
    Constants& constants = Constants::get();
    constants.set_viewwidth(width);
    constants.set_viewheight(height);
    constants.set_uiscale(1.0f);
    Camera camera;
    camera.set_position(feet);
    camera.set_view(info.get_walls(), info.get_borders());
    // The camera eases toward the player; a few seconds bring it to rest.
    for (int step = 0; step < 2000; ++step) camera.update(feet);
    // The camera's position is an offset to add, not a corner to subtract: at (-300, 50) the map
    // point (500, 200) shows at (200, 250).
    return map_point + camera.get_position();
}

}  // namespace pq::e2e
