// The ground of the two demo maps (Map.nx Map/Map1/100000000.img and
// 100000001.img), each 3000 px wide: the info node with the camera range and
// the music, a chain of footholds along y 0 with a small hill, walls at both
// ends, a platform 250 px up with a ladder and a rope to it, two seats, and
// the portals (the spawn point, a visible portal to the other map, a hidden
// one, and a pair that leads up to the platform and back). Also the shared
// portal art (Map.nx MapHelper.img/portal/game) and the maps' music track
// (Sound.nx DemoBgm.img/Meadow). The scenery is another contributor's.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "demodata/art/canvas.h"
#include "demodata/audio/synth.h"
#include "demodata/content/demo_map_ground.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace demo_maps_helpers {

constexpr float kPi = 3.14159265f;
constexpr int kFirstMap = 100000000;
constexpr int kSecondMap = 100000001;
constexpr int kNoMap = 999999999;
constexpr int kPlatformY = -250;

struct FootholdLine {
    int id;
    int x1;
    int y1;
    int x2;
    int y2;
    int prev;
    int next;
};

// The ground chain, left wall to right wall, and the separate platform.
const std::vector<FootholdLine> kGround = {
    {1, 0, -500, 0, 0, 0, 2},          // left wall
    {2, 0, 0, 1500, 0, 1, 3},
    {3, 1500, 0, 1800, -60, 2, 4},     // up the hill
    {4, 1800, -60, 2200, -60, 3, 5},
    {5, 2200, -60, 2500, 0, 4, 6},     // and down
    {6, 2500, 0, 3000, 0, 5, 7},
    {7, 3000, 0, 3000, -500, 6, 0},    // right wall
};
const FootholdLine kPlatform = {20, 600, kPlatformY, 1100, kPlatformY, 0, 0};

struct PortalSpot {
    const char* id;
    int type;
    std::string name;
    std::string target_name;
    int target_map;
    int x;
    int y;
};

void add_footholds(NxWriter::Node& map) {
    for (const FootholdLine& f : kGround) {
        NxWriter::Node& node = map["foothold"]["0"]["0"][std::to_string(f.id)];
        node["x1"] = f.x1;
        node["y1"] = f.y1;
        node["x2"] = f.x2;
        node["y2"] = f.y2;
        node["prev"] = f.prev;
        node["next"] = f.next;
    }
    NxWriter::Node& node = map["foothold"]["1"]["0"][std::to_string(kPlatform.id)];
    node["x1"] = kPlatform.x1;
    node["y1"] = kPlatform.y1;
    node["x2"] = kPlatform.x2;
    node["y2"] = kPlatform.y2;
    node["prev"] = 0;
    node["next"] = 0;
}

void add_map(DemoArchiveSet& set, int mapid, int other) {
    NxWriter::Node& map = set.node("Map.nx", "Map/Map1/" + std::to_string(mapid) + ".img");
    NxWriter::Node& info = map["info"];
    info["VRLeft"] = -100;
    info["VRRight"] = 3100;
    info["VRTop"] = -800;
    info["VRBottom"] = 300;
    info["bgm"] = "DemoBgm/Meadow";

    add_footholds(map);

    // The ladder reaches down to the ground, where Up at its foot takes hold
    // (the client looks 5 px above the feet); the rope hangs 30 px above it
    // and is caught by a jump.
    NxWriter::Node& ladder = map["ladderRope"]["1"];
    ladder["x"] = 700;
    ladder["y1"] = kPlatformY;
    ladder["y2"] = 0;
    ladder["l"] = 1;
    NxWriter::Node& rope = map["ladderRope"]["2"];
    rope["x"] = 1000;
    rope["y1"] = kPlatformY + 5;
    rope["y2"] = -30;
    rope["l"] = 0;

    map["seat"]["0"] = NxVector{400, 0};
    map["seat"]["1"] = NxVector{2700, 0};

    // The exit to the other map stands at the far end of the first map and at
    // the near end of the second, so walking on leads round.
    const bool first = mapid == kFirstMap;
    const std::string own = first ? "00" : "01";
    const std::vector<PortalSpot> portals = {
        {"0", 0, "sp", "", kNoMap, first ? 200 : 2800, 0},
        {"1", 2, first ? "east00" : "west01", first ? "west01" : "east00", other, first ? 2850 : 150, 0},
        {"2", 10, "hidden" + own, "sp", other, 2000, -60},
        {"3", 2, "up" + own, "down" + own, mapid, 500, 0},
        {"4", 2, "down" + own, "up" + own, mapid, 1000, kPlatformY},
    };
    for (const PortalSpot& p : portals) {
        NxWriter::Node& node = map["portal"][p.id];
        node["pt"] = p.type;
        node["pn"] = p.name;
        node["tn"] = p.target_name;
        node["tm"] = p.target_map;
        node["x"] = p.x;
        node["y"] = p.y;
    }
}

