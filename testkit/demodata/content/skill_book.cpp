// The skill book (UI.nx UIWindow2.img/Skill/main): the 174 x 300 panel with
// its row backgrounds, separators, the five job tabs, the "+" buttons and
// the macro button; the five macro icons (UIWindow.img/SkillMacro); the job
// books 0, 100, 110, 120 and 130 (Skill.nx info/icon, String.nx bookName);
// and icons and names for the skills the book lists on the demo
// character's path: the first-job warrior skills beside the heavy strike,
// whose art demo_skills draws, and the fighter's second-job skills (the
// book opens on that tab for a sword) beside the two buffs that
// autoplay_skills draws.

#include <span>
#include <string>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace skill_book_helpers {

const Rgba kBookBorder = rgb(0x5A6A8A);

TextStyle book_label(float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.paint = solid(colour);
    return style;
}

Canvas row_background(Rgba fill) {
    Canvas row(144, 34);
    row.rounded_rect(0, 0, 144, 34, 4, solid(fill));
    return row;
}

// A 32 x 32 skill icon: a coloured tile with a two-letter mark.
Canvas skill_icon(Rgba colour, const char* mark, bool dim) {
    Canvas icon(32, 32);
    icon.rounded_rect(2, 2, 30, 30, 5, solid(dim ? rgb(0x7A7A7A) : colour));
    const TextStyle style = book_label(1.6f, rgb(0xFFFFFF));
    BlockFont::draw(icon, (32 - BlockFont::measure(mark, style)) / 2, 10, mark, style);
    return icon;
}

struct DemoSkill {
    int32_t id;
    const char* name;
    const char* mark;
    uint32_t colour;
};

constexpr DemoSkill kFirstJobSkills[] = {
    {1000000, "Vitality", "VT", 0x4C8C3A}, {1000001, "Quick Mend", "QM", 0x3A8C7A},
    {1000002, "Iron Shins", "IS", 0x6A6A9A}, {1001003, "Stone Skin", "SS", 0x8A7A4A},
    {1001005, "Twin Sweep", "TS", 0xB05A30},
};

constexpr DemoSkill kFighterSkills[] = {
    {1100000, "Blade Mastery", "BM", 0x6A7AA0}, {1100001, "Axe Mastery", "AM", 0x8A6A4A},
    {1100002, "Follow-up Blade", "FB", 0xB05A30}, {1100003, "Follow-up Axe", "FA", 0xA0603A},
    {1101005, "Axe Haste", "AH", 0x3A8CA0},     {1101007, "Thorn Guard", "TG", 0x5A8A3A},
};

// Icons, three levels and a name for each skill of a job's book.
void add_book_skills(DemoArchiveSet& set, const std::string& book, std::span<const DemoSkill> skills) {
    for (const DemoSkill& skill : skills) {
        const std::string id = std::to_string(skill.id);
        const std::string node = book + "/skill/" + id;
        const NxBitmapRef normal = set.picture("Skill.nx", skill_icon(rgb(skill.colour), skill.mark, false));
        set.image("Skill.nx", node + "/icon", normal, {0, 32});
        set.image("Skill.nx", node + "/iconMouseOver", normal, {0, 32});
        set.image("Skill.nx", node + "/iconDisabled", skill_icon(rgb(skill.colour), skill.mark, true), {0, 32});
        for (int level = 1; level <= 3; ++level)
            set.node("Skill.nx", node + "/level/" + std::to_string(level) + "/damage") = 100;
        set.node("String.nx", "Skill.img/" + id + "/name") = skill.name;
    }
}

struct DemoJob {
    int32_t id;
    const char* name;
    uint32_t colour;
};

constexpr DemoJob kJobs[] = {
    {0, "Novice", 0x8A8A8A}, {100, "Warrior", 0xB04A30}, {110, "Fighter", 0xC06A20},
    {120, "Page", 0x3F6FB5}, {130, "Spearman", 0x4C8C3A},
};

}  // namespace skill_book_helpers
}  // namespace

void add_skill_book(DemoArchiveSet& set) {
    using namespace skill_book_helpers;
    const std::string base = "UIWindow2.img/Skill/main/";

    Canvas panel = parchment_panel(174, 300, 0, kBookBorder);
    BlockFont::draw(panel, 10, 6, "SKILLS", book_label(1.4f, rgb(0x2A3A5A)));
    BlockFont::draw(panel, 14, 252, "SP", book_label(1.2f, rgb(0x2A3A5A)));
    set.image("UI.nx", base + "backgrnd", panel, {0, 0});
    set.image("UI.nx", base + "backgrnd2", Canvas(1, 1), {0, 0});
    set.image("UI.nx", base + "backgrnd3", Canvas(1, 1), {0, 0});
    set.image("UI.nx", base + "skill1", row_background(rgb(0xF4ECD8)), {0, 0});
    set.image("UI.nx", base + "skill0", row_background(rgb(0xC8C0B0)), {0, 0});
    set.image("UI.nx", base + "skillBlank", row_background(rgb(0xE4DCC8, 0.6f)), {0, 0});
    Canvas line(140, 1, rgb(0xA89878));
    set.image("UI.nx", base + "line", line, {0, 0});

    for (int t = 0; t < 5; ++t) {
        for (const bool lit : {false, true}) {
            Canvas tab(30, 16);
            tab.rounded_rect(0, 0, 30, 16, 4, solid(lit ? rgb(0xF4E7C8) : rgb(0x8C7A5A)));
            const std::string label = std::to_string(t);
            const TextStyle style = book_label(1.2f, rgb(0x3A2A20));
            BlockFont::draw(tab, (30 - BlockFont::measure(label, style)) / 2, 4, label, style);
            set.image("UI.nx", base + "Tab/" + (lit ? "enabled/" : "disabled/") + label, tab,
                      {static_cast<float>(-(10 + 31 * t)), -27});
        }
    }
    add_button(set, "UI.nx", base + "BtSpUp", {12, 12, "+", rgb(0x4C8C3A), 1}, {0, 0});
    add_button(set, "UI.nx", base + "BtMacro", {48, 16, "MACRO", rgb(0x3F6FB5), 1}, {-10, -274});

    for (int i = 0; i < 5; ++i) {
        const std::string label = "M" + std::to_string(i + 1);
        set.image("UI.nx", "UIWindow.img/SkillMacro/Macroicon/" + std::to_string(i) + "/icon",
                  skill_icon(rgb(0x7A4AB0), label.c_str(), false), {0, 32});
    }

    for (const DemoJob& job : kJobs) {
        const std::string key = (job.id < 10 ? "00" : "") + std::to_string(job.id);
        const std::string mark = std::string(job.name).substr(0, 2);
        set.image("Skill.nx", key + ".img/info/icon", skill_icon(rgb(job.colour), mark.c_str(), false), {0, 32});
        set.node("String.nx", "Skill.img/" + key + "/bookName") = job.name;
    }

    add_book_skills(set, "100.img", kFirstJobSkills);
    add_book_skills(set, "110.img", kFighterSkills);
}

}  // namespace pq::demo
