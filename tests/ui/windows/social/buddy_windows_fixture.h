#pragma once

#include "character/social/buddy_list.h"
#include "ui/framework/ui.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

// One buddy as the model holds her.
BuddyEntry buddy(int32_t id, std::string name, int32_t channel = -1, std::string group = "");

// Op 130 as the client sends it: mode 1 with a name and a group, or mode 3
// with an id.
std::vector<int8_t> buddy_add_bytes(const std::string& name, const std::string& group);
std::vector<int8_t> buddy_remove_bytes(int32_t id);

// The buddy windows on the recording backend, with generated art for every
// one of them; the player's buddy list is the host's, the memo store is read
// from the test's fresh folder and the windows' saved places are reset.
class BuddyWindowTest : public WidgetTest {
protected:
    static constexpr int16_t LIST_WIDTH = 240;

    void SetUp() override;
    void TearDown() override;

    RecordingHost& host() { return dynamic_cast<RecordingHost&>(UI::get().host()); }
    RecordingState& state() { return fx->state(); }
    const std::vector<std::vector<int8_t>>& packets() const { return fx->host.packets; }
    void set_buddies(std::initializer_list<BuddyEntry> entries);
    void set_buddies(const std::vector<BuddyEntry>& entries);
    // The open yes/no or OK notice answers.
    void answer(bool yes);
    // The text the open notice shows; empty when none is open.
    std::string notice_text();

    std::unique_ptr<UIFixture> fx;
};

}  // namespace pq::test
