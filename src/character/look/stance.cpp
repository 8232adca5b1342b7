#include "character/look/stance.h"

namespace pq {

std::string_view stance_name(Stance stance) {
    const auto index = static_cast<std::size_t>(stance);
    return index < stance_names.size() ? stance_names[index] : std::string_view();
}

Stance stance_by_name(std::string_view name) {
    for (std::size_t i = 0; i < stance_names.size(); ++i) {
        if (stance_names[i] == name) {
            return static_cast<Stance>(i);
        }
    }
    return Stance::NONE;
}

}  // namespace pq
