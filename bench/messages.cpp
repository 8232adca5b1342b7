// Costs of the messages from the server:
//   - opcode 39 mode 1 state 1 end to end: the quest record goes into the
//     player's quest log, a status line is shown, and the quest marks of 20
//     NPCs are refreshed over a generated Quest.nx of 3,000 quests;
//   - opcode 162 into a chat log of 1,000 lines.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/messaging/chat_received_handler.h"
#include "net/handlers/messaging/show_status_info_handler.h"
#include "nxwrite/nx_writer.h"
#include "render/graphics_gl.h"
#include "support/demo_archives.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_messenger.h"

namespace {

using P = pq::Point<int16_t>;

// A game interface of only the windows the messages reach.
const pq::UIStateGame::StartWindow MESSAGE_WINDOWS[] = {
    {pq::UIElement::STATUSMESSENGER, "UIStatusMessenger",
     [](pq::UIStateGame& s) { s.emplace<pq::UIStatusMessenger>(); }},
    {pq::UIElement::CHATBAR, "UIChatBar", [](pq::UIStateGame& s) { s.emplace<pq::UIChatBar>(P(0, 0)); }},
};

class MessageHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(MESSAGE_WINDOWS);
    }
    void play_sound(pq::Sound::Name) override {}
};

// The demo archives, 3,000 quests (each offered by one of 100 NPC templates
// from level 200 on, so every NPC walks the whole list), a floor, the
// renderer and the message windows.
struct Setup {
    pq::bench::DemoArchiveFolder folder{"pq_messages_bench"};
    std::string quest_path = (std::filesystem::temp_directory_path() / "bench_messages_quest.nx").string();
    std::string floor_path = (std::filesystem::temp_directory_path() / "bench_messages_floor.nx").string();
    std::unique_ptr<pq::NxFile> quests;
    std::unique_ptr<pq::NxFile> floor;
    pq::Physics physics;

    Setup() {
        for (auto [root, name] : {std::pair{&pq::nx_npc, "Npc.nx"}, {&pq::nx_string, "String.nx"},
                                  {&pq::nx_ui, "UI.nx"}, {&pq::nx_item, "Item.nx"}}) {
            folder.open(*root, name);
        }
        pq::bench::start_null_renderer();
        pq::NxWriter q;
        for (int i = 1; i <= 3000; ++i) {
            const std::string id = std::to_string(i);
            q.root()["QuestInfo.img"][id]["name"] = "Quest " + id;
            q.root()["Check.img"][id]["0"]["npc"] = 3000 + i % 100;
            q.root()["Check.img"][id]["0"]["lvmin"] = 200;
            q.root()["Check.img"][id]["1"]["npc"] = 3000 + i % 100;
        }
        q.save(quest_path);
        quests = std::make_unique<pq::NxFile>(quest_path);
        pq::nx_quest = quests->root();
        pq::NxWriter w;
        auto& fh = w.root()["foothold"]["0"]["0"]["1"];
        fh["x1"] = -10000;
        fh["y1"] = 300;
        fh["x2"] = 10000;
        fh["y2"] = 300;
        w.save(floor_path);
        floor = std::make_unique<pq::NxFile>(floor_path);
        physics = pq::Physics(floor->root()["foothold"]);
        pq::UI::get().set_host(std::make_unique<MessageHost>());
        pq::UI::get().change_state(1);
    }
    ~Setup() {
        pq::UI::get().change_state(0);
        pq::nx_quest = pq::NxNode();
        quests.reset();
        floor.reset();
        std::filesystem::remove(quest_path);
        std::filesystem::remove(floor_path);
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// A body of bytes with little-endian fields.
struct Body {
    std::vector<int8_t> bytes;
    Body& i8(int8_t v) {
        bytes.push_back(v);
        return *this;
    }
    Body& i16(int16_t v) { return i8(static_cast<int8_t>(v & 0xFF)).i8(static_cast<int8_t>(v >> 8)); }
    Body& i32(int32_t v) { return i16(static_cast<int16_t>(v & 0xFFFF)).i16(static_cast<int16_t>(v >> 16)); }
    Body& str(const std::string& s) {
        i16(static_cast<int16_t>(s.size()));
        for (char c : s)
            i8(static_cast<int8_t>(c));
        return *this;
    }
};

void BM_QuestRecordWith20NpcMarks(benchmark::State& state) {
    Setup& s = setup();
    pq::MapNpcs& npcs = pq::Stage::get().get_npcs();
    npcs.clear();
    for (int32_t i = 0; i < 20; ++i)
        npcs.send_spawn({i + 1, 3000 + i, P(static_cast<int16_t>(i * 60), 300), true, 0});
    npcs.update(s.physics);
    Body body;
    body.i8(1).i16(1500).i8(1).str("001");
    pq::ShowStatusInfoHandler handler;
    for (auto _ : state) {
        pq::PacketReader reader(body.bytes.data(), body.bytes.size());
        handler.handle(reader);
    }
    npcs.clear();
}
BENCHMARK(BM_QuestRecordWith20NpcMarks)->Unit(benchmark::kMicrosecond);

void BM_MapChatIntoALogOf1000Lines(benchmark::State& state) {
    setup();
    auto* chat = pq::UI::get().get_element<pq::UIChatBar>();
    if (chat == nullptr)
        std::abort();
    // The stand-in chat bar keeps every line: a fixed run of 1,000 packets
    // lands on a log growing from 1,000 to 2,000 lines.
    while (chat->get_lines().size() < 1000)
        chat->show_line("An earlier line of the chat log", pq::ChatLineType::NORMAL);
    Body body;
    body.i32(987654).i8(0).str("Anyone selling a red potion near the town square?").i8(0);
    pq::ChatReceivedHandler handler;
    for (auto _ : state) {
        pq::PacketReader reader(body.bytes.data(), body.bytes.size());
        handler.handle(reader);
    }
}
BENCHMARK(BM_MapChatIntoALogOf1000Lines)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
