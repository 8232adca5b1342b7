// The potions auto-play drinks on the field, beside the two tonics of the
// demo items: 2000002 restores a tenth of HP ("hpR" only), 2000003 restores
// both HP and MP, 2000004 restores 100 MP (Item.nx Consume/0200.img records
// with their info, icons and "spec"; names in String.nx Consume.img).

#include <string>

#include "demodata/art/canvas.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace autoplay_potions_helpers {

constexpr int kIcon = 26;
const Vec2 kIconOrigin{0, kIcon};  // icons hang from their bottom-left corner

// A round-bellied bottle, its liquid in one colour or, split, its right half
// in another.
Canvas bottle_icon(Rgba left, Rgba right, bool split) {
    Canvas c(kIcon, kIcon);
    c.rounded_rect(10.5f, 2, 15.5f, 6, 1.2f, solid(rgb(0x6E4B2A)));  // stopper
    c.rounded_rect(11, 5, 15, 11, 1, solid(rgb(0xE8F0F4, 0.9f)));    // neck
    c.circle(13, 16.5f, 8, solid(rgb(0xE8F0F4, 0.9f)));                // belly
    c.circle(13, 17, 6.5f, solid(left));
    if (split)
        c.rounded_rect(13, 10.5f, 19.5f, 23.5f, 3, solid(right));
    c.circle(10, 13.5f, 1.5f, solid(rgb(0xFFFFFF, 0.75f)));  // shine
    return c;
}

struct PotionRecord {
    int32_t id;
    const char* name;
    const char* desc;
    int32_t price;
    Rgba left;
    Rgba right;
    bool split;
};

void add_potion(DemoArchiveSet& set, const PotionRecord& potion) {
    const std::string path = "Consume/0" + std::to_string(potion.id / 10000) + ".img/0" + std::to_string(potion.id);
    set.node("Item.nx", path + "/info/price") = potion.price;
    set.node("Item.nx", path + "/info/slotMax") = 100;
    const NxBitmapRef picture = set.picture("Item.nx", bottle_icon(potion.left, potion.right, potion.split));
    set.image("Item.nx", path + "/info/icon", picture, kIconOrigin);
    set.image("Item.nx", path + "/info/iconRaw", picture, kIconOrigin);
    const std::string text = "Consume.img/" + std::to_string(potion.id);
    set.node("String.nx", text + "/name") = potion.name;
    set.node("String.nx", text + "/desc") = potion.desc;
}

}  // namespace autoplay_potions_helpers
}  // namespace

void add_autoplay_potions(DemoArchiveSet& set) {
    using namespace autoplay_potions_helpers;
    const Rgba red = rgb(0xD8413A);
    const Rgba blue = rgb(0x3A6FD8);
    const PotionRecord rose{2000002, "Rosehip Draught", "A tart red draught. Restores 10% of HP.", 60, rgb(0xE0607A),
                            rgb(0xE0607A), false};
    const PotionRecord twin{2000003, "Twinleaf Elixir", "Half tonic, half spring water. Restores 30 HP and 30 MP.",
                            90, red, blue, true};
    const PotionRecord well{2000004, "Wellspring Water", "Clear water from a deep well. Restores 100 MP.", 110,
                            rgb(0x2F55B8), rgb(0x2F55B8), false};
    for (const PotionRecord& potion : {rose, twin, well})
        add_potion(set, potion);

    const auto spec = [](int32_t id) { return "Consume/0200.img/0" + std::to_string(id) + "/spec/"; };
    set.node("Item.nx", spec(rose.id) + "hpR") = 10;
    set.node("Item.nx", spec(twin.id) + "hp") = 30;
    set.node("Item.nx", spec(twin.id) + "mp") = 30;
    set.node("Item.nx", spec(well.id) + "mp") = 100;
}

}  // namespace pq::demo
