// The records of what the demo character carries besides its worn pieces:
// two tonics (HP and MP), arrows, throwing stars, a stool to sit on and a
// pelt (Item.nx info nodes, icons and projectile art; names in String.nx);
// the bow practice passive with its level data (Skill.nx 310.img); and one
// quest whose completion asks for ten pelts and five kills of monster 100100
// (Quest.nx Check.img/1000/1).

#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_items_helpers {

constexpr int kIcon = 26;
constexpr float kPi = 3.14159265f;
const Vec2 kIconOrigin{0, kIcon};  // icons hang from their bottom-left corner

Canvas tonic_icon(Rgba liquid) {
    Canvas c(kIcon, kIcon);
    c.rounded_rect(10, 3, 16, 8, 1.5f, solid(rgb(0x8A6232)));                // cork
    c.rounded_rect(6, 8, 20, 24, 5, solid(rgb(0xE8F0F4, 0.9f)));             // glass
    c.rounded_rect(7.5f, 12, 18.5f, 22.5f, 4, vertical(12, scaled(liquid, 1.2f), 22, liquid));
    c.circle(10, 14, 1.6f, solid(rgb(0xFFFFFF, 0.7f)));                      // shine
    return c;
}

void draw_arrow(Canvas& c, Vec2 tail, Vec2 tip) {
    c.capsule(tail, tip, 1.0f, solid(rgb(0x9C6B3A)));
    const float angle = std::atan2(tip.y - tail.y, tip.x - tail.x);
    const Vec2 left{tip.x - 5 * std::cos(angle - 0.5f), tip.y - 5 * std::sin(angle - 0.5f)};
    const Vec2 right{tip.x - 5 * std::cos(angle + 0.5f), tip.y - 5 * std::sin(angle + 0.5f)};
    c.polygon({tip, left, right}, solid(rgb(0xB8C2CC)));
    const Vec2 f1{tail.x + 2 * std::cos(angle + 2.4f), tail.y + 2 * std::sin(angle + 2.4f)};
    const Vec2 f2{tail.x + 2 * std::cos(angle - 2.4f), tail.y + 2 * std::sin(angle - 2.4f)};
    c.capsule(tail, f1, 1.0f, solid(rgb(0xE04A3A)));
    c.capsule(tail, f2, 1.0f, solid(rgb(0xE04A3A)));
}

Canvas arrows_icon() {
    Canvas c(kIcon, kIcon);
    draw_arrow(c, {4, 22}, {21, 5});
    draw_arrow(c, {8, 24}, {24, 8});
    return c;
}

Canvas star(int size, float turn) {
    Canvas c(size, size);
    const float centre = size / 2.0f;
    const float outer = size / 2.0f - 1;
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        const float radius = i % 2 == 0 ? outer : outer * 0.38f;
        const float angle = turn + kPi * static_cast<float>(i) / 4;
        points.push_back({centre + radius * std::cos(angle), centre + radius * std::sin(angle)});
    }
    c.polygon(points, solid(rgb(0xA9B4BF)));
    c.circle(centre, centre, outer * 0.2f, solid(rgb(0x4A525A)));
    return c;
}

Canvas stool_icon() {
    Canvas c(kIcon, kIcon);
    c.rounded_rect(3, 7, 23, 11, 2, solid(rgb(0xB07A42)));
    c.capsule({6, 11}, {5, 23}, 1.4f, solid(rgb(0x7E5228)));
    c.capsule({20, 11}, {21, 23}, 1.4f, solid(rgb(0x7E5228)));
    c.capsule({6, 17}, {20, 17}, 1.0f, solid(rgb(0x7E5228)));
    return c;
}

Canvas pelt_icon() {
    Canvas c(kIcon, kIcon);
    c.polygon({{5, 6}, {21, 6}, {24, 13}, {20, 23}, {13, 20}, {6, 23}, {2, 13}}, solid(rgb(0xD9782E)));
    c.polygon({{9, 9}, {17, 9}, {18, 15}, {13, 17}, {8, 15}}, solid(rgb(0xF2D1A8)));
    return c;
}

// An icon stored under info as "icon" and "iconRaw", sharing one picture.
void add_icon(DemoArchiveSet& set, const std::string& info, const Canvas& icon) {
    const NxBitmapRef picture = set.picture("Item.nx", icon);
    set.image("Item.nx", info + "/icon", picture, kIconOrigin);
    set.image("Item.nx", info + "/iconRaw", picture, kIconOrigin);
}

struct ItemRecord {
    int32_t id;
    const char* folder;       // Item.nx folder
    const char* text_path;    // String.nx path of the name, without the id
    const char* name;
    const char* desc;
    int32_t price;
    int32_t slot_max;
};

