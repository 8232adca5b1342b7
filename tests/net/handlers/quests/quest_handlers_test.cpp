// Quest clears, quest results and timers, script progress, character info and fame.
#include "../../../support/message_handler_fixture.h"

#include "gameplay/mapobjects/npc.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/quests/char_info_handler.h"
#include "testserver/field_wire.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_toast_stack.h"
#include "ui/windows/quest/ui_quest_helper.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Feeds hand-built packets to the message handlers and compares what they leave behind: chat and
// status lines, sounds, toasts, the stage timer, the player's quest records and the quest windows.
// The small builders below write a body field by field, dispatch() runs it and returns what was
// printed, and the expectations read the resulting state. Within a case the steps build on one
// another, so a later expectation often relies on what an earlier packet stored. Malformed bodies
// are tried as well as whole ones, to pin down that a failed read leaves the earlier state alone.
class QuestHandlers : public test::MessageHandlerTest {
protected:
    // The chat lines the packet added.
    std::vector<std::string> chat_of(const Packet& packet, ChatLineType type) {
        // The count is taken before the packet runs, so lines left by earlier packets of the same
        // case are not returned.
        const size_t before = chat_lines().size();
        const std::string printed = dispatch(packet);
        EXPECT_EQ(printed.find("Error"), std::string::npos) << printed;
        std::vector<std::string> out;
        for (size_t i = before; i < chat_lines().size(); ++i) {
            // A line of the wrong type fails here but is still collected, so the caller's
            // comparison of the texts also reports.
            EXPECT_EQ(chat_lines()[i].type, type) << chat_lines()[i].text;
            out.push_back(chat_lines()[i].text);
        }
        return out;
    }
};

Packet quest_info(int8_t mode) {
    // Opcode 211 starts with a mode byte that decides the layout of the rest. Callers append the
    // fields of that mode in wire order.
    Packet p(211);
    p.i8(mode);
    return p;
}

TEST_F(QuestHandlers, AQuestClearCelebratesNamedOrNot) {
    auto* bar = ui.state().put<UIStatusBar>();
    // The quest id takes two bytes, so this body ends in the middle of it. Chat, sounds and the
    // notice mark must all stay as they were.
    Packet one_byte(49);
    one_byte.i8(1);
    const std::string before = snapshot();
    dispatch(one_byte);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(ui.host.sounds.empty());
    EXPECT_FALSE(bar->has_notice_mark());

    Packet unknown(49);
    unknown.i16(UNKNOWN_QUEST);
    EXPECT_TRUE(chat_of(unknown, ChatLineType::NOTICE).empty());
    // The list held nothing after the short packet, so comparing it whole shows that this clear
    // played its sound exactly once. A quest without a known name still gets the sound and the
    // mark, just no chat line.
    EXPECT_EQ(ui.host.sounds, (std::vector<Sound::Name>{Sound::QuestClear}));
    EXPECT_TRUE(bar->has_notice_mark());

    Packet named(49);
    named.i16(NAMED_QUEST);
    EXPECT_EQ(chat_of(named, ChatLineType::NOTICE), (std::vector<std::string>{"[Quest] Completed: Slime Hunt"}));
}

TEST_F(QuestHandlers, TimeLimitsAreReadWholeBeforeTheCountdownStarts) {
    // A mode 6 body is a 16-bit count followed by one entry per limit: a 16-bit id and the time in
    // milliseconds as 32 bits. The count here matches the entries written.
    const auto limits = [](std::vector<int32_t> ms) {
        Packet p = quest_info(6);
        p.i16(static_cast<int16_t>(ms.size()));
        for (int32_t m : ms)
            p.i16(0).i32(m);
        return p;
    };
    // Milliseconds are cut to whole seconds: 1500 gives 1, in the chat line and in the timer
    // alike.
    EXPECT_EQ(chat_of(limits({1500}), ChatLineType::NOTICE),
              (std::vector<std::string>{"[Quest] Time limit set: 1 seconds"}));
    EXPECT_EQ(Stage::get().get_timer_seconds(), 1);
    // -999 must come out as 0. Rounding down would give -1 second.
    EXPECT_EQ(chat_of(limits({-999}), ChatLineType::NOTICE),
              (std::vector<std::string>{"[Quest] Time limit set: 0 seconds"}));
    EXPECT_EQ(Stage::get().get_timer_seconds(), 0);
    EXPECT_EQ(chat_of(limits({60000, 30000}), ChatLineType::NOTICE),
              (std::vector<std::string>{"[Quest] Time limit set: 60 seconds", "[Quest] Time limit set: 30 seconds"}));
    // Two entries print two lines, but there is one timer and the last entry wins: 60 and then 30
    // leaves 30.
    EXPECT_EQ(Stage::get().get_timer_seconds(), 30);

    // A cut list restarts nothing, not even its first entry.
    const Packet two = limits({90000, 45000});
    expect_cuts_change_nothing(two, 1);
    // 30 is left from the list before. Had the first entry been applied as soon as it was read,
    // the timer would show 90.
    EXPECT_EQ(Stage::get().get_timer_seconds(), 30);
    // A count far beyond the body reads only what is there.
    Packet huge = quest_info(6);
    // The count claims 32767 entries and the body holds one of 5000 ms. The read fails at the
    // second entry, and since nothing is applied before the list is complete, the timer does not
    // become 5.
    huge.i16(32767).i16(0).i32(5000);
    const std::string printed = dispatch(huge);
    EXPECT_NE(printed.find("Opcode [211] Error:"), std::string::npos);
    EXPECT_EQ(Stage::get().get_timer_seconds(), 30);
}

