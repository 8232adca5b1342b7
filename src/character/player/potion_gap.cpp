/*
 * An empty optional means the gap is still unread; the first call fills it and later calls return
 * the kept value.
 */
#include "character/player/potion_gap.h"

#include "data/nx/nx_files.h"

#include <optional>

namespace pq {

namespace {

constexpr int64_t DEFAULT_GAP_MS = 500;

std::optional<int64_t>& kept_gap() {
    static std::optional<int64_t> gap;
    return gap;
}

}  // namespace

int64_t potion_min_gap() {
    std::optional<int64_t>& gap = kept_gap();
    if (!gap) {
        const NxNode node = nx_etc["QuillBalance.img"]["potionMinGapMs"];
        // The default is kept too, so an absent node is not looked up again.
        gap = node.exists() ? node.get_integer(DEFAULT_GAP_MS) : DEFAULT_GAP_MS;
    }
    return *gap;
}

void reset_potion_min_gap() { kept_gap().reset(); }

}  // namespace pq