const ItemRecord kItems[] = {
    {2000000, "Consume", "Consume.img", "Meadow Tonic", "A sweet green drink. Restores 50 HP.", 25, 100},
    {2000001, "Consume", "Consume.img", "Brook Tonic", "Cool spring water with mint. Restores 50 MP.", 50, 100},
    {2060000, "Consume", "Consume.img", "Ash Arrows", "Arrows for bows, with ash shafts.", 1, 1000},
    {2070000, "Consume", "Consume.img", "Iron Throwing Stars", "Stars for claws. Attack +15.", 500, 800},
    {3010000, "Install", "Ins.img", "Oak Stool", "A sturdy stool. Sit on it to rest.", 1, 1},
    {4000000, "Etc", "Etc.img/Etc", "Fox Pelt", "A soft orange pelt.", 2, 200},
};

std::string info_path(const ItemRecord& item) {
    return std::string(item.folder) + "/0" + std::to_string(item.id / 10000) + ".img/0" + std::to_string(item.id);
}

void add_items(DemoArchiveSet& set) {
    const Canvas icons[] = {tonic_icon(rgb(0xD8413A)), tonic_icon(rgb(0x3A6FD8)), arrows_icon(),
                            star(kIcon, 0.3f),          stool_icon(),              pelt_icon()};
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        const ItemRecord& item = kItems[i];
        const std::string path = info_path(item);
        set.node("Item.nx", path + "/info/price") = item.price;
        set.node("Item.nx", path + "/info/slotMax") = item.slot_max;
        add_icon(set, path + "/info", icons[i]);
        const std::string text = std::string(item.text_path) + "/" + std::to_string(item.id);
        set.node("String.nx", text + "/name") = item.name;
        set.node("String.nx", text + "/desc") = item.desc;
    }

    set.node("Item.nx", info_path(kItems[0]) + "/spec/hp") = 50;
    set.node("Item.nx", info_path(kItems[1]) + "/spec/mp") = 50;

    // Ammunition: the attack it adds and the projectile in flight.
    set.node("Item.nx", info_path(kItems[2]) + "/info/incPAD") = 1;
    Canvas flying_arrow(30, 9);
    draw_arrow(flying_arrow, {2, 4.5f}, {28, 4.5f});
    set.frame("Item.nx", info_path(kItems[2]) + "/bullet", 0, flying_arrow, {15, 4.5f}, 0);
    set.node("Item.nx", info_path(kItems[3]) + "/info/incPAD") = 15;
    for (int i = 0; i < 4; ++i) {
        set.frame("Item.nx", info_path(kItems[3]) + "/bullet", i, star(16, kPi / 8 * static_cast<float>(i)), {8, 8},
                  60);
    }

    // The stool as the character sits on it, placed by its picture.
    const std::string stool = info_path(kItems[4]);
    set.node("Item.nx", stool + "/info/ai") = 1;
    Canvas seat(34, 24);
    seat.rounded_rect(2, 2, 32, 7, 2, solid(rgb(0xB07A42)));
    seat.capsule({7, 7}, {5, 23}, 1.8f, solid(rgb(0x7E5228)));
    seat.capsule({27, 7}, {29, 23}, 1.8f, solid(rgb(0x7E5228)));
    set.frame("Item.nx", stool + "/effect", 0, seat, {17, 24}, 0);
}

// Bow practice: mastery (5 x m + 10) % and accuracy x, levels 1 to 20.
void add_passive_skill(DemoArchiveSet& set) {
    const std::string skill = "310.img/skill/3100000";
    for (int level = 1; level <= 20; ++level) {
        const std::string node = skill + "/level/" + std::to_string(level);
        set.node("Skill.nx", node + "/mastery") = (level + 1) / 2;
        set.node("Skill.nx", node + "/x") = level;
    }
    Canvas icon(32, 32);
    icon.ring(16, 16, 12, 2.5f, solid(rgb(0x8A6232)));
    draw_arrow(icon, {6, 26}, {26, 6});
    const NxBitmapRef picture = set.picture("Skill.nx", icon);
    set.image("Skill.nx", skill + "/icon", picture, {0, 32});
    set.image("Skill.nx", skill + "/iconMouseOver", picture, {0, 32});
    set.image("Skill.nx", skill + "/iconDisabled", picture, {0, 32});
    set.node("String.nx", "Skill.img/3100000/name") = "Bow Practice";
    set.node("String.nx", "Skill.img/3100000/desc") = "Steadier shots with a bow: higher mastery and accuracy.";
}

void add_quest(DemoArchiveSet& set) {
    const std::string end = "Check.img/1000/1";
    set.node("Quest.nx", end + "/item/0/id") = 4000000;
    set.node("Quest.nx", end + "/item/0/count") = 10;
    set.node("Quest.nx", end + "/mob/0/id") = 100100;
    set.node("Quest.nx", end + "/mob/0/count") = 5;
}

}  // namespace demo_items_helpers
}  // namespace

void add_demo_items(DemoArchiveSet& set) {
    using namespace demo_items_helpers;
    add_items(set);
    add_passive_skill(set);
    add_quest(set);
}

}  // namespace pq::demo
