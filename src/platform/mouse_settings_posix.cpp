#include "platform/mouse_settings.h"

#include <atomic>

namespace pq::platform {

namespace {
// No desktop-independent pointer speed exists here, so the values are kept
// for the process; they start at the usual desktop defaults.
std::atomic<int32_t> recorded_speed{10};
std::atomic<uint32_t> recorded_double_click_ms{500};
}  // namespace

int32_t system_mouse_speed() {
    return recorded_speed.load();
}

void set_system_mouse_speed(int32_t speed) {
    recorded_speed.store(speed);
}

uint32_t system_double_click_time_ms() {
    return recorded_double_click_ms.load();
}

void set_system_double_click_time_ms(uint32_t ms) {
    recorded_double_click_ms.store(ms);
}

}  // namespace pq::platform
