// The auto-play field (Map.nx Map/Map1/100000002.img): the footholds and
// ladders of the layout library's field, a camera range around them, the
// fields' music and a spawn point on the ground floor. Auto-play's tests and
// its end-to-end case enter it to see the graph that auto-play builds.
//
// Its art, a contributor of its own so that the tests that only walk the
// field need not draw it, follows the same layout, so that the picture shows
// the route auto-play takes: a sky, grass and earth tiles along every level foothold
// (the ground and the dead end on earth down to the bottom of the view, the
// platforms as floating slabs), sloped slabs, stone walls, the perch's
// posts, the island's rock and the ladders and the rope at their lengths
// (Map.nx Tile/autoplayField.img, Obj/autoplayField.img and
// Back/autoplayField.img).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "demodata/art/canvas.h"
#include "demodata/art/noise.h"
#include "demodata/demo_contributors.h"
#include "layouts/map_layouts.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace autoplay_field_helpers {

constexpr int kViewLeft = -100;
constexpr int kViewRight = 3500;
constexpr int kViewTop = -1400;
constexpr int kViewBottom = 300;
// Every level foothold of the field is a whole number of tiles wide.
constexpr int kTile = 40;
// The grass strip: 6 px stand above the foothold line.
constexpr int kGrassHeight = 16;
constexpr int kGrassAbove = 6;
// A floating platform's earth below its line.
constexpr int kSlabDepth = 24;
// A platform this high above the ground floor floats on a rock of its own.
constexpr int kIslandHeight = 600;
constexpr const char* kSet = "autoplayField";
constexpr float kPi = 3.14159265f;

const Rgba kEarth = rgb(0x7A5433);
const Rgba kEarthDark = rgb(0x553820);
const Rgba kGrass = rgb(0x4E9A3A);
const Rgba kGrassLight = rgb(0x6CBF4E);
const Rgba kStone = rgb(0x8A8F96);
const Rgba kStoneDark = rgb(0x5E636B);
const Rgba kWood = rgb(0x8A5A2E);
const Rgba kWoodLight = rgb(0xA8733F);

// Earth that tiles every kTile px across and down.
Paint earth_paint() {
    return [](float x, float y) {
        const float n = value_noise(x / 8.0f, y / 8.0f, 7, kTile / 8);
        return mix(kEarth, kEarthDark, 0.2f + 0.6f * n);
    };
}

Canvas earth_tile() {
    Canvas c(kTile, kTile);
    c.fill(earth_paint());
    return c;
}

// Grass over the line, blades every 5 px, a darker fringe below.
Canvas grass_tile() {
    Canvas c(kTile, kGrassHeight);
    c.rect(0, 3, kTile, 11, solid(kGrass));
    for (int x = 1; x < kTile; x += 5) {
        const float fx = static_cast<float>(x);
        c.rect(fx, 0, fx + 2, 4, solid(kGrassLight));
    }
    for (int x = 0; x < kTile; x += 8) {
        const float fx = static_cast<float>(x);
        c.circle(fx + 4, 11, 3.5f, solid(rgb(0x3E7E2E)));
    }
    return c;
}

// A floating platform's earth: a row of earth with a rounded, darker
// underside.
Canvas slab_tile() {
    Canvas c(kTile, kSlabDepth);
    c.fill(earth_paint());
    c.rect(0, kSlabDepth - 7, kTile, kSlabDepth, solid(kEarthDark));
    for (int x = 0; x < kTile; x += 10) {
        const float fx = static_cast<float>(x);
        c.circle(fx + 5, kSlabDepth - 7, 4, solid(kEarthDark));
    }
    return c;
}

// Stone blocks in courses of 20 px, every other course shifted half a block.
Canvas stone_tile() {
    Canvas c(kTile, kTile, kStoneDark);
    for (int row = 0; row < 2; ++row) {
        const float top = static_cast<float>(row * 20);
        const float shift = row == 0 ? 0.0f : kTile / 2.0f;
        for (float left = shift - kTile; left < kTile; left += kTile) {
            c.rounded_rect(left + 1, top + 1, left + kTile - 1, top + 19, 3,
                           vertical(top, kStone, top + 20, mix(kStone, kStoneDark, 0.5f)));
        }
    }
    return c;
}

