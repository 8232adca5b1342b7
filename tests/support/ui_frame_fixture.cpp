/*
 * Stands in for the neighbours of the UI singleton and logs what reaches them. UIFixture installs
 * a RecordingHost that writes to its HostLog, and the host's game_state function builds the
 * RecordingState that change_state(1) puts in place. That state and the test windows in its slots
 * append lines to one shared EventLog, so a test can check the order of calls across them. Both
 * logs belong to the fixture, so its destructor replaces the state and the host before they go.
 */
#include "ui_frame_fixture.h"

#include "process_state.h"

#include "ui/framework/notifications.h"
#include "ui/widgets/keyboard.h"
#include "ui_frame_renderer.h"

#include <memory>

namespace pq::test {

namespace {

std::string key_event(const std::string& who, int32_t action, bool pressed, bool escape) {
    return who + " key " + std::to_string(action) + (pressed ? " down" : " up") + (escape ? " esc" : "");
}

}  // namespace

// Only ids listed in weapons are recorded; an id found only in characters is ignored, although
// character_on_map accepts it.
void RecordingHost::set_party_hp(int32_t id, int32_t hp, int32_t max_hp) {
    if (weapons.count(id) != 0)
        log_.party_hp[id] = {hp, max_hp};
}

void RecordingHost::clear_party_hp(int32_t id) {
    if (weapons.count(id) != 0)
        log_.party_hp.erase(id);
}

std::optional<MapCharacter> RecordingHost::map_character(int32_t id) {
    const auto it = characters.find(id);
    if (it == characters.end())
        return std::nullopt;
    // The look is a pointer into characters, so it holds only while that entry stays in the map.
    return MapCharacter{it->second.name, &it->second.look};
}

int32_t RecordingHost::character_weapon(int32_t id) {
    const auto it = weapons.find(id);
    return it != weapons.end() ? it->second : 0;
}

void RecordingHost::stage_key(KeyType type, int32_t action, bool pressed) {
    log_.stage_keys.push_back(std::to_string(static_cast<int32_t>(type)) + ":" + std::to_string(action) + ":" +
                              (pressed ? "down" : "up"));
}

TestWindow::TestWindow(Type type, EventLog* log, Point<int16_t> pos, Point<int16_t> dim)
    : UIElement(pos, dim), type_(type), log_(log) {}

TestWindow::~TestWindow() {
    log_->push_back("~" + name());
}

void TestWindow::send_key(int32_t keycode, bool pressed, bool escape) {
    log_->push_back(key_event(name(), keycode, pressed, escape));
    if (on_key) {
        // Moved to a local first, so the callback may set a new on_key or destroy this window
        // without destroying the function that is running.
        auto run = std::move(on_key);
        run();
    }
}

Cursor::State TestWindow::send_cursor(bool clicked, Point<int16_t> cursor) {
    log_->push_back(name() + (clicked ? " press " : " move ") + std::to_string(cursor.x()) + "," +
                    std::to_string(cursor.y()));
    return cursor_answer;
}

void TestWindow::send_scroll(double) {
    log_->push_back(name() + " scroll");
}

void TestWindow::doubleclick(Point<int16_t>) {
    log_->push_back(name() + " doubleclick");
}

void TestWindow::remove_cursor() {
    log_->push_back(name() + " leave");
}

void TestWindow::update() {
    log_->push_back(name() + " update");
    if (on_update) {
        auto run = std::move(on_update);
        run();
    }
}

void RecordingState::update() {
    // Removed windows are destroyed only here, so one that is removed from within its own callback
    // lives on until that call has returned.
    removed_.clear();
    for (auto& element : elements_)
        if (element && element->is_active())
            element->update();
}

void RecordingState::send_key(KeyType type, int32_t action, bool pressed, bool escape) {
    log_->push_back(key_event("state", action, pressed, escape) + " type " + std::to_string(static_cast<int32_t>(type)));
}

Cursor::State RecordingState::send_cursor(Cursor::State state, Point<int16_t> cursor) {
    log_->push_back("state cursor " + std::to_string(static_cast<int32_t>(state)) + " at " +
                    std::to_string(cursor.x()) + "," + std::to_string(cursor.y()));
    return cursor_answer;
}

UIState::Slot RecordingState::pre_add(UIElement::Type type, bool toggled, bool focused) {
    log_->push_back("pre_add " + std::to_string(type) + (toggled ? " toggled" : "") + (focused ? " focused" : ""));
    auto& element = elements_[static_cast<size_t>(type)];
    // An existing toggled window is kept and only switches its active state; the empty slot
    // returned offers no place for a new one.
    if (element && toggled) {
        element->toggle_active();
        return {};
    }
    remove(type);
    return {&elements_, static_cast<size_t>(type)};
}

void RecordingState::remove(UIElement::Type type) {
    if (auto& element = elements_[static_cast<size_t>(type)]) {
        element->deactivate();
        // The move leaves the slot null, so get answers null at once and a second remove does
        // nothing.
        removed_.push_back(std::move(element));
    }
}

UIElement* RecordingState::get(UIElement::Type type) {
    if (type < 0 || type >= UIElement::NUM_TYPES)
        return nullptr;
    return elements_[static_cast<size_t>(type)].get();
}

UIElement* RecordingState::get_front(std::vector<UIElement::Type> types) {
    // With types 3 and 5 listed in that order and both active, 5 is returned; with 5 inactive or
    // absent, 3 is.
    for (auto it = types.rbegin(); it != types.rend(); ++it)
        if (UIElement* element = get(*it); element && element->is_active())
            return element;
    return nullptr;
}

UIFixture::UIFixture() {
    // No quit request, key binding, held key, notice or pending
    // notification of an earlier case.
    renew<UI>();
    renew<Notifications>();
    start_recording_renderer();
    auto recording = std::make_unique<RecordingHost>(host);
    recording->game_state = [this] {
        auto state = std::make_unique<RecordingState>(&events);
        state_ = state.get();
        return state;
    };
    UI& u = UI::get();
    // The host must be in place before change_state(1), because the new state comes from its
    // game_state function.
    u.set_host(std::move(recording));
    u.change_state(1);
    u.get_keyboard() = Keyboard();
    u.release_all_keys();
    u.enable();
    // Clears a pending "skip the next character" left by an earlier key.
    u.send_char('x');
    // Drops what the setup itself logged. The host log is assigned in place, so the reference held
    // by the RecordingHost stays valid.
    events.clear();
    host = HostLog{};
}

UIFixture::~UIFixture() {
    UI& u = UI::get();
    // Windows that log into this fixture must not outlive it.
    u.change_state(0);
    u.set_host(nullptr);
}

}  // namespace pq::test
