// Cutting long server texts to their boxes, with the demo art:
//   - one cut of a 10,000-character name to a name box (the goal: under a
//     millisecond);
//   - a frame (update and draw) of the guild window's bank tab, whose guild
//     name and ten givers' names are 3,000 characters long, against the
//     same frame with short names;
//   - a frame of the wanted board whose bounties, posters, claims and status
//     line carry 3,000-character names, against short names.
// The frames count the long names' frame over the short names' one (the
// goal: within 2): a name is cut when it changes, never in every frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/quill_bounty_state.h"
#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "features/bounty/ui_wanted_board.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "render/graphics_gl.h"
#include "render/text.h"
#include "support/demo_archives.h"
#include "testserver/packet.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/guild/ui_guild.h"

namespace {

using pq::testserver::Packet;

constexpr int32_t TEXT_CUT_PLAYER = 1001;
constexpr size_t LONG_NAME = 3000;
// Frames timed per block of each kind of names.
constexpr int TIMED_FRAMES = 20;

// A name of that many characters: letters and, every eleventh, a space,
// so that the whole name also wraps as a long text does.
std::string text_cut_name(const std::string& start, size_t length) {
    std::string name = start;
    while (name.size() < length)
        name += static_cast<char>(name.size() % 11 == 10 ? ' ' : 'a' + name.size() % 26);
    return name.substr(0, length);
}

const pq::UIStateGame::StartWindow TEXT_CUT_WINDOWS[] = {
    {pq::UIElement::GUILD, "UIGuild", [](pq::UIStateGame& s) { s.emplace<pq::UIGuild>(); }},
};

class TextCutHost : public pq::UIHost {
public:
    std::unique_ptr<pq::UIState> make_game_state() override {
        return std::make_unique<pq::UIStateGame>(TEXT_CUT_WINDOWS);
    }
    void play_sound(pq::Sound::Name) override {}
    int32_t player_oid() override { return TEXT_CUT_PLAYER; }
    std::string map_name_or_town(int32_t map_id) override { return "Town " + std::to_string(map_id); }
};

// The demo archives, the renderer, a game state holding the guild window and
// a dispatcher with every handler.
struct TextCutWorld {
    pq::bench::DemoArchiveFolder archives{"bench_text_cut"};
    pq::PacketDispatcher dispatcher;

    TextCutWorld() {
        archives.open(pq::nx_ui, "UI.nx");
        archives.open(pq::nx_etc, "Etc.nx");
        archives.open_character_archives();
        pq::bench::start_null_renderer();
        pq::UI::get().set_host(std::make_unique<TextCutHost>());
        pq::UI::get().change_state(1);
        pq::register_handlers(dispatcher);
    }
    ~TextCutWorld() { pq::UI::get().change_state(0); }

    void dispatch(const Packet& packet) {
        const std::vector<int8_t> bytes(packet.body().begin(), packet.body().end());
        dispatcher.dispatch(bytes.data(), bytes.size());
    }
};

TextCutWorld& text_cut_world() {
    static TextCutWorld instance;
    return instance;
}

// Microseconds of one frame: the mean of TIMED_FRAMES frames.
double text_cut_frame_us(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < TIMED_FRAMES; ++i)
        frame();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / TIMED_FRAMES;
}

