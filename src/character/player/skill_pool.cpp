#include "character/player/skill_pool.h"

namespace pq {

std::vector<SkillPoolEntry>& get_skill_pool() {
    static std::vector<SkillPoolEntry> pool = builtin_skill_pool();
    return pool;
}

}  // namespace pq
