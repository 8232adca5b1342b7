// The moves auto-play fights with on the demo character: the Twin Sweep
// (Skill.nx 100.img/skill/1001005, whose icon, name and damage the skill
// book writes) gets its reach, three targets and two hits per target; the
// Battle Cry buff 1101006 (a minute), the Blade Haste booster 1101004 (a
// minute, BuffStat 34) and the Novice Recall 1004 (auto-play never uses it)
// get ten levels, an icon and a name. None has a cool-down: cool-downs run
// on the steady clock, not on the tests' fake one. The skill pool the demo
// server sends has rows for all but 1004, which a novice skill needs none
// for.

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace autoplay_skills_helpers {

const std::string kSweep = "100.img/skill/1001005";
const std::string kBattleCry = "110.img/skill/1101006";
const std::string kHaste = "110.img/skill/1101004";
const std::string kRecall = "000.img/skill/0001004";
// Levels the skill book writes the sweep's damage for.
constexpr int kSweepLevels = 3;
constexpr int kBuffLevels = 10;

// A 32 x 32 icon: a tile in two shades with a mark drawn over it.
Canvas buff_icon(Rgba top, Rgba bottom, int mark) {
    Canvas icon(32, 32);
    icon.rounded_rect(2, 2, 30, 30, 5, vertical(2, top, 30, bottom));
    const Paint white = solid(rgb(0xF4F8FF));
    switch (mark) {
    case 0:  // a raised banner
        icon.capsule({10, 26}, {10, 6}, 1.5f, white);
        icon.polygon({{11, 6}, {25, 10}, {11, 15}}, white);
        break;
    case 1:  // two speed chevrons
        icon.polygon({{7, 8}, {15, 16}, {7, 24}, {11, 16}}, white);
        icon.polygon({{16, 8}, {24, 16}, {16, 24}, {20, 16}}, white);
        break;
    default:  // a homeward arrow
        icon.capsule({22, 22}, {11, 11}, 2.0f, white);
        icon.polygon({{8, 8}, {18, 9}, {9, 18}}, white);
        break;
    }
    return icon;
}

void put_icon(DemoArchiveSet& set, const std::string& skill, const Canvas& icon) {
    const NxBitmapRef picture = set.picture("Skill.nx", icon);
    for (const char* name : {"/icon", "/iconMouseOver", "/iconDisabled"})
        set.image("Skill.nx", skill + name, picture, {0, 32});
}

void add_sweep(DemoArchiveSet& set) {
    for (int level = 1; level <= kSweepLevels; ++level) {
        const std::string node = kSweep + "/level/" + std::to_string(level);
        set.node("Skill.nx", node + "/mobCount") = 3;
        set.node("Skill.nx", node + "/attackCount") = 2;
        set.node("Skill.nx", node + "/mpCon") = 3;
        set.node("Skill.nx", node + "/lt") = NxVector{-130, -50};
        set.node("Skill.nx", node + "/rb") = NxVector{-10, 10};
    }
    set.node("Skill.nx", kSweep + "/action/0") = "swingO1";
}

void add_buffs(DemoArchiveSet& set) {
    for (int level = 1; level <= kBuffLevels; ++level) {
        const std::string number = std::to_string(level);
        set.node("Skill.nx", kBattleCry + "/level/" + number + "/time") = 60;
        set.node("Skill.nx", kBattleCry + "/level/" + number + "/pad") = 2 * level;
        set.node("Skill.nx", kBattleCry + "/level/" + number + "/mpCon") = 5;
        set.node("Skill.nx", kHaste + "/level/" + number + "/time") = 60;
        set.node("Skill.nx", kHaste + "/level/" + number + "/x") = -2;
        set.node("Skill.nx", kHaste + "/level/" + number + "/mpCon") = 5;
    }
    set.node("Skill.nx", kRecall + "/level/1/x") = 1;
    put_icon(set, kBattleCry, buff_icon(rgb(0xE05040), rgb(0x801818), 0));
    put_icon(set, kHaste, buff_icon(rgb(0x50C0F0), rgb(0x1050A0), 1));
    put_icon(set, kRecall, buff_icon(rgb(0xB0B0B0), rgb(0x505050), 2));
    set.node("String.nx", "Skill.img/1101006/name") = "Battle Cry";
    set.node("String.nx", "Skill.img/1101006/desc") = "A shout that raises your attack for a minute.";
    set.node("String.nx", "Skill.img/1101004/name") = "Blade Haste";
    set.node("String.nx", "Skill.img/1101004/desc") = "Quickens your sword for a minute.";
    set.node("String.nx", "Skill.img/0001004/name") = "Novice Recall";
    set.node("String.nx", "Skill.img/0001004/desc") = "Returns you to town.";
}

}  // namespace autoplay_skills_helpers
}  // namespace

void add_autoplay_skills(DemoArchiveSet& set) {
    using namespace autoplay_skills_helpers;
    add_sweep(set);
    add_buffs(set);
}

}  // namespace pq::demo
