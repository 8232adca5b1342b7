#pragma once

#include "app/core/point.h"
#include "character/look/char_look.h"
#include "data/nx/nx_node.h"
#include "features/bounty/bounty_records.h"
#include "render/text.h"
#include "render/texture.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pq {

class PacketReader;

// One wanted poster of the board over the bounty NPC: the wanted character's
// head, name and reward, crossed out and stamped while the bounty is closed.
struct BountyPoster {
    bool shown = false;
    bool open = false;
    std::string stamp;  // the name on the stamp
    BountyLook look;
    Text name;
    Text reward;
};

// The client's side of the server's bounty feature: which characters carry a
// bounty, and the feature's art (the mark over those characters, the wanted
// poster pieces and the name stamps). Created at its first use; the art is
// taken from the archives when first drawn. The server's bounty list (the
// bounties, the player's own posts, the claims and the debt) replaces the
// list data as a whole; the seconds of a list count from its arrival.
class QuillBountyState {
public:
    static QuillBountyState& get();

    // Reads a list body after its mode byte and commits it only when it was
    // read whole (a cut record throws and leaves the state as it was);
    // returns the list's flag that asks to open the board.
    bool read_list(PacketReader& reader);
    // A debt body: the debt (0 when negative) when a long is there, raising
    // the revision; nothing changes without it.
    void read_debt(PacketReader& reader);
    // Both posters again from the poster ids and the entries.
    void refresh_posters();
    static void fill_poster(BountyPoster& poster, const BountyEntry& entry);

    const std::vector<BountyEntry>& get_entries() const { return entries_; }
    const std::map<int32_t, int64_t>& get_my_posts() const { return my_posts_; }
    const std::vector<BountyClaim>& get_claims() const { return claims_; }
    int32_t get_bounty_on_me() const { return bounty_on_me_; }
    const std::array<int32_t, 2>& get_poster_ids() const { return poster_ids_; }
    int64_t get_updated_at() const { return updated_at_; }
    // Raised by one with every list and every debt update.
    int32_t get_revision() const { return revision_; }
    // The entry of a character, or null.
    const BountyEntry* find_entry(int32_t id) const;

    // The player's gold on the bounty of a character; 0 when none.
    int64_t mine_on(int32_t id) const;
    // Whole seconds since the last list (GameClock).
    int64_t seconds_since_update() const;
    // The age of the entry's sighting now; -1 for a poster's hint.
    int32_t last_seen_age_now(const BountyEntry& entry) const;
    int32_t safe_seconds_left(const BountyClaim& claim) const;
    int32_t claim_seconds_left(const BountyClaim& claim) const;

    // Forgets the list data, the debt, the counters and the posters (tests
    // that start afresh).
    void reset_list();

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
    // Replaces the list data directly (tests and benchmarks build states).
    void set_list(std::vector<BountyEntry> entries, std::map<int32_t, int64_t> my_posts,
                  std::vector<BountyClaim> claims, int32_t bounty_on_me);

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
    QuillBountyState();

    std::set<int32_t> target_ids_;
    // Character id -> GameClock milliseconds of the last sighting report.
    std::map<int32_t, int64_t> sightings_;
    int64_t debt_ = 0;
    std::vector<BountyEntry> entries_;
    std::map<int32_t, int64_t> my_posts_;
    std::vector<BountyClaim> claims_;
    int32_t bounty_on_me_ = 0;
    std::array<int32_t, 2> poster_ids_{};
    // GameClock milliseconds of the last list (of the state's creation
    // before the first).
    int64_t updated_at_ = 0;
    int32_t revision_ = 0;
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
