#include "gameplay/custom_skills/support_zone_manager.h"

namespace pq {

SupportZoneManager& SupportZoneManager::get() {
    static SupportZoneManager manager;
    return manager;
}

}  // namespace pq