Canvas sky_picture() {
    Canvas c(16, 1200);
    c.fill(vertical(0, rgb(0x3A6BC0), 1200, rgb(0xD4E8F4)));
    return c;
}

// Far mountains: a ridge of periodic noise, so the tiled copies join, with
// snow on the high peaks. Their foot goes on below in one colour.
constexpr int kMountainsHeight = 220;
const Rgba kMountainsFoot = rgb(0x5D6F8C);

Canvas mountains_picture() {
    constexpr int w = 512;
    constexpr int h = kMountainsHeight;
    std::vector<float> ridge(w);
    for (int x = 0; x < w; ++x) {
        // Folded noise: sharp peaks, round valleys.
        const float fold = 1 - std::abs(2 * value_noise(static_cast<float>(x) / 64.0f, 0.5f, 17, w / 64) - 1);
        ridge[static_cast<size_t>(x)] = 190 - 160 * fold * fold;
    }
    Canvas c(w, h);
    c.fill([&ridge](float x, float y) {
        const float top = ridge[static_cast<size_t>(x)];
        const float inside = std::clamp(y - top, 0.0f, 1.0f);
        const Rgba rock = mix(rgb(0x8E9CB8), kMountainsFoot, y / h);
        const bool snow = y < 80 + 5 * std::sin(x / 7);  // a wavy snow line
        return with_alpha(snow ? rgb(0xEEF3FA) : rock, inside);
    });
    return c;
}

// Rounded rails with rungs every 12 px, from the top of the ladder to its
// foot.
Canvas ladder_picture(int height) {
    Canvas c(24, height);
    const float foot = static_cast<float>(height) - 3;
    c.capsules({{{4, 3}, {4, foot}}, {{20, 3}, {20, foot}}}, 2.5f, solid(kWood));
    std::vector<std::pair<Vec2, Vec2>> rungs;
    for (float y = 8; y < foot; y += 12) rungs.push_back({{5, y}, {19, y}});
    c.capsules(rungs, 1.6f, solid(kWoodLight));
    return c;
}

// A rope of two twisted strands, lit on the turn that faces out.
Canvas rope_picture(int height) {
    Canvas c(10, height);
    c.fill([](float x, float y) {
        const float coverage = std::clamp(3.5f - std::abs(x - 5), 0.0f, 1.0f);
        const float turn = 0.5f + 0.5f * std::sin((y + 1.5f * x) * 2 * kPi / 7);
        return with_alpha(mix(rgb(0x7E6438), rgb(0xC8AA70), turn), coverage);
    });
    return c;
}

Canvas mountains_foot_picture() {
    return Canvas(16, 1000, kMountainsFoot);
}

Canvas post_picture(int height) {
    Canvas c(10, height);
    c.rounded_rect(1, 0, 9, static_cast<float>(height), 2, vertical(0, kWoodLight, static_cast<float>(height), kWood));
    return c;
}

// A sloped foothold's slab: grass along the line, earth below it. The
// picture's top-left stands kGrassAbove px above the higher end.
Canvas sloped_slab(const layouts::FootholdLine& fh, int& left, int& top) {
    left = std::min(fh.x1, fh.x2);
    const int right = std::max(fh.x1, fh.x2);
    top = std::min(fh.y1, fh.y2) - kGrassAbove;
    const int height = std::max(fh.y1, fh.y2) - top + kSlabDepth;
    Canvas c(right - left, height);
    const float w = static_cast<float>(right - left);
    const float y_left = static_cast<float>((fh.x1 < fh.x2 ? fh.y1 : fh.y2) - top);
    const float y_right = static_cast<float>((fh.x1 < fh.x2 ? fh.y2 : fh.y1) - top);
    const auto band = [&](float from, float to) {
        return std::vector<Vec2>{{0, y_left + from}, {w, y_right + from}, {w, y_right + to}, {0, y_left + to}};
    };
    c.polygon(band(0, kSlabDepth - 4), earth_paint());
    c.polygon(band(kSlabDepth - 8, kSlabDepth), solid(kEarthDark));
    c.polygon(band(-kGrassAbove + 3, 6), solid(kGrass));
    c.polygon(band(-kGrassAbove, -kGrassAbove + 3), solid(kGrassLight));
    return c;
}

