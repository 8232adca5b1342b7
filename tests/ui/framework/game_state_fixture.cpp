/*
 * Puts the real game state behind the UI singleton for one test and takes it away again. The
 * constructor resets the shared trackers, installs a host that writes to the fixture's logs and
 * then changes to state 1, which asks that host for the game state. The destructor goes the other
 * way, so nothing global still points at the fixture's logs once they are gone.
 */
#include "game_state_fixture.h"

#include "gameplay/mapobjects/npc_response_tracker.h"
#include "ui/windows/quest/quest_tracker_data.h"

#include <algorithm>

namespace pq::test {

namespace {

// The functions of the start list receive only the state, so the log reaches them through this
// pointer. It must be set before the state is built.
EventLog* start_log = nullptr;

template <UIElement::Type T, bool Toggled, bool Focused, bool Hidden = false>
void open_test_window(UIStateGame& state) {
    auto* window = state.emplace<TypedWindow<T, Toggled, Focused>>(start_log);
    if (Hidden && window)
        window->deactivate();
}

// The template arguments after the type are Toggled, Focused and Hidden; the shop alone sets the
// last two.
const UIStateGame::StartWindow TEST_START[] = {
    {UIElement::STATUSMESSENGER, "UIStatusMessenger", open_test_window<UIElement::STATUSMESSENGER, false, false>},
    {UIElement::STATUSBAR, "UIStatusBar", open_test_window<UIElement::STATUSBAR, true, false>},
    {UIElement::CHATBAR, "UIChatBar", open_test_window<UIElement::CHATBAR, true, false>},
    {UIElement::MINIMAP, "UIMiniMap", open_test_window<UIElement::MINIMAP, true, false>},
    {UIElement::BUFFLIST, "UIBuffList", open_test_window<UIElement::BUFFLIST, false, false>},
    {UIElement::SHOP, "UIShop", open_test_window<UIElement::SHOP, true, true, true>},
    {UIElement::PARTYHUD, "UIPartyHUD", open_test_window<UIElement::PARTYHUD, true, false>},
    {UIElement::AUTOPLAYBAR, "UIAutoPlayBar", open_test_window<UIElement::AUTOPLAYBAR, false, false>},
    {UIElement::QUESTTRACKER, "UIQuestTracker", open_test_window<UIElement::QUESTTRACKER, false, false>},
};

}  // namespace

// Static, so the tracker's clock function can read it without holding a fixture.
int64_t GameFixture::now_ns = 0;

Cursor::State GameHost::stage_cursor(bool pressed, Point<int16_t> p) {
    game_.stage_cursor.push_back(std::string(pressed ? "press " : "move ") + std::to_string(p.x()) + "," +
                                 std::to_string(p.y()));
    return game_.stage_answer;
}

// Only stored: the test decides when the fade has finished by calling it.
void GameHost::fade_out(float step, std::function<void()> callback) {
    game_.fade_step = step;
    game_.fade_callback = std::move(callback);
}

std::span<const UIStateGame::StartWindow> test_start_windows() {
    return TEST_START;
}

GameFixture::GameFixture(std::span<const UIStateGame::StartWindow> start) {
    // Set anew per fixture, so time added by an earlier test does not carry over.
    now_ns = 1000000000000;
    NpcResponseTracker::get().reset([] { return now_ns; });
    // The real start list opens the quest tracker, which reads its flags once.
    reset_quest_tracker_data();
    start_log = &events;
    UI::get().set_host(std::make_unique<GameHost>(host, game, start));
    UI::get().change_state(1);
}

GameFixture::~GameFixture() {
    // The game state and its windows go before the logs they write to.
    UI::get().change_state(0);
    // The host refers to the fixture's logs and must go while they still exist.
    UI::get().set_host(nullptr);
    NpcResponseTracker::get().reset();
    reset_quest_tracker_data();
    start_log = nullptr;
}

std::vector<std::string> GameFixture::events_with(const std::string& part) const {
    std::vector<std::string> out;
    std::copy_if(events.begin(), events.end(), std::back_inserter(out),
                 [&](const std::string& e) { return e.find(part) != std::string::npos; });
    return out;
}

}  // namespace pq::test