TEST_F(QuestHandlers, ResultLinesByMode) {
    // Modes 7 and 10 both name a quest, but mode 7 has a 16-bit value in front of the id. The lead
    // flag adds it; leaving it out would shift the id by two bytes.
    const auto with_quest = [](int8_t mode, int16_t quest, bool lead) {
        Packet p = quest_info(mode);
        if (lead)
            p.i16(0);
        p.i16(quest);
        return p;
    };
    // The type matters for rows that expect a line. chat_of checks it on the lines that were
    // added, so in a row with no lines it has no effect.
    const struct {
        const char* name;
        Packet packet;
        std::vector<std::string> lines;
        ChatLineType type;
    } cases[] = {
        {"7 named", with_quest(7, NAMED_QUEST, true), {"[Quest] Time limit lifted: Slime Hunt"}, ChatLineType::NOTICE},
        {"7 nameless", with_quest(7, NAMELESS_QUEST, true), {}, ChatLineType::NOTICE},
        {"8", std::move(quest_info(8).i16(0).i32(0).i32(0)), {}, ChatLineType::NOTICE},
        {"10 named", with_quest(10, NAMED_QUEST, false),
         {"[Quest] You don't meet the requirements for 'Slime Hunt'."}, ChatLineType::ERROR},
        {"10 unknown", with_quest(10, UNKNOWN_QUEST, false),
         {"[Quest] You don't meet the requirements for this quest."}, ChatLineType::ERROR},
        {"11", quest_info(11), {"[Quest] You don't have enough gold."}, ChatLineType::ERROR},
        {"13", quest_info(13), {"[Quest] Item is currently worn by character."}, ChatLineType::ERROR},
        {"14", quest_info(14), {"[Quest] You don't have the required item."}, ChatLineType::ERROR},
        {"12", quest_info(12), {}, ChatLineType::ERROR},
        {"empty", Packet(211), {}, ChatLineType::ERROR},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chat_of(c.packet, c.type), c.lines) << c.name;
        // The body counts the two opcode bytes, so a packet with just a mode byte has size 3.
        // Larger ones carry fields that can be cut, and those are run again shortened.
        if (c.packet.body().size() > 3)
            expect_cuts_change_nothing(c.packet, 1);
    }
}

TEST_F(QuestHandlers, AnExpiredQuestIsForfeited) {
    // The quest has to be started first, or the final check that it is no longer started would
    // prove nothing.
    player().get_quests().add_started(NAMED_QUEST, "001");
    Packet expired = quest_info(15);
    expired.i16(NAMED_QUEST);
    // The cut packets go before the whole one, while there is still a started quest for them to
    // lose.
    expect_cuts_change_nothing(expired, 1);
    EXPECT_TRUE(player().get_quests().is_started(NAMED_QUEST));
    EXPECT_EQ(chat_of(expired, ChatLineType::ERROR), (std::vector<std::string>{"[Quest] The quest has expired."}));
    EXPECT_FALSE(player().get_quests().is_started(NAMED_QUEST));
}

