// The passive skill that lifts the player's own charged hammer: Skill.nx
// 001.img/skill/0010010, with the values the hammer's throw sums over the
// player's passives (a higher arc, two bounces after the landing, each
// reaching part of the landing's range).

#include <string>

#include "demodata/demo_contributors.h"

namespace pq::demo {

void add_custom_skills_passive(DemoArchiveSet& set) {
    const std::string node = "001.img/skill/0010010";
    set.node("Skill.nx", node + "/quillType") = "passive";
    NxWriter::Node& level = set.node("Skill.nx", node + "/level/1");
    level["skyHeight"] = 130;
    level["skyBounces"] = 2;
    level["bounceStep"] = 90;
    level["bounceRange1"] = 60;
    level["bounceRange2"] = 40;
    level["bounceTime"] = 320;
    set.node("String.nx", "Skill.img/0010010/name") = "Sky Hammer";
}

}  // namespace pq::demo
