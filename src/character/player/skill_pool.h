#pragma once

#include <vector>

#include "data/cache/skill_class_table.h"

namespace pq {

// The process-wide skill pool: a copy of the built-in rows, made on the first
// call and kept until exit; the server may replace its content
// (replace_skill_pool). Main thread only.
std::vector<SkillPoolEntry>& get_skill_pool();

}  // namespace pq
