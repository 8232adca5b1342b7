// The scenery of the two demo maps (Map.nx Map/Map1/100000000.img and
// 100000001.img): a sky picture, a parallax hill layer, drifting clouds and a
// front row of bushes; the sun, moon and stars with the day-cycle keys in
// Etc.nx QuillBalance.img; a ground tile set laid along the floor at y 0
// across the whole camera range and down to its bottom, and along the
// platform; the ladder and the rope up to it; an animated banner; a switchable mist plate; a screen effect;
// and a snowfall weather item. The maps' info, footholds and portals are
// written by the map contributor.

#include <algorithm>
#include <cmath>
#include <string>

#include "demodata/art/canvas.h"
#include "demodata/art/noise.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_scenery_helpers {

constexpr const char* kMaps[] = {"Map/Map1/100000000.img", "Map/Map1/100000001.img"};
constexpr int kTileWidth = 90;
constexpr int kTileHeight = 60;
// The camera range of the maps (their info node): the ground covers it.
constexpr int kViewLeft = -100;
constexpr int kViewRight = 3100;
constexpr int kViewBottom = 300;
// The platform, the ladder and the rope of the map contributor.
constexpr int kPlatformLeft = 600;
constexpr int kPlatformRight = 1100;
constexpr int kPlatformY = -250;
constexpr int kLadderX = 700;
constexpr int kLadderBottom = 0;
constexpr int kRopeX = 1000;
constexpr int kRopeTop = kPlatformY + 5;
constexpr int kRopeBottom = -30;
constexpr float kPi = 3.14159265f;

Canvas sky_picture() {
    Canvas c(256, 768);
    c.fill(vertical(0, rgb(0x2C5AA8), 768, rgb(0xC9E2F2)));
    return c;
}

Canvas hills_picture() {
    constexpr int w = 600;
    constexpr int h = 220;
    Canvas c(w, h);
    std::vector<Vec2> points;
    for (int x = 0; x <= w; x += 4) {
        // Periodic over the width, so the tiled copies join.
        const float fx = static_cast<float>(x);
        points.push_back({fx, 90 + 40 * std::sin(fx / w * 2 * kPi) + 18 * std::sin(fx / w * 6 * kPi + 1)});
    }
    points.push_back({static_cast<float>(w), static_cast<float>(h)});
    points.push_back({0, static_cast<float>(h)});
    c.polygon(points, vertical(40, rgb(0x5E9E58), h, rgb(0x2F5E36)));
    return c;
}

Canvas cloud_picture() {
    Canvas c(300, 90);
    const Rgba white = rgb(0xFFFFFF, 0.85f);
    c.circle(80, 55, 30, solid(white));
    c.circle(130, 40, 38, solid(white));
    c.circle(185, 52, 30, solid(white));
    c.rounded_rect(60, 50, 215, 82, 16, solid(white));
    return c;
}

Canvas bushes_picture() {
    Canvas c(400, 60);
    for (int i = 0; i < 5; ++i) {
        const float x = 40.0f + 80.0f * static_cast<float>(i);
        c.circle(x, 45, 28, solid(rgb(i % 2 ? 0x2E6B33 : 0x3B7F3C)));
    }
    return c;
}

Canvas mist_picture() {
    Canvas c(400, 120);
    c.fill([](float x, float y) {
        const float edge = smoothstep(0, 60, x) * (1 - smoothstep(340, 400, x)) * smoothstep(0, 40, y) *
                           (1 - smoothstep(80, 120, y));
        return Rgba{0.9f, 0.93f, 1.0f, 0.55f * edge};
    });
    return c;
}

Canvas disc(int size, Rgba colour, float glow) {
    Canvas c(size, size);
    const float r = static_cast<float>(size) / 2;
    if (glow > 0) {
        c.fill(radial({r, r}, r, with_alpha(colour, glow), with_alpha(colour, 0)));
    } else {
        c.circle(r, r, r - 1, solid(colour));
    }
    return c;
}