// The rock that hangs below the island: a rough cone under its slab.
Canvas island_rock(int width) {
    const int height = 150;
    Canvas c(width, height);
    std::vector<Vec2> points{{0, 0}, {static_cast<float>(width), 0}};
    for (int i = 1; i < 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        const float jag = 8.0f * lattice(i, 3, 11);
        points.push_back({static_cast<float>(width) * (1 - t * 0.5f) - jag, static_cast<float>(height) * t});
    }
    points.push_back({static_cast<float>(width) / 2, static_cast<float>(height)});
    for (int i = 7; i >= 1; --i) {
        const float t = static_cast<float>(i) / 8.0f;
        const float jag = 8.0f * lattice(i, 5, 11);
        points.push_back({static_cast<float>(width) * t * 0.5f + jag, static_cast<float>(height) * t});
    }
    c.polygon(points, vertical(0, kStone, static_cast<float>(height), kStoneDark));
    return c;
}

NxWriter::Node& autoplay_field_node(DemoArchiveSet& set) {
    return set.node("Map.nx", "Map/Map1/" + std::to_string(AUTOPLAY_FIELD_MAP) + ".img");
}

// The map's layer 0: its tiles and objects, numbered in order.
class FieldLayer {
public:
    FieldLayer(DemoArchiveSet& set, NxWriter::Node& layer) : set_(set), layer_(layer) {
        layer_["info"]["tS"] = kSet;
    }

    void tile(const char* kind, int x, int y) {
        NxWriter::Node& t = layer_["tile"][std::to_string(tiles_++)];
        t["u"] = kind;
        t["no"] = 0;
        t["x"] = x;
        t["y"] = y;
    }

    // A picture of its own, its top-left at (x, y); a higher z stands in
    // front.
    void object(const char* kind, const Canvas& picture, int x, int y, int z) {
        const std::string name = std::to_string(objects_++);
        set_.frame("Map.nx", std::string("Obj/") + kSet + ".img/field/" + kind + "/" + name, 0, picture, {0, 0}, 0);
        NxWriter::Node& o = layer_["obj"][name];
        o["oS"] = kSet;
        o["l0"] = "field";
        o["l1"] = kind;
        o["l2"] = name;
        o["x"] = x;
        o["y"] = y;
        o["z"] = z;
        o["f"] = 0;
    }

    // Grass along a level line from x1 to x2, with earth down to `bottom`
    // (a row of slab when there is none).
    void level(int x1, int x2, int y, int bottom) {
        for (int x = x1; x < x2; x += kTile) {
            tile("enH0", x, y - kGrassAbove);
            if (bottom <= y) {
                tile("slab", x, y);
                continue;
            }
            for (int down = y; down < bottom; down += kTile) tile("bsc", x, down);
        }
    }

    // A stone column from top to the bottom of the view, grass on its top,
    // `columns` tiles wide from x.
    void wall(int x, int columns, int top) {
        for (const int end = x + columns * kTile; x < end; x += kTile) {
            for (int y = top; y < kViewBottom; y += kTile) tile("stone", x, y);
            tile("enH0", x, top - kGrassAbove);
        }
    }

private:
    DemoArchiveSet& set_;
    NxWriter::Node& layer_;
    int tiles_ = 0;
    int objects_ = 0;
};

void add_art(DemoArchiveSet& set) {
    const std::string tiles = std::string("Tile/") + kSet + ".img/";
    set.image("Map.nx", tiles + "bsc/0", earth_tile(), {0, 0})["z"] = 1;
    set.image("Map.nx", tiles + "slab/0", slab_tile(), {0, 0})["z"] = 1;
    set.image("Map.nx", tiles + "stone/0", stone_tile(), {0, 0})["z"] = 1;
    set.image("Map.nx", tiles + "enH0/0", grass_tile(), {0, 0})["z"] = 2;

    const std::string back = std::string("Back/") + kSet + ".img/back/";
    set.image("Map.nx", back + "0", sky_picture(), {0, 0});
    set.image("Map.nx", back + "1", mountains_picture(), {0, 0});
    set.image("Map.nx", back + "2", mountains_foot_picture(), {0, 0});
}

