// The owl item search window (UI.nx UIWindow.img/itemSearch), the omok room
// window (UIWindow.img/Minigame/Omok and Minigame/Common), the check box and
// the hide button of Basic.img, the owl item 5230000 and the names the search
// offers: a few hundred generated items in every String.nx category (names
// only; "Tonic", 2389080, comes after the earlier tonics and has its own
// Item.nx record so the search can name it). The search window is 248 x 280
// with its text field at (22, 73) to (168, 89) and the side panel (205 x 280)
// right of it; the result page is 440 x 425 with its rows from y 172, 23
// pixels apart. The omok room is 320 x 240 with its buttons along the bottom.
// Every part has a plain colour of its own.

#include <initializer_list>
#include <string>
#include <utility>

#include "demodata/art/block_font.h"
#include "demodata/art/canvas.h"
#include "demodata/art/widgets.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

namespace {
namespace owl_minigame_helpers {

// Each caption that this code draws itself takes its style from here, so changing the pen or
// rounding changes them all. Only cell size and colour vary per call.
TextStyle owl_label(float cell, Rgba colour) {
    TextStyle style;
    style.cell = cell;
    style.round = true;
    style.pen = 0.55f;
    style.paint = solid(colour);
    return style;
}

Canvas owl_plain(int width, int height, uint32_t colour) {
    Canvas c(width, height);
    c.rect(0, 0, static_cast<float>(width), static_cast<float>(height), solid(rgb(colour)));
    return c;
}

// A panel with a title strip of 22 pixels.
Canvas owl_panel(int width, int height, uint32_t body, uint32_t strip, const char* title) {
    Canvas c = owl_plain(width, height, body);
    // Painted over the body fill, so it has to come after it. Callers keep their own boxes below y
    // 22 so that the title stays visible.
    c.rect(0, 0, static_cast<float>(width), 22, solid(rgb(strip)));
    BlockFont::draw(c, 8, 6, title, owl_label(1.2f, rgb(0xFFFFFF)));
    return c;
}

// Captions and field boxes are baked into the three page pictures, while the buttons are separate
// nodes. Moving a box here therefore moves only its picture, not the place where the window puts
// its text or buttons.
void add_search_window(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/itemSearch/";
    Canvas back = owl_panel(248, 280, 0xD8E4F0, 0x2F5F8F, "OWL SEARCH");
    BlockFont::draw(back, 22, 56, "ITEM NAME OR ID", owl_label(1.0f, rgb(0x203040)));
    // The search field (22, 73) to (168, 89) and two pixels round it.
    back.rect(20, 71, 171, 92, solid(rgb(0xFFFFFF)));
    BlockFont::draw(back, 22, 224, "SERVER LIST", owl_label(1.0f, rgb(0x203040)));
    BlockFont::draw(back, 22, 249, "CATEGORIES", owl_label(1.0f, rgb(0x203040)));
    set.image("UI.nx", base + "backgrnd", back, {0, 0});

    Canvas panel = owl_panel(205, 280, 0xF4E9C8, 0x8F6A2F, "LIST");
    // The list box ends at y 244, which leaves the bottom 36 of the 280 pixels free for the sort
    // caption at y 255.
    panel.rect(4, 36, 200, 244, solid(rgb(0xFFF8E4)));
    BlockFont::draw(panel, 32, 255, "SORT BY VALUE", owl_label(1.0f, rgb(0x503A10)));
    set.image("UI.nx", base + "searchback", panel, {0, 0});

    Canvas result = owl_panel(440, 425, 0xE6F0DA, 0x3F7F3F, "SHOPS SELLING THE ITEM");
    // The heading band covers y 150 to 168 and the column captions start at y 156, inside it.
    result.rect(10, 150, 430, 168, solid(rgb(0xB8D0A8)));
    const TextStyle head = owl_label(1.0f, rgb(0x203020));
    // The first value is the left edge of the caption in result page pixels. It is a float so that
    // it can go to the draw call without a cast.
    const std::pair<float, const char*> columns[] = {{16, "SHOP"}, {96, "OWNER"}, {189, "QTY"},
                                                     {224, "PRICE"}, {277, "BUNDLE"}, {370, "VISIT"}};
    for (const auto& [x, label] : columns)
        BlockFont::draw(result, x, 156, label, head);
    // Eight rows of 23 pixels starting at y 172 end at 172 + 8 * 23 = 356, so they fit in this
    // box, which ends at 358.
    result.rect(10, 170, 430, 358, solid(rgb(0xF6FBF0)));
    set.image("UI.nx", base + "resultback", result, {0, 0});

    Canvas info(16, 16);
    // A radius of 7.5 around (8, 8) spans 0.5 to 15.5, so the disc is not cut off by the 16-pixel
    // canvas.
    info.circle(8, 8, 7.5f, solid(rgb(0x2F6FD0)));
    BlockFont::draw(info, 7, 4, "I", owl_label(1.0f, rgb(0xFFFFFF)));
    set.image("UI.nx", base + "BtInfo", info, {0, 0});

    // These state nodes are written by hand instead of through add_button, and there are just two
    // of them. The first path comes out as UIWindow.img/itemSearch/BtLink/normal/0.
    const std::pair<const char*, uint32_t> links[] = {{"normal", 0x20B050}, {"mouseOver", 0x70E890}};
    for (const auto& [state, colour] : links) {
        Canvas link = owl_plain(56, 18, colour);
        BlockFont::draw(link, 20, 5, "GO", owl_label(1.2f, rgb(0xFFFFFF)));
        set.image("UI.nx", base + "BtLink/" + state + "/0", link, {0, 0});
    }

    // The two search buttons share size and label and differ only in colour, which is what tells
    // them apart on screen.
    add_button(set, "UI.nx", base + "BtSearch", {60, 18, "SEARCH", rgb(0x3F6FB5), 1.1f});
    add_button(set, "UI.nx", base + "BtSearch2", {60, 18, "SEARCH", rgb(0x5A4FB5), 1.1f});
    add_button(set, "UI.nx", base + "BtGo", {40, 18, "GO", rgb(0xB5723F), 1.1f});
    add_button(set, "UI.nx", base + "BtOK", {52, 18, "OK", rgb(0x3F8F3A), 1.1f});
    add_button(set, "UI.nx", base + "BtLeft", {14, 14, "<", rgb(0x6A6A8A), 1.0f});
    add_button(set, "UI.nx", base + "BtRight", {14, 14, ">", rgb(0x6A6A8A), 1.0f});
}

void add_basic_pieces(DemoArchiveSet& set) {
    for (const bool checked : {false, true}) {
        Canvas box = owl_plain(14, 14, 0x404040);
        // Insetting the white by one pixel leaves the dark fill showing as the rim.
        box.rect(1, 1, 13, 13, solid(rgb(0xFFFFFF)));
        if (checked)
            draw_icon(box, ButtonIcon::CHECK, 2, 2, 10, rgb(0x1E8C3A));
        // The node name is the state: "0" is unchecked and "1" is checked. The inner parentheses
        // are needed because + binds tighter than ?:.
        set.image("UI.nx", std::string("Basic.img/CheckBox/") + (checked ? "1" : "0"), box, {0, 0});
    }
    add_button(set, "UI.nx", "Basic.img/BtHide", {16, 16, "-", rgb(0x707070), 1.3f});
}

void add_omok_room(DemoArchiveSet& set) {
    const std::string base = "UIWindow.img/Minigame/";
    set.image("UI.nx", base + "Omok/backgrnd", owl_panel(320, 240, 0x8A6A3A, 0x4A3418, "OMOK ROOM"), {0, 0});
    // Here x is the left edge of the button in the room, kept positive and negated when the origin
    // is built. btStart and btReady share x 16, so they cover the same spot.
    const struct {
        const char* name;
        const char* label;
        uint32_t colour;
        int x;
    } room_buttons[] = {
        {"btStart", "START", 0x3F8F3A, 16}, {"btReady", "READY", 0x3F6FB5, 16}, {"btDraw", "DRAW", 0x8A8A3A, 90},
        {"btAbsten", "GIVE UP", 0x8F3A3A, 164}, {"btExit", "EXIT", 0x5A5A5A, 246},
    };
    // The origin is subtracted when a picture is placed, so (-90, -212) puts btDraw at (90, 212)
    // of a window that places it at (0, 0). With 18 pixels of height the row ends at y 230 of 240.
    for (const auto& b : room_buttons)
        add_button(set, "UI.nx", base + "Common/" + b.name, {60, 18, b.label, rgb(b.colour), 1.1f},
                   {static_cast<float>(-b.x), -212.0f});
    const struct {
        const char* name;
        const char* label;
        uint32_t colour;
        int width, height;
    } pictures[] = {
        {"win", "WIN", 0xE0B020, 120, 40},  {"lose", "LOSE", 0x6060A0, 120, 40},
        {"draw", "DRAW", 0x60A0A0, 120, 40}, {"charWin", "", 0xF0D060, 40, 50},
        {"charLose", "", 0x505070, 40, 50},  {"turn", "YOUR MOVE", 0xF07020, 80, 16},
    };
    for (const auto& p : pictures) {
        Canvas c = owl_plain(p.width, p.height, p.colour);
        // An empty label means a picture without a caption. The test reads the first character, so
        // an entry must use "" and never a null pointer.
        if (p.label[0] != '\0')
            BlockFont::draw(c, 6, 4, p.label, owl_label(1.2f, rgb(0xFFFFFF)));
        // The origin is the middle of the picture: 120 x 40 gives (60, 20). The division is on
        // integers, so an odd size would round down.
        set.image("UI.nx", base + "Common/" + p.name, c, {static_cast<float>(p.width / 2), static_cast<float>(p.height / 2)});
    }
}

// Later shapes cover earlier ones, so the order must stay body, eye whites, pupils, beak.
Canvas owl_icon(uint32_t body) {
    Canvas c(32, 32);
    c.circle(16, 17, 12, solid(rgb(body)));
    c.circle(11, 14, 4, solid(rgb(0xFFFFFF)));
    c.circle(21, 14, 4, solid(rgb(0xFFFFFF)));
    c.circle(11, 14, 1.8f, solid(rgb(0x202020)));
    c.circle(21, 14, 1.8f, solid(rgb(0x202020)));
    c.polygon({{14, 19}, {18, 19}, {16, 23}}, solid(rgb(0xE0A020)));
    return c;
}

void add_item_record(DemoArchiveSet& set, const std::string& folder, int32_t id, const Canvas& icon) {
    // For 2389080 the path is Consume/0238.img/02389080/info. The single "0" in front gives the
    // four and eight digit names only for ids of seven digits.
    const std::string path =
        folder + "/0" + std::to_string(id / 10000) + ".img/0" + std::to_string(id) + "/info";
    // The picture is stored once, and both icon nodes refer to it.
    const NxBitmapRef picture = set.picture("Item.nx", icon);
    // The origin (0, 32) is the bottom left corner of the 32-pixel icon, so an icon of another
    // height needs another origin.
    set.image("Item.nx", path + "/icon", picture, {0, 32});
    set.image("Item.nx", path + "/iconRaw", picture, {0, 32});
    set.node("Item.nx", path + "/slotMax") = 1;
}

// The counts passed to add_names are 20 times the number of nouns. With fewer adjectives here the
// loops would run out early and write fewer names without any error.
constexpr const char* kAdjectives[] = {"Amber", "Ashen", "Azure", "Bright", "Copper", "Dusky", "Ember",
                                       "Frost", "Gilded", "Hollow", "Ivory", "Jade", "Lunar", "Mossy",
                                       "Pale", "Red", "Rusty", "Silver", "Stormy", "Wild"};

// count names of the nouns, adjective by adjective, at consecutive ids.
void add_names(DemoArchiveSet& set, const std::string& folder, int32_t first_id,
               std::initializer_list<const char*> nouns, int count) {
    // The counter runs on across nouns: 2389000 is "Amber Tonic", 2389019 "Wild Tonic" and 2389020
    // "Amber Elixir". Inserting a word shifts the names of all later ids.
    int n = 0;
    for (const char* noun : nouns)
        for (const char* adjective : kAdjectives) {
            // Checked before writing, so a count of 0 adds nothing; the return leaves both loops
            // at once.
            if (n == count)
                return;
            set.node("String.nx", folder + std::to_string(first_id + n) + "/name") =
                std::string(adjective) + " " + noun;
            ++n;
        }
}

void add_item_names(DemoArchiveSet& set) {
    // Fills 2389000 to 2389079, which leaves 2389080 free for the plain "Tonic" below. A larger
    // count would run into it.
    add_names(set, "Consume.img/", 2389000, {"Tonic", "Elixir", "Draught", "Salve"}, 80);
    set.node("String.nx", "Consume.img/2389080/name") = "Tonic";
    set.node("String.nx", "Consume.img/2389080/desc") = "Plain and strong.";
    add_item_record(set, "Consume", 2389080, owl_icon(0xD04040));
    add_names(set, "Ins.img/", 3019000, {"Stool", "Bench", "Chair"}, 60);
    add_names(set, "Cash.img/", 5590000, {"Ticket", "Scroll"}, 40);
    add_names(set, "Pet.img/", 5009000, {"Pup", "Kitten"}, 40);
    add_names(set, "Etc.img/Etc/", 4039000, {"Pelt", "Shard", "Feather", "Ore"}, 80);
    // Each entry takes 20 ids from its first one, and the first ids lie at least 10000 apart, so
    // the blocks cannot overlap.
    const struct {
        const char* folder;
        int32_t first_id;
        const char* noun;
    } equipment[] = {
        {"Cap", 1007000, "Hood"},      {"Coat", 1047000, "Vest"},       {"Longcoat", 1057000, "Gown"},
        {"Pants", 1067000, "Trousers"}, {"Shoes", 1077000, "Boots"},    {"Glove", 1087000, "Gloves"},
        {"Shield", 1097000, "Buckler"}, {"Cape", 1107000, "Cloak"},     {"Ring", 1117000, "Band"},
        {"Accessory", 1127000, "Pendant"}, {"Weapon", 1377000, "Wand"},
    };
    for (const auto& e : equipment)
        add_names(set, std::string("Eqp.img/Eqp/") + e.folder + "/", e.first_id, {e.noun}, 20);

    // The owl itself, in the cash tab.
    set.node("String.nx", "Cash.img/5230000/name") = "Shop Owl";
    set.node("String.nx", "Cash.img/5230000/desc") = "Finds the shops that sell an item.";
    add_item_record(set, "Cash", 5230000, owl_icon(0x8A6A3A));
    // This path is spelled out and must match the one add_item_record builds for 5230000, or the
    // flag lands on a different node.
    set.node("Item.nx", "Cash/0523.img/05230000/info/cash") = 1;
}

}  // namespace owl_minigame_helpers
}  // namespace

// Adds pictures only, without names or item records.
void add_owl_minigame_art(DemoArchiveSet& set) {
    using namespace owl_minigame_helpers;
    add_search_window(set);
    add_basic_pieces(set);
    add_omok_room(set);
}

// Already includes the art, so a caller needs either this or add_owl_minigame_art, not both.
void add_owl_minigame(DemoArchiveSet& set) {
    using namespace owl_minigame_helpers;
    add_owl_minigame_art(set);
    add_item_names(set);
}

}  // namespace pq::demo
