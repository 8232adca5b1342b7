#include "gameplay/custom_skills/aura_manager.h"

namespace pq {

AuraManager& AuraManager::get() {
    static AuraManager manager;
    return manager;
}

}  // namespace pq
