#include "platform/machine_id.h"

namespace pq::platform {

std::string volume_base_text(uint32_t serial) {
    return "vol:" + std::to_string(serial);
}

}  // namespace pq::platform
