#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/cache/cache.h"
#include "render/texture.h"

namespace pq {

// A job's skill book as the skill archive describes it: icon, name and the
// ids of the skills it holds.
class JobData : public Cache<JobData> {
public:
    explicit JobData(int32_t job_id);

    const Texture& get_icon() const { return icon_; }
    const std::vector<int32_t>& get_skills() const { return skills_; }
    const std::string& get_name() const { return name_; }

private:
    Texture icon_;
    std::vector<int32_t> skills_;
    std::string name_;
};

}  // namespace pq