// A vertical oval of light: rings that turn with the frame, over a soft glow.
Canvas portal_frame(int index, int count, Rgba colour, float strength) {
    constexpr int w = 90;
    constexpr int h = 130;
    Canvas c(w, h);
    const float cx = w / 2.0f;
    const float cy = h / 2.0f + 5;
    const auto oval = [cx, cy](float rx, float ry) {
        return [=](float x, float y) {
            const float dx = (x - cx) / rx;
            const float dy = (y - cy) / ry;
            return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
        };
    };
    c.fill_sdf(0, 0, w, h, oval(34, 54), radial({cx, cy}, 50, with_alpha(colour, 0.45f * strength), with_alpha(colour, 0.05f * strength)));
    const float turn = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
    for (int ring = 0; ring < 3; ++ring) {
        const float rx = 14.0f + 9.0f * static_cast<float>(ring);
        const float ry = rx * 1.6f;
        const auto ring_sdf = [=](float x, float y) { return std::abs(oval(rx, ry)(x, y)) - 2.0f; };
        const float phase = turn + static_cast<float>(ring) * 2.1f;
        const Paint shimmer = [=](float x, float y) {
            const float angle = std::atan2(y - cy, x - cx);
            const float light = 0.5f + 0.5f * std::cos(angle - phase);
            return with_alpha(mix(colour, rgb(0xFFFFFF), light * 0.6f), (0.35f + 0.65f * light) * strength);
        };
        c.fill_sdf(0, 0, w, h, ring_sdf, shimmer);
    }
    return c;
}

std::vector<Canvas> portal_frames(Rgba colour, float strength) {
    constexpr int frames = 8;
    std::vector<Canvas> out;
    for (int i = 0; i < frames; ++i)
        out.push_back(portal_frame(i, frames, colour, strength));
    return out;
}

void add_portal_art(DemoArchiveSet& set) {
    // Drawn once per process, like the music.
    static const std::vector<Canvas> shown = portal_frames(rgb(0x6FC3FF), 1.0f);
    // The hidden portal: fainter and warmer, shown only while touched.
    static const std::vector<Canvas> hidden = portal_frames(rgb(0xFFC46F), 0.7f);
    for (size_t i = 0; i < shown.size(); ++i)
        set.frame("Map.nx", "MapHelper.img/portal/game/pv", static_cast<int>(i), shown[i], {45, 125}, 100);
    for (size_t i = 0; i < hidden.size(); ++i)
        set.frame("Map.nx", "MapHelper.img/portal/game/ph/default/portalContinue", static_cast<int>(i), hidden[i],
                  {45, 125}, 100);
}

// A light eight-bar loop in G major over a walking bass, for the fields.
std::vector<uint8_t> meadow_loop() {
    constexpr float beat = 60.0f / 100.0f;
    constexpr float bar = 4 * beat;
    // Chord roots as semitones from A4: G3 = -14, E3 = -17, C3 = -21, D3 = -19.
    const float roots[] = {-14, -17, -21, -19, -14, -17, -21, -19};
    const float melody[] = {10, 14, 12, 10, 7, 10, 9, 5, 10, 14, 17, 14, 12, 10, 9, 10};
    std::vector<Note> notes;
    for (int b = 0; b < 8; ++b) {
        const float start = static_cast<float>(b) * bar;
        const float root = roots[b];
        const bool minor = b % 4 == 1;
        for (int q = 0; q < 4; ++q) {
            const float pitch = root - 12 + (q % 2 == 0 ? 0.0f : 7.0f);
            notes.push_back({start + static_cast<float>(q) * beat, beat * 0.9f, semitone(pitch), semitone(pitch),
                             Wave::SINE, 0.3f, 0.01f, 2.0f});
        }
        for (float step : {0.0f, minor ? 3.0f : 4.0f, 7.0f}) {
            notes.push_back({start, bar, semitone(root + 12 + step), semitone(root + 12 + step), Wave::TRIANGLE,
                             0.07f, 0.3f, 0.5f});
        }
        for (int half = 0; half < 2; ++half) {
            const float pitch = melody[b * 2 + half];
            notes.push_back({start + static_cast<float>(half) * 2 * beat, beat * 1.8f, semitone(pitch),
                             semitone(pitch), Wave::BELL, 0.15f, 0.006f, 1.6f});
        }
    }
    return wav_file(synthesize(notes, 8 * bar, true));
}

void add_music(DemoArchiveSet& set) {
    // Mixing the loop takes most of the time of building the demo maps, and
    // the tests build them again for every case: mixed once per process.
    static const std::vector<uint8_t> loop = meadow_loop();
    set.sound("Sound.nx", "DemoBgm.img/Meadow", loop);
}

}  // namespace demo_maps_helpers
}  // namespace

std::vector<DemoGroundLine> demo_map_ground() {
    using namespace demo_maps_helpers;
    std::vector<DemoGroundLine> lines;
    for (const FootholdLine& f : kGround)
        lines.push_back({f.x1, f.y1, f.x2, f.y2});
    lines.push_back({kPlatform.x1, kPlatform.y1, kPlatform.x2, kPlatform.y2});
    return lines;
}

void add_demo_maps(DemoArchiveSet& set) {
    using namespace demo_maps_helpers;
    add_map(set, kFirstMap, kSecondMap);
    add_map(set, kSecondMap, kFirstMap);
    add_portal_art(set);
    add_music(set);
}

}  // namespace pq::demo