void add_backgrounds(NxWriter::Node& map) {
    const auto entry = [&map](const char* index, int no, int rate, int y) {
        NxWriter::Node& b = map["back"][index];
        b["bS"] = kSet;
        b["no"] = no;
        b["type"] = 1;  // tiled across
        b["rx"] = rate;
        b["ry"] = rate;
        b["x"] = 0;
        b["y"] = y;
        b["a"] = 255;
        b["ani"] = 0;
        b["f"] = 0;
    };
    // The sky stays on the screen; the mountains follow the camera at a
    // fifth of its pace.
    entry("0", 0, 0, -600);
    constexpr int mountains_top = -200;
    entry("1", 1, -20, mountains_top);
    entry("2", 2, -20, mountains_top + kMountainsHeight);
}

// Draws every foothold, wall and ladder of the layout.
void add_scenery(DemoArchiveSet& set, NxWriter::Node& map, const layouts::MapLayout& layout) {
    FieldLayer layer(set, map["0"]);
    for (const layouts::FootholdLine& fh : layout.footholds) {
        if (fh.x1 == fh.x2) {
            const int top = std::min(fh.y1, fh.y2);
            const int bottom = std::max(fh.y1, fh.y2);
            if (bottom - top <= kTile) {
                // A short wall on a platform: a post.
                layer.object("post", post_picture(bottom - top), fh.x1 - 5, top, 2);
            } else if (fh.x1 <= 0) {
                // The field's left end: the cliff reaches out of the view.
                const int columns = (fh.x1 - kViewLeft) / kTile + 1;
                layer.wall(fh.x1 - columns * kTile, columns, top);
            } else {
                layer.wall(fh.x1, 1, top);
            }
            continue;
        }
        const int left = std::min(fh.x1, fh.x2);
        const int right = std::max(fh.x1, fh.x2);
        if (fh.y1 != fh.y2) {
            int x = 0;
            int y = 0;
            const Canvas slab = sloped_slab(fh, x, y);
            layer.object("slope", slab, x, y, 1);
            continue;
        }
        // On the ground line or below it the earth reaches the bottom of the
        // view; above it a platform floats.
        layer.level(left, right, fh.y1, fh.y1 >= 0 ? kViewBottom : fh.y1);
        if (fh.y1 < -kIslandHeight) {
            const int width = right - left + 40;
            layer.object("rock", island_rock(width), left - 20, fh.y1 + kSlabDepth - 4, 1);
        }
    }
    for (const layouts::LadderLine& ladder : layout.ladders) {
        const int length = ladder.y2 - ladder.y1;
        if (ladder.ladder)
            layer.object("ladder", ladder_picture(length), ladder.x - 12, ladder.y1, 3);
        else
            layer.object("rope", rope_picture(length), ladder.x - 5, ladder.y1, 3);
    }
}

}  // namespace autoplay_field_helpers
}  // namespace

void add_autoplay_field(DemoArchiveSet& set) {
    using namespace autoplay_field_helpers;
    NxWriter::Node& map = autoplay_field_node(set);
    NxWriter::Node& info = map["info"];
    info["VRLeft"] = kViewLeft;
    info["VRRight"] = kViewRight;
    info["VRTop"] = kViewTop;
    info["VRBottom"] = kViewBottom;
    info["bgm"] = "DemoBgm/Meadow";
    layouts::write_layout(map, layouts::autoplay_field());
    NxWriter::Node& spawn = map["portal"]["0"];
    spawn["pt"] = 0;
    spawn["pn"] = "sp";
    spawn["tn"] = "";
    spawn["tm"] = 999999999;
    spawn["x"] = 600;
    spawn["y"] = 0;
}

void add_autoplay_field_art(DemoArchiveSet& set) {
    using namespace autoplay_field_helpers;
    add_art(set);
    NxWriter::Node& map = autoplay_field_node(set);
    add_backgrounds(map);
    add_scenery(set, map, layouts::autoplay_field());
}

}  // namespace pq::demo
