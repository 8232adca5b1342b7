#pragma once

#include "app/core/point.h"
#include "gameplay/mapobjects/map_objects.h"
#include "gameplay/mapobjects/spawn_queue.h"
#include "gameplay/mapobjects/spawn_records.h"

#include <cstdint>
#include <functional>

namespace pq {

class Npc;

// The NPCs of the current map. A removed NPC only hides; a later record with
// its oid shows it again as it was. A click on an NPC asks the server for a
// conversation (58), paced by the NpcResponseTracker; the quest marks follow
// the tracker's waiting NPCs.
class MapNpcs {
public:
    void send_spawn(NpcSpawn&& spawn) { spawns_.push(std::move(spawn)); }
    // Deactivates the NPC; nothing when it is absent.
    void remove_npc(int32_t oid);
    // Builds the queued NPCs, steps every NPC, expires old talk requests and
    // refreshes the marks once the set of waiting NPCs changed.
    void update(const Physics& physics);
    void draw(int8_t layer, double view_x, double view_y, float alpha) const {
        npcs_.draw(layer, view_x, view_y, alpha);
    }
    // The labels of the active NPCs of one layer.
    void draw_names(int8_t layer, double view_x, double view_y, float alpha) const;
    // cursor on the screen, view the camera's offset. True while an NPC is
    // hovered; a click on one sends the talk request and gives false, so the
    // Stage goes on with its next test.
    bool send_cursor(bool pressed, Point<int16_t> cursor, Point<int16_t> view);
    // The quest marks of every active NPC, after a quest changed.
    void refresh_quest_marks();
    // The map is left; the tracker's revision seen stays.
    void clear();

    const MapObjects& get_npcs() const { return npcs_; }
    // Null when the oid is absent.
    Npc* get_npc(int32_t oid) const;
    // Every NPC, active or not, in the container's order.
    void for_each(const std::function<void(Npc&)>& visit) const;

private:
    MapObjects npcs_;
    SpawnQueue<NpcSpawn> spawns_;
    uint32_t seen_revision_ = 0;
};

}  // namespace pq
