#include "app/map_names.h"

namespace pq {

std::string map_category(int32_t map_id) {
    // The first matching range wins; the special ranges inside the wedding
    // block come before the block itself.
    if (map_id <= 99999999) return "pelko";
    if (map_id <= 199999999) return "heartland";
    if (map_id <= 299999999) return "highland";
    if (map_id <= 539999999) return "elderwood";
    if (map_id <= 599999999) return "harbour";
    if (map_id <= 669999999) return "frontierGL";
    if (map_id >= 674000000 && map_id <= 674999999) return "etc";
    if (map_id >= 677000000 && map_id <= 677999999) return "chapterGL";
    if (map_id >= 680100000 && map_id <= 680199999) return "etc";
    if (map_id <= 681999999) return "weddingGL";
    if (map_id <= 682999999) return "HalloweenGL";
    if (map_id <= 799999999) return "event";
    if (map_id <= 899999999) return "east";
    return "etc";
}

}  // namespace pq
