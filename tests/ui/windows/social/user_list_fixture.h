#pragma once

#include "character/social/buddy_list.h"
#include "character/social/party.h"
#include "ui/framework/ui.h"
#include "ui/windows/social/ui_user_list.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

// The user list on the recording backend with generated art for all of its
// tabs (the pictures that tests look for carry names and sizes of their
// own). The player's party and buddy list are the host's; the memo store,
// the notifications, the channel and the window's saved place start afresh.
class UserListTest : public WidgetTest {
protected:
    // The window's saved place, where every test finds it.
    static constexpr int16_t LEFT = 104;
    static constexpr int16_t TOP = 104;

    void SetUp() override;
    void TearDown() override;

    RecordingHost& host() { return dynamic_cast<RecordingHost&>(UI::get().host()); }
    RecordingState& state() { return fx->state(); }
    const std::vector<std::vector<int8_t>>& packets() const { return fx->host.packets; }
    EventLog& events() { return fx->events; }

    UIUserList& open_list(uint16_t tab) { return *state().put<UIUserList>(tab); }
    // One frame of the window alone; the draw log holds it afterwards.
    void frame(const UIUserList& list);
    // A point of the window, relative to its top-left corner.
    static Point<int16_t> at(int32_t x, int32_t y) {
        return {static_cast<int16_t>(LEFT + x), static_cast<int16_t>(TOP + y)};
    }
    // Pressed and released at a point.
    static Cursor::State click(UIUserList& list, Point<int16_t> point);

    // Buddies by id into the host's list.
    void set_buddies(const std::vector<BuddyEntry>& entries);
    // A party of those members led by the given id.
    void set_party(const std::vector<PartyMember>& members, int32_t leader);
    // The notice shown and its answer.
    std::string notice_text();
    void answer(bool yes);
    // How many pictures of that name the last frame drew.
    int count_drawn(const std::string& name) const;

    std::unique_ptr<UIFixture> fx;
};

BuddyEntry friend_entry(int32_t id, std::string name, int32_t channel = -1, std::string group = "");
PartyMember party_member(int32_t id, std::string name, int16_t level = 10, int16_t job = 0, bool online = true);

}  // namespace pq::test
