#pragma once

#include <cstdint>
#include <string>

#include "character/stats/equip_stat.h"

namespace pq {

// A character's job. The digits of the id encode branch and advancement
// (100, 110, 111, 112); the job level is the advancement, 0 to 4.
class Job {
public:
    Job() : Job(0) {}
    explicit Job(uint16_t id) { change_job(id); }

    void change_job(uint16_t id);

    uint16_t get_id() const { return id_; }
    uint16_t get_level() const { return level_; }
    const std::string& get_name() const { return name_; }

    // The job id this job had at advancement level; 0 above the job's level.
    uint16_t get_subjob(uint16_t level) const;
    // Whether job_id is the job at one of the advancements 0 to 4.
    bool is_sub_job(uint16_t job_id) const;
    // Whether a skill belongs to this job's path (beginner skills always do).
    bool can_use(int32_t skill_id) const;

    // The statistics the damage formula uses for a weapon type; without a
    // weapon (0) they follow the job's branch.
    EquipStat get_primary(int32_t weapon_type) const;
    EquipStat get_secondary(int32_t weapon_type) const;

private:
    uint16_t base_job() const;

    std::string name_;
    uint16_t id_ = 0;
    uint16_t level_ = 0;
};

}  // namespace pq
