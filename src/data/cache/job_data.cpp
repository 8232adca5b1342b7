/*
 * Fills a job's icon, name and skill ids from the skill and string archives, both looked up under
 * the job id padded to three digits.
 */
#include "data/cache/job_data.h"

#include "app/core/configuration.h"
#include "app/string_utils.h"
#include "data/nx/nx_files.h"

namespace pq {

JobData::JobData(int32_t job_id) {
    const std::string key = zero_pad(job_id, 3);
    const NxNode image = nx_skill[key + ".img"];
    const NxNode strings = nx_string["Skill.img"][key];

    icon_ = Texture(image["info"]["icon"]);
    name_ = strings["bookName"].to_string();
    for (NxNode child : image["skill"]) {
        const int32_t skill_id = parse_int_or(child.name(), 0);
        // Names that are not numbers parse to 0 and are left out.
        if (skill_id != 0) {
            skills_.push_back(skill_id);
        }
    }
}

}  // namespace pq
