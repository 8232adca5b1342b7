#pragma once

#include "app/core/point.h"
#include "character/other_char.h"
#include "character/player/movement.h"
#include "gameplay/mapobjects/map_objects.h"
#include "gameplay/mapobjects/spawn_queue.h"
#include "gameplay/mapobjects/spawn_records.h"
#include "net/handlers/login/look_entry.h"
#include "ui/widgets/cursor.h"

#include <cstdint>
#include <vector>

namespace pq {

// Other players' characters on the current map, by character id. Unlike the
// other containers it destroys a character as soon as the server removes it,
// and a spawn of a character already present changes nothing.
class MapChars {
public:
    // The box around a character's feet that the cursor hits.
    static constexpr int32_t CURSOR_HALF_WIDTH = 30;
    static constexpr int32_t CURSOR_HEIGHT = 70;
    // The mini-room kind whose balloon a click visits.
    static constexpr uint8_t VISIT_ROOM_KIND = 4;

    void send_spawn(CharSpawn&& spawn) { spawns_.push(std::move(spawn)); }
    // A character that arrives and leaves between two updates is never built.
    void remove(int32_t oid) {
        spawns_.drop(oid);
        chars_.remove(oid);
    }
    // Moves and looks for a character that is not present are lost.
    void send_movement(int32_t oid, const std::vector<Movement>& movements);
    void update_look(int32_t oid, const LookEntry& look);

    // Builds the queued characters, then steps every character.
    void update(const Physics& physics);
    void draw(int8_t layer, double view_x, double view_y, float alpha) const {
        chars_.draw(layer, view_x, view_y, alpha);
    }
    // The map is left: characters and queued records go.
    void clear();

    const MapObjects& get_chars() const { return chars_; }
    // Null when no character has that id.
    OtherChar* get_char(int32_t oid) const;

    // The first character whose box holds the cursor: hovering it can click;
    // a click asks to visit its kind-4 mini room, else for its character
    // information, and returns IDLE so the NPCs are offered the click too.
    Cursor::State send_cursor(bool pressed, Point<int16_t> cursor, Point<int16_t> view) const;

private:
    void spawn(const CharSpawn& spawn);

    MapObjects chars_;
    SpawnQueue<CharSpawn> spawns_;
};

}  // namespace pq