// Each iteration: the names set short, one untimed frame (the cuts), timed
// frames; then the same with long names. Reports both frames and their ratio.
void run_long_over_short(benchmark::State& state, const std::function<void(size_t)>& set_names,
                         const std::function<void()>& frame) {
    double short_us = 0;
    double long_us = 0;
    for (auto _ : state) {
        set_names(0);
        frame();
        short_us += text_cut_frame_us(frame);
        set_names(LONG_NAME);
        frame();
        long_us += text_cut_frame_us(frame);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["short_names_frame_us"] = short_us / iterations;
    state.counters["long_names_frame_us"] = long_us / iterations;
    state.counters["long_over_short"] = short_us > 0 ? long_us / short_us : 0;
}

void BM_TextCutName10000Characters(benchmark::State& state) {
    text_cut_world();
    const std::string name = text_cut_name("Rowan", 10000);
    pq::Text text(pq::Text::BOLD_12, pq::Text::LEFT, pq::Text::CHARCOAL);
    for (auto _ : state) {
        // The text holds the last cut, so each pass lays the whole name out again.
        pq::set_text_ellipsized(text, name, 120);
        benchmark::DoNotOptimize(text.width());
    }
    if (text.get_text().size() >= name.size())
        state.SkipWithError("the name was not cut");
    state.SetLabel(text.get_text());
}
BENCHMARK(BM_TextCutName10000Characters)->Unit(benchmark::kMillisecond);

Packet text_cut_alliance(size_t length) {
    Packet packet(428);
    packet.i8(0).i64(250000).i8(3).i64(500000).i8(10);
    for (int32_t i = 0; i < 10; ++i)
        packet.str(length > 0 ? text_cut_name("Giver" + std::to_string(i), length) : "Giver" + std::to_string(i))
            .i64(1500000 * (i + 1));
    packet.i8(2).i32(100000000).i32(100000001).i8(6).i8(3).i8(1).i64(20000);
    return packet;
}

void BM_TextCutGuildBankFrame(benchmark::State& state) {
    TextCutWorld& world = text_cut_world();
    pq::UIGuild* window = pq::UI::get().get_element<pq::UIGuild>();
    if (window == nullptr) {
        state.SkipWithError("no guild window");
        return;
    }
    const auto set_names = [&world](size_t length) {
        pq::guild_set(300, length > 0 ? text_cut_name("Bench Guild", length) : "Bench Guild", 30);
        pq::GuildMember member;
        member.id = TEXT_CUT_PLAYER;
        member.name = "Rowan";
        member.rank = 1;
        member.online = true;
        pq::guild_upsert_member(member);
        world.dispatch(text_cut_alliance(length));
    };
    set_names(0);
    window->update();
    window->button_pressed(pq::UIGuild::BT_TAB_BANK);
    run_long_over_short(state, set_names, [window] {
        pq::GraphicsGL::get().begin_frame();
        window->update();
        window->draw(1.0f);
    });
    if (window->get_givers_drawn() != 10)
        state.SkipWithError("the bank tab did not show its givers");
}
BENCHMARK(BM_TextCutGuildBankFrame)->Unit(benchmark::kMillisecond);

std::vector<pq::BountyEntry> text_cut_entries(size_t length) {
    const auto name = [length](const std::string& start) {
        return length > 0 ? text_cut_name(start, length) : start;
    };
    std::vector<pq::BountyEntry> entries(20);
    for (int32_t i = 0; i < 20; ++i) {
        pq::BountyEntry& e = entries[static_cast<size_t>(i)];
        e.character_id = 2000 + i;
        e.name = name("Wanted" + std::to_string(i));
        e.level = 50;
        e.face = 20000;
        e.hair = 30000;
        e.total_gold = 100000 + i;
        e.last_seen_map = 100000000;
        e.last_seen_age = 60;
        for (int32_t k = 0; k < 20; ++k) e.posts.push_back({name("Poster" + std::to_string(k)), 1000 + k});
    }
    return entries;
}

std::vector<pq::BountyClaim> text_cut_claims(size_t length) {
    std::vector<pq::BountyClaim> claims(5);
    for (int32_t i = 0; i < 5; ++i) {
        pq::BountyClaim& c = claims[static_cast<size_t>(i)];
        c.character_id = 5000 + i;
        c.name = length > 0 ? text_cut_name("Hero" + std::to_string(i), length) : "Hero" + std::to_string(i);
        c.level = 40;
        c.max_gold = 50000;
        c.seconds_left = 3600;
    }
    return claims;
}

void BM_TextCutWantedBoardFrame(benchmark::State& state) {
    text_cut_world();
    pq::QuillBountyState& bounty = pq::QuillBountyState::get();
    const std::vector<pq::BountyEntry> short_entries = text_cut_entries(0);
    const std::vector<pq::BountyEntry> long_entries = text_cut_entries(LONG_NAME);
    const std::vector<pq::BountyClaim> short_claims = text_cut_claims(0);
    const std::vector<pq::BountyClaim> long_claims = text_cut_claims(LONG_NAME);
    bounty.set_list(short_entries, {{2000, 500}}, short_claims, 5000);
    bounty.set_debt(2500);
    pq::UIWantedBoard board;
    const auto set_names = [&](size_t length) {
        bounty.set_list(length > 0 ? long_entries : short_entries, {{2000, 500}},
                        length > 0 ? long_claims : short_claims, 5000);
        board.refresh();
        // The status line names the selected bounty.
        board.select_target(2000);
    };
    run_long_over_short(state, set_names, [&board] {
        pq::GraphicsGL::get().begin_frame();
        board.update();
        board.draw(1.0f);
    });
}
BENCHMARK(BM_TextCutWantedBoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
