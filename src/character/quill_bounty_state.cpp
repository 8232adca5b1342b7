#include "character/quill_bounty_state.h"

#include "app/game_clock.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>

namespace pq {

QuillBountyState& QuillBountyState::get() {
    static QuillBountyState state;
    return state;
}

bool QuillBountyState::can_report_sighting(int32_t id) const {
    const auto it = sightings_.find(id);
    return it == sightings_.end() || GameClock::now_ms() - it->second >= SIGHTING_COOLDOWN_MS;
}

void QuillBountyState::mark_spotted(int32_t id) {
    sightings_[id] = GameClock::now_ms();
}

void QuillBountyState::load_art() {
    if (art_loaded_) return;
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
    stamps_.clear();
}

int16_t QuillBountyState::mark_bob(int64_t now_ms) {
    const int64_t phase = ((now_ms % 1600) + 1600) % 1600;
    const double bob = std::sin(static_cast<double>(phase) / 1600.0 * 2.0 * std::numbers::pi) * 1.5;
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
    const std::string key = filtered + "/" + size;
    const auto found = stamps_.find(key);
    if (found != stamps_.end()) return found->second;
    return stamps_.emplace(key, Texture(stamp_node_[filtered][size])).first->second;
}

}  // namespace pq