TEST_F(QuestHandlers, QuestRecordsAndExpiriesRefreshTheNpcMarks) {
    // The tracker is shared through get(), so it is reset before the marks are looked at.
    NpcResponseTracker::get().reset();
    MapNpcs& npcs = Stage::get().get_npcs();
    npcs.send_spawn({77, QUEST_NPC, Point<int16_t>(0, 0), false, 0});
    npcs.update(Stage::get().get_physics());
    const Npc* npc = npcs.get_npc(77);
    // Every later check reads through this pointer, so the case stops here if the NPC did not
    // appear.
    ASSERT_NE(npc, nullptr);
    // A started quest's record: a leading 1, the quest id, state 1 and the progress text.
    const auto record = [](const char* progress) {
        Packet p(39);
        p.i8(1).i16(NAMED_QUEST).i8(1).str(progress);
        return p;
    };
    // The quest wants three of its monster, so the text "002" means 2 of 3 and leaves it in
    // progress, while "003" reaches the goal. The NPC is not updated between the packets, so the
    // new mark comes from handling the record itself.
    dispatch(record("002"));
    EXPECT_EQ(npc->get_quest_mark(), Npc::IN_PROGRESS);
    dispatch(record("003"));
    EXPECT_EQ(npc->get_quest_mark(), Npc::COMPLETABLE);
    Packet expired = quest_info(15);
    expired.i16(NAMED_QUEST);
    dispatch(expired);
    // After the expiry the mark just has to be neither of the two that belong to a started quest.
    // Which other mark follows is left open.
    EXPECT_NE(npc->get_quest_mark(), Npc::COMPLETABLE);
    EXPECT_NE(npc->get_quest_mark(), Npc::IN_PROGRESS);
}

TEST_F(QuestHandlers, ScriptProgressShowsOnlyAText) {
    // A body without the text and a body with a text of length zero are two different inputs, and
    // both must leave the status lines empty.
    Packet empty(122);
    dispatch(empty);
    Packet blank(122);
    blank.str("");
    dispatch(blank);
    EXPECT_TRUE(status_lines().empty());
    Packet text(122);
    text.str("The door creaks open.");
    dispatch(text);
    EXPECT_EQ(status_lines(), (std::vector<std::string>{"The door creaks open."}));
    EXPECT_EQ(messenger().get_status_infos().front().text.get_color(), Text::WHITE);
}

// An opcode 61 body up to the five ignored values.
Packet char_info(int32_t id, bool mount, int32_t mount_level, int8_t wishes) {
    // Just four fields are set. The values the cases expect beyond these, such as the number 42,
    // the pet "Kitty" and the mount's 100 and 7, come from the defaults of the wire helper.
    testserver::WireCharInfo info;
    info.id = id;
    info.mount = mount;
    info.mount_level = mount_level;
    info.wishes = wishes;
    return testserver::char_info(info);
}

CharInfo read(const Packet& packet) {
    // The first two bytes are the opcode, which read_char_info does not expect. The copy is a
    // named local because the reader works on a pointer into it and must not outlive it.
    const std::vector<int8_t> body(packet.body().begin() + 2, packet.body().end());
    PacketReader reader(body.data(), body.size());
    return read_char_info(reader);
}

TEST_F(QuestHandlers, CharacterInfoKeepsTheOwnMount) {
    const int32_t me = player().get_oid();
    dispatch(char_info(me, true, 5, 0));
    // The level 5 is the argument above; 100 and 7 are the helper's other two mount values. The
    // packet carries the player's own id, which is what makes the handler store them.
    EXPECT_EQ(player().mount_values, (std::array<int32_t, 3>{5, 100, 7}));

    // This body is parsed without being dispatched, so the values stored by the packet before stay
    // in place for apply_own_mount to fill in.
    CharInfo later = read(char_info(me, false, 0, 0));
    EXPECT_FALSE(later.has_mount);
    apply_own_mount(later);
    EXPECT_TRUE(later.has_mount);
    EXPECT_EQ(later.mount, (std::array<int32_t, 3>{5, 100, 7}));

    // The id differs by one from the player's, so the player's stored mount must not leak into
    // another character's info.
    CharInfo other = read(char_info(me + 1, false, 0, 0));
    apply_own_mount(other);
    EXPECT_FALSE(other.has_mount);
}