Canvas star_picture(int size) {
    Canvas c(size, size);
    const float m = static_cast<float>(size) / 2;
    c.circle(m, m, m / 2, solid(rgb(0xFFFFFF)));
    c.rect(m - 0.5f, 0, m + 0.5f, static_cast<float>(size), solid(rgb(0xFFFFFF, 0.6f)));
    c.rect(0, m - 0.5f, static_cast<float>(size), m + 0.5f, solid(rgb(0xFFFFFF, 0.6f)));
    return c;
}

Canvas ground_picture() {
    Canvas c(kTileWidth, kTileHeight);
    c.fill([](float x, float y) {
        const float n = fbm(x / 12.0f, y / 12.0f, 31, 3);
        return mix(rgb(0x7A5433), rgb(0x5C3D22), n);
    });
    return c;
}

Canvas grass_edge_picture() {
    Canvas c(kTileWidth, 14);
    c.rect(0, 2, kTileWidth, 14, solid(rgb(0x4E9A3A)));
    for (int x = 2; x < kTileWidth; x += 6) {
        const float fx = static_cast<float>(x);
        c.rect(fx, 0, fx + 2, 3, solid(rgb(0x62B44A)));
    }
    return c;
}

// Two rails with rungs every 12 px.
Canvas ladder_picture(int height) {
    Canvas c(24, height);
    const Paint wood = solid(rgb(0x8A5A2E));
    c.rect(1, 0, 4, static_cast<float>(height), wood);
    c.rect(20, 0, 23, static_cast<float>(height), wood);
    for (int y = 6; y < height; y += 12) {
        const float fy = static_cast<float>(y);
        c.rect(4, fy, 20, fy + 3, solid(rgb(0xA8733F)));
    }
    return c;
}

// A twisted rope: a light strand crossing a darker one.
Canvas rope_picture(int height) {
    Canvas c(6, height);
    c.rect(1, 0, 5, static_cast<float>(height), solid(rgb(0xB89A62)));
    for (int y = 0; y < height; y += 6) {
        const float fy = static_cast<float>(y);
        c.rect(1, fy, 5, fy + 2, solid(rgb(0x8C7344)));
    }
    return c;
}

Canvas banner_frame(int frame) {
    Canvas c(40, 90);
    c.rect(2, 0, 5, 90, solid(rgb(0x6B4A2B)));
    std::vector<Vec2> cloth;
    for (int y = 6; y <= 46; y += 4) {
        const float fy = static_cast<float>(y);
        cloth.push_back({6 + 28 + 3 * std::sin(fy / 9 + static_cast<float>(frame) * kPi / 2), fy});
    }
    cloth.push_back({6, 46});
    cloth.push_back({6, 6});
    c.polygon(cloth, solid(rgb(0xC23B3B)));
    return c;
}

Canvas effect_frame(int frame) {
    Canvas c(200, 60);
    const float grow = 0.6f + 0.2f * static_cast<float>(frame);
    c.rounded_rect(100 - 90 * grow, 30 - 25 * grow, 100 + 90 * grow, 30 + 25 * grow, 12,
                   solid(rgb(0xF7D65A, 0.9f)));
    return c;
}

void add_back_entry(NxWriter::Node& node, int no, int type, int rx, int ry, int x, int y, int alpha) {
    node["bS"] = "demoField";
    node["no"] = no;
    node["type"] = type;
    node["rx"] = rx;
    node["ry"] = ry;
    node["x"] = x;
    node["y"] = y;
    node["a"] = alpha;
    node["ani"] = 0;
    node["f"] = 0;
}

