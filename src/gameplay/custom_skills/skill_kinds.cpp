/*
 * Tells what a custom skill is and needs by reading text and number keys from its archive node. A
 * cached lookup tests the id range first, then its own map, and only then reads the archive.
 * Absent and rejected values are stored too, so they are not read again. The maps are static and
 * take no lock. Once the archives change, the old answers stay until reset_skill_kinds runs.
 */
#include "gameplay/custom_skills/skill_kinds.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace pq {
namespace {

// A kind in neither this list nor SUPPORT_KINDS is dropped by skill_zone_kind, so a new kind has
// to be added to one of the two.
constexpr std::array<std::string_view, 9> ZONE_KINDS = {"hex",    "trap",  "hammer", "sentry", "twins",
                                                        "sweep",  "decoy", "door",   "recall"};
constexpr std::array<std::string_view, 8> SUPPORT_KINDS = {"warcry", "bodyguard", "roar",   "eagle",
                                                           "rescue", "mend",      "spring", "revive"};

bool contains(auto& kinds, std::string_view kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Main thread only: every caller runs in the Stage's step or a handler.
std::unordered_map<int32_t, std::string>& kind_cache() {
    static std::unordered_map<int32_t, std::string> cache;
    return cache;
}

// The texts of "quillMove" and "quillAim", one cache each.
std::unordered_map<int32_t, std::string>& move_kind_cache() {
    static std::unordered_map<int32_t, std::string> cache;
    return cache;
}

std::unordered_map<int32_t, std::string>& aim_kind_cache() {
    static std::unordered_map<int32_t, std::string> cache;
    return cache;
}

// Hands out a reference, so the empty answer must be a static. References into an unordered_map
// survive later insertions, which keeps a returned text valid until the cache is cleared.
const std::string& cached_text(std::unordered_map<int32_t, std::string>& cache, int32_t skill_id, const char* key) {
    static const std::string none;
    if (!is_custom_skill(skill_id))
        return none;
    if (const auto found = cache.find(skill_id); found != cache.end())
        return found->second;
    return cache.emplace(skill_id, custom_skill_node(skill_id)[key].get_string()).first->second;
}

std::unordered_map<int32_t, int32_t>& base_cache() {
    static std::unordered_map<int32_t, int32_t> cache;
    return cache;
}

std::unordered_map<int32_t, int32_t>& base2_cache() {
    static std::unordered_map<int32_t, int32_t> cache;
    return cache;
}

// A stored 0 counts as a hit, so a skill without the key costs one archive read.
int32_t cached_base(std::unordered_map<int32_t, int32_t>& cache, int32_t skill_id, const char* key) {
    if (!is_custom_skill(skill_id))
        return 0;
    if (const auto found = cache.find(skill_id); found != cache.end())
        return found->second;
    const auto base = static_cast<int32_t>(custom_skill_node(skill_id)[key].get_integer(0));
    cache.emplace(skill_id, base);
    return base;
}

// Holds 1 or 0 for the answer, not the archive's raw value.
std::unordered_map<int32_t, int32_t>& no_auto_cache() {
    static std::unordered_map<int32_t, int32_t> cache;
    return cache;
}

}  // namespace

bool is_custom_skill(int32_t skill_id) {
    return skill_id >= FIRST_CUSTOM_SKILL && skill_id <= LAST_CUSTOM_SKILL;
}

NxNode custom_skill_node(int32_t skill_id) {
    // Pads the id with zeros, so 10000 is looked up as "0010000". The range is not tested here;
    // the lookups in this namespace do that before they call.
    return nx_skill["001.img"]["skill"][zero_pad(skill_id, 7)];
}

const std::string& skill_zone_kind(int32_t skill_id) {
    static const std::string none;
    if (!is_custom_skill(skill_id))
        return none;
    auto& cache = kind_cache();
    if (const auto found = cache.find(skill_id); found != cache.end())
        return found->second;
    std::string kind = custom_skill_node(skill_id)["quillZone"].get_string();
    // The empty text is what gets cached for an unknown kind, so a non-empty result is an accepted
    // one. "Hex" is dropped because the comparison is exact.
    if (!contains(ZONE_KINDS, kind) && !contains(SUPPORT_KINDS, kind))
        kind.clear();
    return cache.emplace(skill_id, std::move(kind)).first->second;
}

bool is_support_zone_kind(const std::string& kind) {
    return contains(SUPPORT_KINDS, kind);
}

bool is_support_skill(int32_t skill_id) {
    // An id outside the custom range yields an empty kind, which is in no list, so the answer is
    // false.
    return is_support_zone_kind(skill_zone_kind(skill_id));
}

bool is_rescue_or_revive(const std::string& kind) {
    return kind == "rescue" || kind == "revive";
}

int32_t skill_quill_base(int32_t skill_id) {
    return cached_base(base_cache(), skill_id, "quillBase");
}

int32_t skill_quill_base2(int32_t skill_id) {
    return cached_base(base2_cache(), skill_id, "quillBase2");
}

const std::string& custom_skill_move_kind(int32_t skill_id) {
    return cached_text(move_kind_cache(), skill_id, "quillMove");
}

const std::string& custom_aim_kind(int32_t skill_id) {
    return cached_text(aim_kind_cache(), skill_id, "quillAim");
}

bool custom_skill_no_auto(int32_t skill_id) {
    if (!is_custom_skill(skill_id))
        return false;
    auto& cache = no_auto_cache();
    if (const auto found = cache.find(skill_id); found != cache.end())
        return found->second != 0;
    // Tested in 64 bits: a value whose low half is 0 still says "no".
    const bool no_auto = custom_skill_node(skill_id)["noAuto"].get_integer(0) != 0;
    cache.emplace(skill_id, no_auto ? 1 : 0);
    return no_auto;
}

// Empties the caches together so that no answer from the old archives mixes with new ones. Text
// references handed out from a cache before this call dangle after it.
void reset_skill_kinds() {
    no_auto_cache().clear();
    kind_cache().clear();
    move_kind_cache().clear();
    aim_kind_cache().clear();
    base_cache().clear();
    base2_cache().clear();
}

}  // namespace pq
