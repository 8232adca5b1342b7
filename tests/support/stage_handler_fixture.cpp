/*
 * Feeds packets to the real handlers and turns the resulting game state into text. The constructor
 * renews the shared Stage and Notifications, registers the handlers and puts the two windows into
 * the UI state; dispatch then runs one packet, and snapshot taken before and after shows what it
 * changed. The handlers work on process-wide objects, so the destructor renews these again for the
 * next test.
 */
#include "stage_handler_fixture.h"

#include "process_state.h"

#include "character/stats/basic_stat.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/handler_registry.h"

#include <sstream>
#include <vector>

namespace pq::test {

StageHandlerTest::StageHandlerTest() {
    renew<Stage>();
    renew<Notifications>();
    register_handlers(dispatcher);
    chat_bar_ = ui.state().put<UIChatBar>(Point<int16_t>(0, 0));
    messenger_ = ui.state().put<UIStatusMessenger>();
}

StageHandlerTest::~StageHandlerTest() {
    close_packet_log();
    renew<Stage>();
    renew<Notifications>();
}

std::vector<std::string> StageHandlerTest::status_lines() const {
    std::vector<std::string> out;
    for (const UIStatusMessenger::StatusInfo& info : messenger_->get_status_infos())
        out.push_back(info.text.get_text());
    return out;
}

// The stored pointer is not updated, so chat_bar() and chat_lines() are for use before this call.
// snapshot() looks the window up itself and leaves out the chat part when it is gone.
void StageHandlerTest::close_chat_bar() {
    ui.state().remove(UIElement::CHATBAR);
}

// Points messenger_ at the new window, also after close_messenger(). A reference taken from
// messenger() earlier has to be fetched again.
void StageHandlerTest::fresh_messenger() {
    messenger_ = ui.state().put<UIStatusMessenger>();
}

void StageHandlerTest::close_messenger() {
    ui.state().remove(UIElement::STATUSMESSENGER);
}

Player& StageHandlerTest::player() {
    return Stage::get().get_player();
}

// References obtained from player() before this call have to be fetched again.
void StageHandlerTest::fresh_player() {
    renew<Stage>();
}

// The body starts with a two-byte opcode, which length does not count: a body of 10 bytes gives
// length 8, and the other overload adds the 2 back. The body must hold at least the opcode, or the
// unsigned subtraction wraps.
std::string StageHandlerTest::dispatch(const testserver::Packet& packet) {
    return dispatch(packet, packet.body().size() - 2);
}

std::string StageHandlerTest::dispatch(const testserver::Packet& packet, size_t length) {
    // The copy has exactly the shortened size, so the dispatcher is told of no bytes beyond the
    // cut. Length 0 leaves the opcode alone; length + 2 must not exceed the body.
    const std::vector<int8_t> bytes(packet.body().begin(), packet.body().begin() + static_cast<std::ptrdiff_t>(length + 2));
    ::testing::internal::CaptureStdout();
    // Output is captured only around this call. GoogleTest allows one stdout capture at a time, so
    // a test must not hold its own while dispatching.
    dispatcher.dispatch(bytes.data(), bytes.size());
    return ::testing::internal::GetCapturedStdout();
}

// Writes the sections in a fixed order, so two snapshots can be compared as plain strings. State
// that is not written here can change without a test noticing.
std::string StageHandlerTest::snapshot() {
    const Player& p = player();
    std::ostringstream out;
    out << "state " << int{p.get_state()} << " heals " << p.get_damage_numbers().size() << "\nstats";
    for (size_t i = 0; i < BASIC_STAT_COUNT; ++i)
        out << ' ' << p.get_stats().get_stat(static_cast<BasicStat>(i));
    out << " exp " << p.get_stats().get_exp() << "\nlook " << p.get_look().get_skin_id() << ' '
        << p.get_look().get_face_id() << ' ' << p.get_look().get_hair_id() << "\nbuffs";
    // Entries whose stat, value and skill are all zero are left out, even if they carry a
    // duration.
    for (const Buff& buff : p.get_buffs().all())
        if (buff.stat != 0 || buff.value != 0 || buff.skill != 0)
            out << ' ' << buff.stat << ':' << buff.value << ':' << buff.skill << ':' << buff.duration;
    const Inventory& inventory = p.get_inventory();
    out << "\ngold " << inventory.get_gold() << " records " << inventory.record_count();
    for (size_t t = 0; t < INVENTORY_TYPE_COUNT; ++t) {
        out << "\ntab " << t;
        for (const auto& [slot, entry] : inventory.get_tab(static_cast<InventoryType>(t)))
            out << ' ' << slot << '=' << entry.item_id << 'x' << entry.count;
    }
    out << "\nwindows";
    for (int32_t type = 0; type < UIElement::NUM_TYPES; ++type)
        if (UI::get().get_state().get(static_cast<UIElement::Type>(type)) != nullptr)
            out << ' ' << type;
    // The chat and status sections appear only while their window exists, so an empty log and a
    // missing window read differently.
    if (const auto* chat = UI::get().get_element<UIChatBar>()) {
        out << "\nchat";
        for (const UIChatBar::Line& line : chat->get_lines())
            out << "\n  " << static_cast<int32_t>(line.type) << ' ' << line.text;
    }
    if (const auto* messenger = UI::get().get_element<UIStatusMessenger>()) {
        out << "\nstatus";
        for (const UIStatusMessenger::StatusInfo& info : messenger->get_status_infos())
            out << "\n  " << int32_t{info.text.get_color()} << ' ' << info.text.get_text();
    }
    out << "\nnotifications";
    for (const Notification& entry : Notifications::get().get_entries())
        out << "\n  " << entry.title << ": " << entry.text;
    out << "\nquests";
    const QuestLog& quests = p.get_quests();
    // A quest that moves from started to completed changes its prefix from s to c.
    for (const auto& [id, progress] : quests.get_started())
        out << " s" << id << '=' << progress;
    for (const auto& [id, time] : quests.get_completed())
        out << " c" << id << '=' << time;
    return out.str();
}

}  // namespace pq::test
