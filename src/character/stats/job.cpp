/*
 * Derives everything about a job from its numeric id: the level, the display name, the earlier
 * jobs on its path and the statistics used for damage. change_job stores the id and recomputes
 * name and level with it, so the three stay in step. get_subjob rebuilds the job held at an
 * earlier level from the digits of the id, and is_sub_job and can_use compare against its results
 * level by level.
 */
#include "character/stats/job.h"

namespace pq {

namespace {

uint16_t level_of(uint16_t id) {
    // Tested first because 900, 1000 and 2000 also divide by 100 and would come out as level 1.
    if (id == 0 || id == 900 || id == 1000 || id == 2000) {
        return 0;
    }
    // Without its own test 910 would match id % 10 == 0 and become level 2.
    if (id == 910 || id % 100 == 0) {
        return 1;
    }
    if (id % 10 == 0) {
        return 2;
    }
    if (id % 10 == 1) {
        return 3;
    }
    return 4;
}

}  // namespace

void Job::change_job(uint16_t id) {
    id_ = id;
    name_ = (id == 900 || id == 910) ? "GM" : "Adventurer";
    level_ = level_of(id);
}

uint16_t Job::base_job() const {
    if (id_ >= 2000 && id_ <= 2112) {
        return 2000;
    }
    if (id_ >= 1000 && id_ <= 1512) {
        return 1000;
    }
    if (id_ == 900 || id_ == 910) {
        return 900;
    }
    return 0;
}

uint16_t Job::get_subjob(uint16_t level) const {
    if (level > level_) {
        return 0;
    }
    switch (level) {
        case 0: return base_job();
        case 1: return id_ == 910 ? 910 : static_cast<uint16_t>(id_ / 100 * 100);
        case 2: return static_cast<uint16_t>(id_ / 10 * 10);
        // A fourth job's id is one above the third's, so 112 gives 111; a level 3 job is itself
        // the answer.
        case 3: return level_ == 4 ? static_cast<uint16_t>(id_ - 1) : id_;
        default: return id_;
    }
}

bool Job::is_sub_job(uint16_t job_id) const {
    for (uint16_t level = 0; level <= 4; ++level) {
        if (job_id == get_subjob(level)) {
            return true;
        }
    }
    return false;
}

bool Job::can_use(int32_t skill_id) const {
    // Skill 1120004 needs job 112, so job 111 with the path 0, 100, 110, 111 is refused.
    const auto required = static_cast<uint16_t>(skill_id / 10000);
    if (required == 0) {
        return true;
    }
    for (uint16_t level = 0; level <= level_; ++level) {
        if (required == get_subjob(level)) {
            return true;
        }
    }
    return false;
}

EquipStat Job::get_primary(int32_t weapon_type) const {
    switch (weapon_type) {
        case 133:
        case 147: return EquipStat::LUK;
        case 137:
        case 138: return EquipStat::INT;
        case 145:
        case 146:
        case 149: return EquipStat::DEX;
        // No weapon leaves the switch and lets the hundreds of the id decide: job 412 gives 4, so
        // LUK.
        case 0: break;
        default: return EquipStat::STR;
    }
    switch (id_ / 100) {
        case 2:
        case 6:
        case 7:
        case 8: return EquipStat::INT;
        case 3: return EquipStat::DEX;
        case 4: return EquipStat::LUK;
        default: return EquipStat::STR;
    }
}

EquipStat Job::get_secondary(int32_t weapon_type) const {
    switch (weapon_type) {
        case 133:
        case 147: return EquipStat::DEX;
        case 137:
        case 138: return EquipStat::LUK;
        case 145:
        case 146:
        case 149: return EquipStat::STR;
        case 0: break;
        default: return EquipStat::DEX;
    }
    switch (id_ / 100) {
        case 2:
        case 6:
        case 7:
        case 8: return EquipStat::LUK;
        case 3: return EquipStat::STR;
        case 4: return EquipStat::DEX;
        default: return EquipStat::DEX;
    }
}

}  // namespace pq
