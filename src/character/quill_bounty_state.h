#pragma once

#include "app/core/point.h"
#include "character/look/char_look.h"
#include "data/nx/nx_node.h"
#include "render/text.h"
#include "render/texture.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace pq {

// One wanted poster of the board over the bounty NPC: the wanted character's
// head, name and reward, crossed out and stamped while the bounty is closed.
struct BountyPoster {
    bool shown = false;
    bool open = false;
    std::string stamp;  // the name on the stamp
    CharLook look;
    Text name;
    Text reward;
};

// The client's side of the server's bounty feature: which characters carry a
// bounty, and the feature's art (the mark over those characters, the wanted
// poster pieces and the name stamps). Created at its first use; the art is
// taken from the archives when first drawn.
//
// The bounty and claim lists, the amounts, the player's own gold, the list
// header and the update counters join this state with the bounty packet
// handler and the board window that define them.
class QuillBountyState {
public:
    static QuillBountyState& get();

    // Ids of the characters that carry a mark (character ids, which are
    // also the object ids of other characters on the map).
    bool has_target(int32_t id) const { return target_ids_.count(id) != 0; }
    const std::set<int32_t>& get_target_ids() const { return target_ids_; }
    void set_target_ids(std::set<int32_t> ids) { target_ids_ = std::move(ids); }

    // A sighting of a marked character may be reported again 30 seconds
    // after the player's last report on it (GameClock milliseconds).
    static constexpr int64_t SIGHTING_COOLDOWN_MS = 30000;
    bool can_report_sighting(int32_t id) const;
    // Remembers now as the time of the player's last report on the character.
    void mark_spotted(int32_t id);
    // Forgets every report time (tests that start afresh).
    void clear_sightings() { sightings_.clear(); }

    // The gold the account owes for bounties collected on it; never negative.
    int64_t get_debt() const { return debt_; }
    void set_debt(int64_t debt) { debt_ = debt > 0 ? debt : 0; }

    // The two posters of the board, left and right.
    std::array<BountyPoster, 2>& get_posters() { return posters_; }

    // UI.nx UIWindow2.img/QuillBounty, once; missing nodes give empty art.
    void load_art();
    bool is_art_loaded() const { return art_loaded_; }

    // The mark over a target drawn at position (its feet): 96 px above the
    // feet, or 114 when raised over a status label, bobbing gently with the
    // steady clock. Nothing, and no art taken, for a character that is no
    // target.
    void draw_mark(int32_t id, Point<int16_t> position, bool raised);
    // The same at a given steady-clock reading in milliseconds.
    void draw_mark(int32_t id, Point<int16_t> position, bool raised, int64_t now_ms);
    // The bob of the mark: a 1.6-second sine of 1.5 px, rounded.
    static int16_t mark_bob(int64_t now_ms);

    // The stamp picture for a name (kept to its ASCII letters and digits),
    // small or big; remembered per name and size, a missing one too.
    // Callers load the art first; before that the answer is empty and not
    // remembered.
    const Texture& get_mark(const std::string& name, bool small);

    const Texture& get_mark_texture() const { return mark_; }
    const Texture& get_poster_paper() const { return poster_paper_; }
    const Texture& get_poster_cross() const { return poster_cross_; }
    const Texture& get_poster_coin() const { return poster_coin_; }

    // Forgets the art and the stamps taken, so they are taken again from the
    // archives (for tests that replace the archives).
    void reset_art();

    QuillBountyState(const QuillBountyState&) = delete;
    QuillBountyState& operator=(const QuillBountyState&) = delete;

private:
    QuillBountyState() = default;

    std::set<int32_t> target_ids_;
    // Character id -> GameClock milliseconds of the last sighting report.
    std::map<int32_t, int64_t> sightings_;
    int64_t debt_ = 0;
    std::array<BountyPoster, 2> posters_;

    bool art_loaded_ = false;
    Texture mark_;
    Texture poster_paper_;
    Texture poster_cross_;
    Texture poster_coin_;
    NxNode stamp_node_;
    std::map<std::string, Texture> stamps_;
    Texture no_stamp_;
};

}  // namespace pq
