#pragma once

#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/npc.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "nxwrite/nx_writer.h"

#include <cstdint>
#include <string>

namespace pq::test {

// Npc.nx, String.nx and the quest-mark art (UI.nx) of the NPC tests:
// - 2100 "Ann" ("Guide"): "stand" and "move", each of two 30 x 60 frames
//   (origin (15, 60)) of 30 s, so no test sees a random pose change; shop 1.
// - 9000000 "Linked" ("Own line"): only info/link "0002100".
// - 2200 "Quiet": hideName, a 20 x 20 "stand".
// - 4000: three lines ("say" says "Hello", "stand" "Second" and "Third").
// - 2000: one line; 6000 a "stand" without speak nodes.
// The marks 1, 2, 3 are 11, 12 and 13 px squares with origin (0, 0).
inline void write_npc_archives(NxWriter& npc, NxWriter& strings, NxWriter& ui) {
    auto frames = [](NxWriter::Node& node, uint16_t w, uint16_t h) {
        for (const char* i : {"0", "1"}) {
            node[i] = NxPixels::solid(w, h, 40, 80, 120);
            node[i]["origin"] = NxVector{static_cast<int32_t>(w / 2), h};
            node[i]["delay"] = 30000;
        }
    };
    auto& ann = npc.root()["0002100.img"];
    frames(ann["stand"], 30, 60);
    frames(ann["move"], 30, 60);
    ann["info"]["shop"] = 1;
    npc.root()["9000000.img"]["info"]["link"] = "0002100";
    auto& quiet = npc.root()["0002200.img"];
    frames(quiet["stand"], 20, 20);
    quiet["info"]["hideName"] = 1;
    auto& talker = npc.root()["0004000.img"];
    frames(talker["stand"], 20, 40);
    frames(talker["say"], 20, 40);
    talker["say"]["speak"]["0"] = "d0";
    talker["stand"]["speak"]["0"] = "d1";
    talker["stand"]["speak"]["1"] = "d2";
    auto& slow = npc.root()["0002000.img"];
    frames(slow["stand"], 20, 40);
    slow["stand"]["speak"]["0"] = "d0";
    frames(npc.root()["0006000.img"]["stand"], 20, 40);

    auto& names = strings.root()["Npc.img"];
    names["2100"]["name"] = "Ann";
    names["2100"]["func"] = "Guide";
    names["9000000"]["name"] = "Linked";
    names["9000000"]["func"] = "Own line";
    names["2200"]["name"] = "Quiet";
    names["4000"]["name"] = "Talker";
    names["4000"]["d0"] = "Hello";
    names["4000"]["d1"] = "Second";
    names["4000"]["d2"] = "Third";
    names["2000"]["d0"] = "Slow";

    auto& icons = ui.root()["UIWindow.img"]["QuestIcon"];
    for (int i = 0; i < 3; ++i) {
        const auto side = static_cast<uint16_t>(11 + i);
        icons[std::to_string(i)]["0"] = NxPixels::solid(side, side, 0, 200, 200);
        icons[std::to_string(i)]["0"]["origin"] = NxVector{0, 0};
    }
}

// One quest of Quest.nx: QuestInfo.img/<id>/name and Check.img/<id>/{0,1}.
inline void write_quest(NxWriter& quest, const std::string& id, int32_t start_npc, int32_t end_npc) {
    quest.root()["QuestInfo.img"][id]["name"] = "Quest " + id;
    quest.root()["Check.img"][id]["0"]["npc"] = start_npc;
    quest.root()["Check.img"][id]["1"]["npc"] = end_npc;
}

// A steady clock the tests move by hand.
struct FakeClock {
    static inline int64_t now_ns = 0;
    static int64_t read() { return now_ns; }
    static void advance_ms(int64_t ms) { now_ns += ms * 1000000; }
    // The tracker forgets everything and reads this clock from a fresh start.
    static void install() {
        now_ns = int64_t{1} << 40;
        NpcResponseTracker::get().reset(&FakeClock::read);
    }
};

}  // namespace pq::test
