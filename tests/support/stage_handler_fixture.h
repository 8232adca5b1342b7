#pragma once

#include "app_temp_dir.h"
#include "ui_frame_fixture.h"

#include "character/player/player.h"
#include "net/packet_dispatcher.h"
#include "ui/framework/notifications.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "testserver/packet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <deque>
#include <vector>

namespace pq::test {

// Packets of the game phase dispatched onto a fresh Stage and its Player,
// through a dispatcher holding every registered handler, in a fresh working
// folder with a recording UI that holds a chat bar and the status messenger
// and records the sounds played. The Stage, the notifications and the
// packet log are reset again afterwards.
class StageHandlerTest : public ::testing::Test {
protected:
    StageHandlerTest();
    ~StageHandlerTest() override;

    Player& player();
    // A new Stage with a new placeholder Player, for the next case of a table.
    void fresh_player();

    // Dispatches the packet whole, or only its first `length` bytes after
    // the opcode; returns what the dispatcher printed.
    std::string dispatch(const testserver::Packet& packet);
    std::string dispatch(const testserver::Packet& packet, size_t length);

    // Everything a packet may change in the Player's models and the
    // messages shown (chat log, status lines, notifications), as text, to
    // compare before and after.
    std::string snapshot();

    UIChatBar& chat_bar() { return *chat_bar_; }
    UIStatusMessenger& messenger() { return *messenger_; }
    const std::deque<UIChatBar::Line>& chat_lines() const { return chat_bar_->get_lines(); }
    // The texts of the status lines, newest first.
    std::vector<std::string> status_lines() const;
    const std::vector<Notification>& notifications() const { return Notifications::get().get_entries(); }
    // Takes the chat bar or the messenger out of the UI state, for the cases
    // where the window is missing.
    void close_chat_bar();
    void close_messenger();
    // A new empty messenger in place of the old one (which holds at most
    // six lines), for counting the lines of the next packet.
    void fresh_messenger();

    AppTempDir dir;
    UIFixture ui;
    PacketDispatcher dispatcher;

private:
    UIChatBar* chat_bar_ = nullptr;
    UIStatusMessenger* messenger_ = nullptr;
};

}  // namespace pq::test