TEST_F(QuestHandlers, CharacterInfoBodies) {
    const CharInfo info = read(char_info(7, false, 0, 2));
    EXPECT_EQ(info.char_id, 7);
    EXPECT_EQ(info.number, 42);
    ASSERT_EQ(info.pets.size(), 1u);
    EXPECT_EQ(info.pets[0].name, "Kitty");
    EXPECT_EQ(info.pets[0].value_b, 2);
    EXPECT_EQ(info.wish_list, (std::vector<int32_t>{1000000, 1000001}));
    EXPECT_FALSE(info.extra);

    // The wish count is signed. -3 gives an empty list instead of an error or a huge loop.
    EXPECT_TRUE(read(char_info(7, false, 0, -3)).wish_list.empty());

    Packet tail = char_info(7, false, 0, 0);
    // With the optional tail present, its last two 32-bit values are what ends up in extra: 11 and
    // 12.
    tail.i32(0).i16(2).i16(1).i16(2).i32(11).i32(12);
    const CharInfo extra = read(tail);
    ASSERT_TRUE(extra.extra);
    EXPECT_EQ(*extra.extra, (std::array<int32_t, 2>{11, 12}));

    Packet short_tail = char_info(7, false, 0, 0);
    // Three bytes are too few for the tail. That counts as no tail at all, so extra stays empty
    // and the handler prints no error.
    short_tail.i8(1).i8(2).i8(3);
    EXPECT_FALSE(read(short_tail).extra);
    const std::string printed = dispatch(short_tail);
    EXPECT_EQ(printed.find("Error"), std::string::npos);

    // A cut before the optional tail stores nothing.
    expect_cuts_change_nothing(char_info(player().get_oid(), true, 9, 1));
    // The cut packets carried the player's own id and mount level 9, so a partial store would show
    // 9 as the first value here.
    EXPECT_EQ(player().mount_values, (std::array<int32_t, 3>{}));
}

TEST_F(QuestHandlers, FameAnswers) {
    // Without a fame value the body ends after the direction byte. The handler then reports a fame
    // of 0, as the "no fame" row shows.
    const auto vote = [](int8_t direction, std::optional<int16_t> fame) {
        Packet p(38);
        p.i8(0).str("Ann").i8(direction);
        if (fame)
            p.i16(*fame).i16(0);
        return p;
    };
    // Code 0 is followed by a name and a direction, where 0 lowers and 1 raises. The other codes
    // stand alone, and those that print do so in red.
    const struct {
        const char* name;
        Packet packet;
        const char* line;  // nullptr: none
        Text::Color color;
    } cases[] = {
        {"lowered", vote(0, -2), "You have lowered Ann's fame to -2.", Text::WHITE},
        {"raised", vote(1, 12), "You have raised Ann's fame to 12.", Text::WHITE},
        {"no fame", vote(1, std::nullopt), "You have raised Ann's fame to 0.", Text::WHITE},
        {"1", std::move(Packet(38).i8(1)), "You can't raise or lower your own fame.", Text::RED},
        {"2", std::move(Packet(38).i8(2)), "You have already given fame to this character today.", Text::RED},
        {"3", std::move(Packet(38).i8(3)), "That character's level is too low.", Text::RED},
        {"4", std::move(Packet(38).i8(4)), nullptr, Text::RED},
        {"5", std::move(Packet(38).i8(5)), "You must be at least level 15 to give fame.", Text::RED},
        {"empty", Packet(38), nullptr, Text::RED},
    };
    for (const auto& c : cases) {
        // A fresh messenger per row keeps lines of earlier rows away from front(), which the
        // checks below read.
        fresh_messenger();
        const size_t before = status_lines().size();
        dispatch(c.packet);
        if (c.line == nullptr) {
            EXPECT_EQ(status_lines().size(), before) << c.name;
            continue;
        }
        // This stops the case when no line was added, because front() on an empty list is
        // undefined.
        ASSERT_EQ(status_lines().size(), before + 1) << c.name;
        EXPECT_EQ(status_lines().front(), c.line) << c.name;
        EXPECT_EQ(messenger().get_status_infos().front().text.get_color(), c.color) << c.name;
    }
    // Opcode 57 has no fields. The last row of the table added no line, so front() is the one from
    // this packet.
    dispatch(Packet(57));
    EXPECT_EQ(status_lines().front(), "Characters under level 15 have a gold limit on trades.");
}

// A started quest's record with its state byte and the fields of that state.
Packet quest_record(int16_t quest, int8_t state, const char* progress = "") {
    // What follows the state byte depends on it: state 1 has the progress text, state 2 a 64-bit
    // value, and state 0 ends there. A field too many or too few would not match the layout for
    // that state.
    Packet p(39);
    p.i8(1).i16(quest).i8(state);
    if (state == 1)
        p.str(progress);
    else if (state == 2)
        p.i64(0);
    return p;
}

