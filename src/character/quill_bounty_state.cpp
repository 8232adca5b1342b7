/*
 * Holds the last bounty list and derives posters, marks and remaining times from it. read_list()
 * and set_list() replace the list and note its arrival time; the times are computed from that on
 * request instead of being counted down. Readers compare the revision to notice a change. The art
 * has its own life: draw_mark() loads it on demand, while get_mark() expects load_art() to have
 * run.
 */
#include "character/quill_bounty_state.h"

#include "app/game_clock.h"
#include "data/nx/nx_files.h"
#include "features/bounty/bounty_list_packet.h"
#include "net/packet_reader.h"
#include "app/string_utils.h"
#include "render/draw_params.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace pq {

QuillBountyState& QuillBountyState::get() {
    static QuillBountyState state;
    return state;
}

QuillBountyState::QuillBountyState() : updated_at_(GameClock::now_ms()) {}

namespace {

// Brings a 64-bit count into the 32-bit range before the cast, so a huge span ends at the limit
// instead of wrapping to the other sign.
int32_t clamp_bounty_seconds(int64_t seconds) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool QuillBountyState::read_list(PacketReader& reader) {
    BountyListPacket list = read_bounty_list_packet(reader);
    entries_ = std::move(list.entries);
    target_ids_ = std::move(list.marked_ids);
    my_posts_ = std::move(list.my_posts);
    claims_ = std::move(list.claims);
    // A list without a debt field keeps the debt known so far, unlike the other list data, which
    // is replaced.
    if (list.has_debt)
        debt_ = list.debt;
    bounty_on_me_ = list.bounty_on_me;
    poster_ids_ = list.poster_ids;
    updated_at_ = GameClock::now_ms();
    ++revision_;
    // Runs after entries_ and poster_ids_ are replaced, because the posters are looked up from
    // both.
    refresh_posters();
    return list.open_board;
}

void QuillBountyState::read_debt(PacketReader& reader) {
    if (reader.remaining() < 8)
        return;
    set_debt(reader.read_long());
    ++revision_;
}

// Here the marks are derived from the open entries, whereas read_list() takes them from the
// packet. The debt, the poster ids and the posters stay as they were.
void QuillBountyState::set_list(std::vector<BountyEntry> entries, std::map<int32_t, int64_t> my_posts,
                                std::vector<BountyClaim> claims, int32_t bounty_on_me) {
    // Collected before entries is moved from; afterwards there would be nothing dependable left to
    // read.
    std::set<int32_t> marked;
    for (const BountyEntry& entry : entries) {
        if (entry.is_open())
            marked.insert(entry.character_id);
    }
    entries_ = std::move(entries);
    target_ids_ = std::move(marked);
    my_posts_ = std::move(my_posts);
    claims_ = std::move(claims);
    bounty_on_me_ = bounty_on_me;
    updated_at_ = GameClock::now_ms();
    ++revision_;
}

// The sighting times and the art stay, since clear_sightings() and reset_art() handle those.
void QuillBountyState::reset_list() {
    entries_.clear();
    target_ids_.clear();
    my_posts_.clear();
    claims_.clear();
    debt_ = 0;
    bounty_on_me_ = 0;
    poster_ids_ = {};
    updated_at_ = GameClock::now_ms();
    revision_ = 0;
    posters_ = {};
}

void QuillBountyState::refresh_posters() {
    // The portraits stay: a poster that shows the same face again keeps its
    // look instead of building it anew, and a hidden poster draws nothing.
    for (BountyPoster& poster : posters_) {
        poster.shown = false;
        poster.open = true;
        poster.stamp.clear();
        poster.name = Text();
        poster.reward = Text();
    }
    const BountyEntry* first = find_entry(poster_ids_[0]);
    const BountyEntry* second = find_entry(poster_ids_[1]);
    // If just the second id has an entry, that entry takes the left poster, so the right one is
    // not shown alone.
    if (first == nullptr) {
        if (second == nullptr)
            return;
        first = second;
        second = nullptr;
    }
    // Two equal ids would show the same face twice, so the right poster takes the first open entry
    // of someone else. Ids 7 and 7 with open entries 7 and 9 show 7 and 9; without another open
    // entry the right poster stays hidden.
    if (second != nullptr && second->character_id == first->character_id) {
        second = nullptr;
        for (const BountyEntry& entry : entries_) {
            if (entry.is_open() && entry.character_id != first->character_id) {
                second = &entry;
                break;
            }
        }
    }
    fill_poster(posters_[0], *first);
    if (second != nullptr)
        fill_poster(posters_[1], *second);
}

void QuillBountyState::fill_poster(BountyPoster& poster, const BountyEntry& entry) {
    poster.shown = true;
    poster.open = entry.is_open();
    poster.stamp = entry.stamp;
    poster.look.set(entry.skin, entry.face, entry.hair);
    // The name is cut between characters, so it never ends inside one.
    poster.name = Text(Text::BOLD_11, Text::CENTER, Text::CHARCOAL, entry.name);
    shorten_with_dots(poster.name, 50);
    poster.reward = Text(Text::BOLD_11, Text::LEFT, Text::BROWN, short_gold_text(entry.total_gold));
}

// The pointer leads into entries_, so it must not be kept across read_list(), set_list() or
// reset_list().
const BountyEntry* QuillBountyState::find_entry(int32_t id) const {
    for (const BountyEntry& entry : entries_) {
        if (entry.character_id == id)
            return &entry;
    }
    return nullptr;
}

int64_t QuillBountyState::mine_on(int32_t id) const {
    const auto it = my_posts_.find(id);
    return it == my_posts_.end() ? 0 : it->second;
}

int64_t QuillBountyState::seconds_since_update() const {
    // Both readings are of the same clock; a source replaced in between
    // could still make the span negative or huge, which the readers clamp.
    const __int128 span = static_cast<__int128>(GameClock::now_ms()) - updated_at_;
    return static_cast<int64_t>(span / 1000);
}

int32_t QuillBountyState::last_seen_age_now(const BountyEntry& entry) const {
    if (entry.last_seen_age < 0)
        return -1;
    // An age of 40 at the list's arrival reads 65 after 25 seconds.
    return clamp_bounty_seconds(seconds_since_update() + entry.last_seen_age);
}

int32_t QuillBountyState::safe_seconds_left(const BountyClaim& claim) const {
    // With 60 seconds in the list, 45 seconds after its arrival 15 are left; from 60 seconds on
    // the result stays 0.
    return clamp_bounty_seconds(std::max<int64_t>(0, claim.safe_seconds - seconds_since_update()));
}

int32_t QuillBountyState::claim_seconds_left(const BountyClaim& claim) const {
    return clamp_bounty_seconds(std::max<int64_t>(0, claim.seconds_left - seconds_since_update()));
}

bool QuillBountyState::can_report_sighting(int32_t id) const {
    const auto it = sightings_.find(id);
    // A character without a report may be reported at once. After a report, 29999 ms still refuse
    // and 30000 ms allow.
    return it == sightings_.end() || GameClock::now_ms() - it->second >= SIGHTING_COOLDOWN_MS;
}

// Does not check the cooldown itself: each call starts the 30 seconds afresh, so ask
// can_report_sighting() before it.
void QuillBountyState::mark_spotted(int32_t id) {
    sightings_[id] = GameClock::now_ms();
}

void QuillBountyState::load_art() {
    if (art_loaded_) return;
    // Set before the nodes are read, so art that turns out missing is not looked up again on each
    // draw; reset_art() allows another try.
    art_loaded_ = true;
    const NxNode art = nx_ui["UIWindow2.img"]["QuillBounty"];
    mark_ = Texture(art["mark"]);
    poster_paper_ = Texture(art["poster"]["paper"]);
    poster_cross_ = Texture(art["poster"]["cross"]);
    poster_coin_ = Texture(art["poster"]["coin"]);
    stamp_node_ = art["stamp"];
}

void QuillBountyState::reset_art() {
    art_loaded_ = false;
    mark_ = Texture();
    poster_paper_ = Texture();
    poster_cross_ = Texture();
    poster_coin_ = Texture();
    stamp_node_ = NxNode();
    // The remembered stamps must go with the node they came from, or get_mark() would keep
    // returning pictures of the former archive.
    stamps_.clear();
}

int16_t QuillBountyState::mark_bob(int64_t now_ms) {
    // The remainder keeps the sign of now_ms, so 1600 is added to bring a negative one into 0 to
    // 1599: -100 becomes 1500.
    const int64_t phase = ((now_ms % 1600) + 1600) % 1600;
    const double bob = std::sin(static_cast<double>(phase) / 1600.0 * 2.0 * std::numbers::pi) * 1.5;
    // lround rounds halves away from zero, so the peak of 1.5 at 400 ms gives 2 and the trough at
    // 1200 ms gives -2.
    return static_cast<int16_t>(std::lround(bob));
}

void QuillBountyState::draw_mark(int32_t id, Point<int16_t> position, bool raised) {
    if (!has_target(id)) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    draw_mark(id, position, raised, std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void QuillBountyState::draw_mark(int32_t id, Point<int16_t> position, bool raised, int64_t now_ms) {
    if (!has_target(id)) return;
    load_art();
    // Computed in 32 bits because the offset can leave the 16-bit range: a y of -32700 less 114 is
    // about -32814, which the clamp below holds at -32768 instead of wrapping to the far side.
    const int32_t y = position.y() - (raised ? 114 : 96) + mark_bob(now_ms);
    mark_.draw(DrawParams(Point<int16_t>(position.x(), static_cast<int16_t>(std::clamp<int32_t>(
                                                           y, std::numeric_limits<int16_t>::min(),
                                                           std::numeric_limits<int16_t>::max())))));
}

const Texture& QuillBountyState::get_mark(const std::string& name, bool small) {
    // Remembering a lookup made before the art is there would hide the
    // stamp for the rest of the run.
    if (!art_loaded_) return no_stamp_;
    std::string filtered;
    for (char c : name) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) filtered.push_back(c);
    }
    const char* size = small ? "small" : "big";
    // "Ab-1" small becomes "Ab1/small". The filter removes slashes, so the one in the key
    // separates name and size clearly, and names that differ just in dropped characters share a
    // stamp.
    const std::string key = filtered + "/" + size;
    const auto found = stamps_.find(key);
    if (found != stamps_.end()) return found->second;
    // Adding to a std::map does not move its other elements, so references returned earlier stay
    // valid until reset_art() clears the map.
    return stamps_.emplace(key, Texture(stamp_node_[filtered][size])).first->second;
}

}  // namespace pq
