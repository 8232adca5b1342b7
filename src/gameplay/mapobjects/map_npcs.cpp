/*
 * Builds NPCs from queued spawn records, steps and labels them, and turns a click on one into a
 * talk request. Packet handlers fill the queue and may hide an NPC at once, while update empties
 * the queue before stepping the container. The shared response tracker links the click to the
 * quest marks: its revision tells update when the marks must be recomputed.
 */
#include "gameplay/mapobjects/map_npcs.h"

#include "gameplay/mapobjects/npc.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"

namespace pq {

std::unique_ptr<Npc> NpcSpawn::instantiate(const Physics& physics) const {
    return std::make_unique<Npc>(id, oid, flip, foothold, physics.get_y_below(position));
}

// The container holds nothing but NPCs.
Npc* MapNpcs::get_npc(int32_t oid) const { return static_cast<Npc*>(npcs_.get(oid)); }

void MapNpcs::for_each(const std::function<void(Npc&)>& visit) const {
    for (const auto& [oid, object] : npcs_)
        visit(static_cast<Npc&>(*object));
}

// The NPC stays in the container, so a later record with its oid finds it there to show again.
void MapNpcs::remove_npc(int32_t oid) {
    if (Npc* npc = get_npc(oid))
        npc->deactivate();
}

void MapNpcs::update(const Physics& physics) {
    spawn_or_show(spawns_, npcs_, [&physics](const NpcSpawn& spawn) { return spawn.instantiate(physics); });
    npcs_.update(physics);
    NpcResponseTracker& tracker = NpcResponseTracker::get();
    tracker.expire();
    const auto revision = static_cast<uint32_t>(tracker.get_revision());
    // Reading the player's quest state for every step would be wasteful, so only a changed
    // revision recomputes the marks.
    if (revision != seen_revision_) {
        seen_revision_ = revision;
        refresh_quest_marks();
    }
}

void MapNpcs::draw_names(int8_t layer, double view_x, double view_y, float alpha) const {
    for (const auto& [oid, object] : npcs_)
        if (object->is_active() && object->get_layer() == layer)
            static_cast<const Npc&>(*object).draw_name(view_x, view_y, alpha);
}

bool MapNpcs::send_cursor(bool pressed, Point<int16_t> cursor, Point<int16_t> view) {
    // The first active NPC under the cursor wins; the container is unordered, so overlapping NPCs
    // have no fixed precedence.
    const Npc* hit = nullptr;
    for (const auto& [oid, object] : npcs_) {
        const auto& npc = static_cast<const Npc&>(*object);
        if (npc.is_active() && npc.inrange(cursor, view)) {
            hit = &npc;
            break;
        }
    }
    if (hit == nullptr)
        return false;
    if (!pressed)
        return true;
    NpcResponseTracker& tracker = NpcResponseTracker::get();
    // When the tracker refuses, the click sends nothing but still gives false like an accepted
    // one.
    if (tracker.can_talk()) {
        tracker.mark_talk();
        tracker.mark_pending(hit->get_id());
        PacketWriter packet(NPC_TALK);
        packet.write_int(hit->get_oid());
        packet.dispatch();
    }
    return false;
}

void MapNpcs::refresh_quest_marks() {
    // Both inputs are read once and shared by all NPCs.
    const QuestMarkInputs inputs = QuestMarkInputs::of_player();
    const QuestStarts starts = QuestStarts::read();
    for (const auto& [oid, object] : npcs_)
        if (object->is_active())
            static_cast<Npc&>(*object).update_quest_mark(inputs, starts);
}

void MapNpcs::clear() {
    npcs_.clear();
    spawns_.clear();
}

}  // namespace pq