TEST_F(QuestHandlers, QuestRecordsTrackAndRefreshAnOpenHelper) {
    auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
    // The host is pointed at the same quest records the helper below is built over, so a record
    // packet and the window see one set of data.
    host.quest_source = &player().get_quests();
    // Without a helper the records change only the log.
    dispatch(quest_record(NAMED_QUEST, 1, "001"));
    EXPECT_EQ(ui.state().get(UIElement::QUESTHELPER), nullptr);

    auto* helper = ui.state().put<UIQuestHelper>(player().get_quests());
    // The helper was built after the "001" record and does not pick that quest up by itself.
    // Tracking starts with a state 1 record that arrives while the helper is open.
    ASSERT_TRUE(helper->get_tracked().empty());
    dispatch(quest_record(NAMED_QUEST, 1, "002"));
    ASSERT_EQ(helper->get_tracked().size(), 1u) << "state 1 tracks";
    EXPECT_EQ(helper->get_tracked()[0].quest_id, NAMED_QUEST);
    ASSERT_EQ(helper->get_tracked()[0].lines.size(), 1u);
    EXPECT_EQ(helper->get_tracked()[0].lines[0].get_text(), "Monster 100100 2/3");
    dispatch(quest_record(NAMED_QUEST, 1, "003"));
    EXPECT_EQ(helper->get_tracked()[0].lines[0].get_text(), "Monster 100100 3/3") << "a progress change refreshes";
    // The tracked list is also kept in the configuration as text, here a single quest id.
    EXPECT_EQ(Configuration::get<TrackedQuests>().get_string(), std::to_string(NAMED_QUEST));

    // Forfeited: only a refresh, which lets the quest go and saves the list.
    dispatch(quest_record(NAMED_QUEST, 0));
    EXPECT_TRUE(helper->get_tracked().empty());
    EXPECT_EQ(Configuration::get<TrackedQuests>().get_string(), "");
    // Completed: not tracked either.
    dispatch(quest_record(NAMED_QUEST, 2));
    // The list was already empty, so this shows that a completed record does not add the quest the
    // way a started one does.
    EXPECT_TRUE(helper->get_tracked().empty());
}

TEST_F(QuestHandlers, TheQuestCompletedAnswerOpensTheLogOnTheQuest) {
    auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
    host.quest_source = &player().get_quests();
    auto* toasts = ui.state().put<UIToastStack>();
    dispatch(quest_record(NAMED_QUEST, 2));
    ASSERT_FALSE(toasts->get_toasts().empty());
    EXPECT_EQ(toasts->get_toasts().back().title, "Quest Completed");
    // The argument is the player's answer: false declines, true accepts.
    toasts->answer_front(false);
    EXPECT_EQ(ui.state().get(UIElement::QUESTLOG), nullptr) << "declined: nothing";

    // The same record is sent again because the first toast has been answered. It must raise a new
    // one for the accepting branch.
    dispatch(quest_record(NAMED_QUEST, 2));
    toasts->answer_front(true);
    auto* log = dynamic_cast<UIQuestLog*>(ui.state().get(UIElement::QUESTLOG));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->is_active());
    EXPECT_EQ(log->get_tab(), UIQuestLog::COMPLETED);
    ASSERT_TRUE(log->is_details_open());
    EXPECT_EQ(log->get_details_title().get_text(), "Slime Hunt");

    // A hidden log is shown again on the quest, not built anew.
    log->deactivate();
    // The tab is moved away on purpose, so that finding COMPLETED at the end can only come from
    // the accepted answer.
    log->change_tab(UIQuestLog::AVAILABLE);
    dispatch(quest_record(NAMED_QUEST, 2));
    toasts->answer_front(true);
    EXPECT_EQ(ui.state().get(UIElement::QUESTLOG), log);
    EXPECT_TRUE(log->is_active());
    EXPECT_EQ(log->get_tab(), UIQuestLog::COMPLETED);
    EXPECT_TRUE(log->is_details_open());
}