void add_art(DemoArchiveSet& set) {
    // Backgrounds: 0 sky, 1 hills, 2 cloud, 3 bushes, 4 mist (the obstacle).
    set.image("Map.nx", "Back/demoField.img/back/0", sky_picture(), {0, 0});
    set.image("Map.nx", "Back/demoField.img/back/1", hills_picture(), {0, 0});
    set.image("Map.nx", "Back/demoField.img/back/2", cloud_picture(), {0, 0});
    set.image("Map.nx", "Back/demoField.img/back/3", bushes_picture(), {0, 60});
    set.image("Map.nx", "Back/demoField.img/back/4", mist_picture(), {200, 60});

    set.image("Map.nx", "Back/demoField.img/sky/sun/low", disc(48, rgb(0xFFB347), 0), {24, 24});
    set.image("Map.nx", "Back/demoField.img/sky/sun/high", disc(48, rgb(0xFFF6D0), 0), {24, 24});
    set.image("Map.nx", "Back/demoField.img/sky/sun/glow", disc(160, rgb(0xFFE9A0), 0.7f), {80, 80});
    set.image("Map.nx", "Back/demoField.img/sky/moon/body", disc(40, rgb(0xE8ECF4), 0), {20, 20});
    set.image("Map.nx", "Back/demoField.img/sky/moon/glow", disc(120, rgb(0xB8C8F0), 0.5f), {60, 60});
    set.image("Map.nx", "Back/demoField.img/sky/star/0", star_picture(7), {3, 3});
    set.image("Map.nx", "Back/demoField.img/sky/star/1", star_picture(5), {2, 2});

    // Tiles: the ground body hangs below the floor line, the grass edge sits on it.
    set.image("Map.nx", "Tile/demoGround.img/bsc/0", ground_picture(), {0, 0})["z"] = 1;
    auto& edge = set.image("Map.nx", "Tile/demoGround.img/enH0/0", grass_edge_picture(), {0, 7});
    edge["z"] = 0;
    edge["zM"] = 2;

    // The climbing art hangs from its top: the origin is the top middle.
    set.frame("Map.nx", "Obj/demoDeco.img/climb/ladder/0", 0, ladder_picture(kLadderBottom - kPlatformY), {12, 0},
              1000);
    set.frame("Map.nx", "Obj/demoDeco.img/climb/rope/0", 0, rope_picture(kRopeBottom - kRopeTop), {3, 0}, 1000);

    for (int i = 0; i < 4; ++i) {
        set.frame("Map.nx", "Obj/demoDeco.img/town/flag/banner", i, banner_frame(i), {4, 90}, 180);
    }
    for (int i = 0; i < 4; ++i) {
        set.frame("Map.nx", "Effect.img/demo/welcome", i, effect_frame(i), {100, 30}, 150);
    }

    // Weather item 5120000: a snowfall from Map.nx Obj/demoWeather.img/snow.
    set.image("Map.nx", "Obj/demoWeather.img/snow/0", disc(12, rgb(0xFFFFFF), 0), {6, 6});
    set.node("Item.nx", "Cash/0512.img/05120000/info/path") = "Map/Obj/demoWeather.img/snow";
}

