#pragma once

#include "app/core/point.h"
#include "app/core/singleton.h"
#include "render/text.h"
#include "render/texture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace pq {

// A mini room (a shop or game room) that a character on the map has opened.
struct MiniRoomEntry {
    uint8_t kind = 0;  // never 0 in a stored entry; 4 opens on a click
    int32_t room_id = 0;
    std::string title;
    uint8_t style = 0;  // balloon art 0..6
};

// The mini rooms of the characters on the map, by the owner's object id, and
// the balloon with the room's title drawn over each owner's head.
class MiniRooms : public Singleton<MiniRooms> {
public:
    static constexpr std::size_t STYLE_COUNT = 7;
    static constexpr std::size_t TITLE_LIMIT = 14;  // bytes shown in the balloon

    // Creates the entry or overwrites all of its fields.
    void set(int32_t oid, uint8_t kind, int32_t room_id, const std::string& title, uint8_t style);
    void remove(int32_t oid) { rooms_.erase(oid); }
    // Null when the character has no room.
    const MiniRoomEntry* find(int32_t oid) const;
    // The map is left: every room goes.
    void clear() { rooms_.clear(); }

    // The balloon of the character drawn at position (its feet); nothing
    // when the character has no room. The art is taken on the first call.
    void draw_balloon(int32_t oid, Point<int16_t> position);

    // The title as the balloon shows it: at most 14 bytes, never ending
    // inside a character.
    static std::string shown_title(const std::string& title);

    // Forgets the balloon art, so the next balloon takes it again from the
    // archives (for tests that replace the archives).
    void reset_art() { art_loaded_ = false; }

private:
    friend class Singleton<MiniRooms>;
    MiniRooms() = default;

    void load_art();

    std::map<int32_t, MiniRoomEntry> rooms_;
    bool art_loaded_ = false;
    std::array<Texture, STYLE_COUNT> art_;
    // One text serves every balloon; change_text does no work while the
    // title stays the same.
    Text title_{Text::REGULAR_11, Text::CENTER, Text::BLACK, "", 0, true};
};

}  // namespace pq
