/*
 * Keeps the flask record in a function-local static, created at first use, behind free functions.
 * The setters clean their input, so the getters hand out stored values unchecked; only the
 * capacity is chosen, from server, archive or default in that order.
 */
#include "features/flask/flask_state.h"

#include "data/nx/nx_files.h"

#include <algorithm>
#include <optional>

namespace pq {

namespace {

constexpr int32_t DEFAULT_CAPACITY = 500000;

struct FlaskState {
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t server_capacity = 0;
    uint8_t auto_fill = 0;
    // Empty until the archive is first asked; afterwards it holds the result, the default
    // included.
    std::optional<int32_t> setting_capacity;
};

FlaskState& state() {
    static FlaskState flasks;
    return flasks;
}

}  // namespace

bool is_flask(int32_t item_id) {
    return item_id == HP_FLASK_ID || item_id == MP_FLASK_ID;
}

bool is_hp_flask(int32_t item_id) {
    return item_id == HP_FLASK_ID;
}

int32_t flask_amount(bool is_mp) {
    return is_mp ? state().mp : state().hp;
}

int32_t flask_capacity() {
    FlaskState& flasks = state();
    if (flasks.server_capacity > 0)
        return flasks.server_capacity;
    if (!flasks.setting_capacity) {
        const int64_t value = nx_etc["QuillBalance.img"]["flaskCap"].get_integer(0);
        flasks.setting_capacity = value > 0 ? static_cast<int32_t>(std::min<int64_t>(value, INT32_MAX)) : DEFAULT_CAPACITY;
    }
    return *flasks.setting_capacity;
}

bool flask_auto_fill_on(bool is_mp) {
    // Bit 1 belongs to the HP flask and bit 2 to the MP flask, so flags of 3 turn on both.
    return (state().auto_fill & (is_mp ? 2 : 1)) != 0;
}

void flask_set_capacity(int32_t capacity) {
    if (capacity > 0)
        state().server_capacity = capacity;
}

void flask_set_auto_fill(uint8_t flags) {
    state().auto_fill = static_cast<uint8_t>(flags & 3);
}

void flask_set_amounts(int32_t hp, int32_t mp) {
    // Amounts are not limited to the capacity here.
    state().hp = std::max(hp, 0);
    state().mp = std::max(mp, 0);
}

void flask_reset() {
    state() = FlaskState{};
}

}  // namespace pq