// The quest log over the player's records, as the handlers reach it.
class QuestHandlersLog : public QuestHandlers {
protected:
    // Set in the constructor, before a packet can make the host build a log from the player's
    // records.
    QuestHandlersLog() { host().quest_source = &player().get_quests(); }
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    // Gives nullptr while there is no quest log, which the cases use to tell a missing window from
    // a hidden one.
    UIQuestLog* log() { return dynamic_cast<UIQuestLog*>(ui.state().get(UIElement::QUESTLOG)); }
    // The started quest's record with its progress text.
    static Packet record(const char* progress) {
        Packet p(39);
        p.i8(1).i16(NAMED_QUEST).i8(1).str(progress);
        return p;
    }
    // Reduces entries to their ids in list order, so a tab can be compared with a plain list of
    // numbers.
    static std::vector<int16_t> ids(const std::vector<UIQuestLog::QuestEntry>& entries) {
        std::vector<int16_t> out;
        for (const auto& entry : entries)
            out.push_back(entry.id);
        return out;
    }
};

TEST_F(QuestHandlersLog, QuestChangesReloadAnOpenLogAndBuildNone) {
    Packet cleared(49);
    cleared.i16(NAMED_QUEST);
    Packet changed = quest_info(8);
    changed.i16(0).i32(0).i32(0);
    Packet expired = quest_info(15);
    expired.i16(NAMED_QUEST);
    // With no log built, each of the four changes must pass without creating one. The expiry comes
    // last and leaves the quest forfeited, which is why the new window below starts with nothing
    // in progress.
    for (const Packet& packet : {record("001"), cleared, changed, expired}) {
        dispatch(packet);
        EXPECT_EQ(ui.state().get(UIElement::QUESTLOG), nullptr);
    }

    auto* window = ui.state().put<UIQuestLog>(player().get_quests());
    ASSERT_TRUE(window->get_in_progress().empty());
    dispatch(record("001"));
    EXPECT_EQ(ids(window->get_in_progress()), (std::vector<int16_t>{NAMED_QUEST})) << "39 mode 1";

    // 49 and 211 mode 8 reload: a record changed behind the handlers' back shows.
    player().get_quests().add_completed(NAMED_QUEST, 0);
    dispatch(cleared);
    EXPECT_TRUE(window->get_in_progress().empty()) << "49";
    EXPECT_EQ(ids(window->get_completed()), (std::vector<int16_t>{NAMED_QUEST}));
    // The quest is put back to started directly, so the log still shows the completed state until
    // the mode 8 packet makes it reload.
    player().get_quests().add_started(NAMED_QUEST, "001");
    dispatch(changed);
    EXPECT_EQ(ids(window->get_in_progress()), (std::vector<int16_t>{NAMED_QUEST})) << "211 mode 8";

    dispatch(expired);
    EXPECT_TRUE(window->get_in_progress().empty()) << "211 mode 15";
    // The same window has served throughout: the handlers reloaded it and did not replace it.
    EXPECT_EQ(ui.state().get(UIElement::QUESTLOG), window);
}

TEST_F(QuestHandlersLog, TheQuestReadyAnswerBuildsOrShowsTheLog) {
    auto* toasts = ui.state().put<UIToastStack>();
    // Forfeiting first makes every round start alike: "001" starts the quest again and "003" takes
    // it to 3 of 3, the step that raises the toast. The ASSERT inside leaves just this lambda, not
    // the case that calls it.
    const auto ready = [&] {
        player().get_quests().forfeit(NAMED_QUEST);
        dispatch(record("001"));
        dispatch(record("003"));
        ASSERT_FALSE(toasts->get_toasts().empty());
        EXPECT_EQ(toasts->get_toasts().back().title, "Quest Ready");
    };

    ready();
    toasts->answer_front(false);
    EXPECT_EQ(ui.state().get(UIElement::QUESTLOG), nullptr) << "declined: nothing";

    ready();
    toasts->answer_front(true);
    UIQuestLog* window = log();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->is_active());
    // A quest that is ready is still in progress as far as the log is concerned; it is not listed
    // as completed yet.
    EXPECT_EQ(ids(window->get_in_progress()), (std::vector<int16_t>{NAMED_QUEST}));

    // A hidden log is shown, not toggled away or built again.
    window->deactivate();
    ready();
    toasts->answer_front(true);
    EXPECT_EQ(log(), window);
    EXPECT_TRUE(window->is_active());
    ready();
    toasts->answer_front(true);
    EXPECT_TRUE(window->is_active()) << "an open log stays open";
}

}  // namespace
}  // namespace pq