void add_map(DemoArchiveSet& set, const std::string& map) {
    auto& back = set.node("Map.nx", map + "/back");
    add_back_entry(back["0"], 0, 1, 0, 0, 0, -384, 255);      // sky, pinned to the screen
    add_back_entry(back["1"], 1, 1, -50, -50, 0, -120, 255);  // hills with parallax
    add_back_entry(back["2"], 2, 4, 8, 0, 0, -300, 200);      // drifting cloud
    back["2"]["cx"] = 700;
    add_back_entry(back["3"], 3, 1, -100, -100, 0, 20, 255);  // bushes in front
    back["3"]["front"] = 1;

    auto& layer = set.node("Map.nx", map + "/0");
    layer["info"]["tS"] = "demoGround";
    int index = 0;
    const auto add_tile = [](NxWriter::Node& tiles, int& next, const char* u, int x, int y) {
        auto& tile = tiles[std::to_string(next++)];
        tile["u"] = u;
        tile["no"] = 0;
        tile["x"] = x;
        tile["y"] = y;
    };
    // From the left edge of the camera range to its right edge, so no gap
    // shows beyond the walls, and down to its bottom.
    for (int x = kViewLeft - kTileWidth; x < kViewRight; x += kTileWidth) {
        add_tile(layer["tile"], index, "enH0", x, 0);
        for (int y = 0; y < kViewBottom; y += kTileHeight) add_tile(layer["tile"], index, "bsc", x, y);
    }
    auto& banner = layer["obj"]["0"];
    banner["oS"] = "demoDeco";
    banner["l0"] = "town";
    banner["l1"] = "flag";
    banner["l2"] = "banner";
    banner["x"] = 420;
    banner["y"] = 0;
    banner["z"] = 3;
    banner["f"] = 0;

    // The platform sits on layer 1 with its foothold; the last tile ends
    // flush with the platform's right end.
    auto& upper = set.node("Map.nx", map + "/1");
    upper["info"]["tS"] = "demoGround";
    int upper_index = 0;
    for (int x = kPlatformLeft; x < kPlatformRight; x += kTileWidth) {
        const int left = std::min(x, kPlatformRight - kTileWidth);
        add_tile(upper["tile"], upper_index, "bsc", left, kPlatformY);
        add_tile(upper["tile"], upper_index, "enH0", left, kPlatformY);
    }
    const auto add_climb = [&upper](const char* id, const char* kind, int x, int y) {
        auto& obj = upper["obj"][id];
        obj["oS"] = "demoDeco";
        obj["l0"] = "climb";
        obj["l1"] = kind;
        obj["l2"] = "0";
        obj["x"] = x;
        obj["y"] = y;
        obj["z"] = 1;
        obj["f"] = 0;
    };
    add_climb("0", "ladder", kLadderX, kPlatformY);
    add_climb("1", "rope", kRopeX, kRopeTop);

    auto& mist = set.node("Map.nx", map + "/env/0");
    add_back_entry(mist, 4, 0, -100, -100, 1500, -40, 255);
}

void add_balance(DemoArchiveSet& set) {
    auto& balance = set.node("Etc.nx", "QuillBalance.img");
    balance["bountyMinGold"] = 1000;
    balance["bountyBuyoutPercent"] = 100;
    balance["bountyTakebackFeePercent"] = 10;
    balance["bountyClaimDays"] = 7;
    balance["skyHorizonY"] = 420;
    balance["skyArcTopY"] = 90;
    balance["skyMarginX"] = 60;
    balance["starCount"] = 45;
    balance["starBrightness"] = 85;
    balance["starTwinkleMs"] = 2400;
    balance["nightSky"] = 55;
    balance["nightSkyColor"] = 0x0B1030;
    balance["sunGlow"] = 60;
    balance["moonGlow"] = 45;
    balance["dayCycleMin"] = 120;
    balance["dawnMin"] = 10;
    balance["dayMin"] = 60;
    balance["duskMin"] = 10;
    balance["nightMin"] = 40;
    balance["dawnTint"] = 25;
    balance["duskTint"] = 30;
    balance["nightTint"] = 35;
    balance["nightDarkness"] = 50;
    balance["dawnColor"] = 0xFF9A5A;
    balance["duskColor"] = 0xC0508A;
    balance["nightColor"] = 0x101840;
    // The flasks' capacity when the server sends none.
    balance["flaskCap"] = 500000;
    // The guild window's city tabs: the smallest deposit, the members
    // monuments need, the fee ceiling when the server names none, and the
    // length of a game day.
    balance["cityDepositMin"] = 1000;
    balance["cityMinMembers"] = 9;
    balance["citizenFeeMax"] = 1000000;
    balance["citizenDayS"] = 7200;
    // The city siege: one counted hit on a monument per 400 ms, worth 40
    // more for each Siege level.
    balance["cityHitGapMs"] = 400;
    for (int level = 0; level < 10; ++level)
        balance["citySiegeHit"][std::to_string(level)] = 40 * (level + 1);
}

}  // namespace demo_scenery_helpers
}  // namespace

void add_demo_scenery(DemoArchiveSet& set) {
    using namespace demo_scenery_helpers;
    add_art(set);
    for (const char* map : kMaps) {
        add_map(set, map);
    }
    add_balance(set);
}

}  // namespace pq::demo
