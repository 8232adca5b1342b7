// Escape and the keyboard through UI::send_key, the player's path: the
// window in front whose Escape does something takes it, and a dialog that
// closes or hides gives the keys back to the game.
#include "game_state_fixture.h"

#include "../../support/app_temp_dir.h"

#include "character/inventory/inventory.h"
#include "character/social/buddy_memos.h"
#include "features/minigames/ui_rps_game.h"
#include "features/monster_life/ui_monster_battle.h"
#include "features/monster_life/ui_monster_life.h"
#include "net/outgoing_opcodes.h"
#include "ui/framework/textfield.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/cash/ui_appearance.h"
#include "ui/windows/cash/ui_item_megaphone.h"
#include "ui/windows/cash/ui_megaphone.h"
#include "ui/windows/character/ui_ranking.h"
#include "ui/windows/chat/ui_avatar_megaphone.h"
#include "ui/windows/chat/ui_farm_chat.h"
#include "ui/windows/chat/ui_social_chat.h"
#include "ui/windows/chat/ui_whisper.h"
#include "ui/windows/commerce/ui_hired_merchant.h"
#include "ui/windows/commerce/ui_minigame.h"
#include "ui/windows/commerce/ui_owl.h"
#include "ui/windows/commerce/ui_personal_shop.h"
#include "ui/windows/commerce/ui_storage.h"
#include "ui/windows/commerce/ui_trade.h"
#include "ui/windows/commerce/ui_trade_center.h"
#include "ui/windows/guild/ui_alliance.h"
#include "ui/windows/guild/ui_family.h"
#include "ui/windows/guild/ui_family_tree.h"
#include "ui/windows/guild/ui_guild.h"
#include "ui/windows/guild/ui_guild_bbs.h"
#include "ui/windows/hud/ui_pet_loot_menu.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_enter_text.h"
#include "ui/windows/notice/ui_notification_list.h"
#include "ui/windows/notice/ui_ok.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/party/ui_party_invite.h"
#include "ui/windows/party/ui_party_member_menu.h"
#include "ui/windows/party/ui_party_search.h"
#include "ui/windows/party/ui_party_search_start.h"
#include "ui/windows/party/ui_party_settings.h"
#include "ui/windows/quest/quest_drag_state.h"
#include "ui/windows/quest/ui_quest_helper.h"
#include "ui/windows/quest/ui_quest_log.h"
#include "ui/windows/social/ui_add_buddy.h"
#include "ui/windows/social/ui_buddy_group.h"
#include "ui/windows/social/ui_buddy_nickname.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pq {
namespace {

// The game state with the start windows as test windows (the chat bar's
// slot records the keys that reach it), in a fresh folder with an empty
// buddy memo store and the quest log's caches empty.
class WindowKeys : public ::testing::Test {
public:
    WindowKeys() {
        BuddyMemos::get().load();
        UIQuestLog::reset_region_cache();
        QuestDragState::get().reset();
    }
    ~WindowKeys() override {
        std::error_code ignored;
        std::filesystem::remove(BuddyMemos::FILE_NAME, ignored);
        BuddyMemos::get().load();
        UIQuestLog::reset_region_cache();
        QuestDragState::get().reset();
    }

    UIStateGame& state() { return fx.state(); }
    static void tap(int32_t key) {
        UI::get().send_key(key, true);
        UI::get().send_key(key, false);
    }
    static void type(const std::string& text) {
        for (char c : text)
            UI::get().send_char(static_cast<unsigned char>(c));
    }
    // The sent packets of an opcode, each with its opcode and first byte
    // of body as "opcode:mode".
    std::vector<std::string> sent(int16_t opcode) const {
        std::vector<std::string> out;
        for (const auto& packet : fx.game.packets) {
            if (packet.size() < 2 || (static_cast<uint8_t>(packet[0]) | static_cast<uint8_t>(packet[1]) << 8) != opcode)
                continue;
            out.push_back(std::to_string(opcode) + ":" + (packet.size() > 2 ? std::to_string(packet[2]) : ""));
        }
        return out;
    }
    bool quit_prompt_open() {
        auto* prompt = dynamic_cast<UIYesNo*>(state().get(UIElement::NOTICE));
        return prompt && prompt->is_active() && prompt->get_message() == "Do you want to quit?";
    }
    // Keys that reached the chat bar's slot, the way the game takes Enter.
    size_t enters_to_game() const {
        return static_cast<size_t>(std::count(fx.events.begin(), fx.events.end(), "w18 key 206 down"));
    }

    test::AppTempDir dir;
    test::GameFixture fx{test::test_start_windows()};
    Inventory inventory;
};

using EscapeRouting = WindowKeys;
using DialogKeys = WindowKeys;

// A window whose Escape closes it or does its own action: opened as its
// opener does, it takes Escape and sends what its Escape sends.
struct EscapeCase {
    const char* name;
    std::function<UIElement*(WindowKeys&)> open;
    // The request its Escape sends as "opcode:mode"; empty for none.
    std::string request;
};

template <typename W, typename... Args>
std::function<UIElement*(WindowKeys&)> opens(Args... args) {
    return [=](WindowKeys&) -> UIElement* { return UI::get().emplace<W>(args...); };
}

std::string request(int16_t opcode, int8_t mode) {
    return std::to_string(opcode) + ":" + std::to_string(mode);
}

TEST_F(EscapeRouting, EveryWindowWhoseEscapeActsTakesItAndNoQuitPromptOpens) {
    const std::string leave_room = request(PLAYER_INTERACTION, 10);
    const EscapeCase cases[] = {
        {"guild", opens<UIGuild>(), ""},
        {"guild board", opens<UIGuildBBS>(), ""},
        {"union", opens<UIAlliance>(), ""},
        {"family", opens<UIFamily>(), ""},
        {"family tree", opens<UIFamilyTree>(), ""},
        {"hired merchant room", opens<UIHiredMerchant>(), leave_room},
        {"personal shop room", opens<UIPersonalShop>(), leave_room},
        {"room with its chat field focused",
         [](WindowKeys&) -> UIElement* {
             auto* room = UI::get().emplace<UIPersonalShop>();
             room->get_chat_field().set_state(Textfield::FOCUSED);
             return room;
         },
         leave_room},
        {"omok room", opens<UIMinigame>(), leave_room},
        {"owl with its search field focused", opens<UIOwl>(int16_t{3}, 5230000), ""},
        {"trade centre", opens<UITradeCenter>(), ""},
        {"quest helper",
         [](WindowKeys&) -> UIElement* { return UI::get().emplace<UIQuestHelper>(*UI::get().host().player_quests()); },
         ""},
        {"trade room with its entry focused", opens<UITrade>(), leave_room},
        {"trade room after a click took the entry's focus",
         [](WindowKeys&) -> UIElement* {
             auto* trade = UI::get().emplace<UITrade>();
             trade->get_chat_field().set_state(Textfield::NORMAL);
             return trade;
         },
         leave_room},
        {"monster battle", opens<UIMonsterBattle>(), ""},
        {"monster farm", opens<UIMonsterLife>(), ""},
        {"rock-paper-scissors", opens<UIRPSGame>(), ""},
        {"storage",
         [](WindowKeys& t) -> UIElement* {
             auto* storage = UI::get().emplace<UIStorage>(t.inventory);
             storage->reset(9030100, 24, 0);
             return storage;
         },
         request(NPC_STORAGE, 8)},
        {"party search", opens<UIPartySearch>(), ""},
        {"party search range", opens<UIPartySearchStart>(), ""},
        {"party", opens<UIPartySettings>(), ""},
        {"party invite", opens<UIPartyInvite>(), ""},
        {"party member menu", opens<UIPartyMemberMenu>(5, std::string("Ann"), Point<int16_t>(200, 200), true, false),
         ""},
        {"ranking", opens<UIRanking>(), ""},
        {"farm chat", opens<UIFarmChat>(), ""},
        {"social chat", opens<UISocialChat>(), ""},
        {"megaphone", opens<UIMegaphone>(), ""},
        {"item megaphone", opens<UIItemMegaphone>(), ""},
        {"avatar megaphone", opens<UIAvatarMegaphone>(), ""},
        {"buddy nickname", opens<UIBuddyNickname>(7, std::string("Mare")), ""},
        {"add buddy", opens<UIAddBuddy>(), ""},
        {"buddy group", opens<UIBuddyGroup>(), ""},
        {"notification list", opens<UINotificationList>(Point<int16_t>(300, 500)), ""},
        {"appearance", opens<UIAppearance>(), ""},
        {"pet loot menu", opens<UIPetLootMenu>(Point<int16_t>(300, 300)), ""},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        UIElement* window = c.open(*this);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->is_active());
        const UIElement::Type type = window->get_type();
        fx.game.packets.clear();

        tap(GLFW_KEY_ESCAPE);
        EXPECT_FALSE(window->is_active());
        EXPECT_FALSE(quit_prompt_open());
        const std::vector<std::string> expected =
            c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.request};
        const int16_t opcode = c.request.empty() ? int16_t{0} : static_cast<int16_t>(std::stoi(c.request));
        EXPECT_EQ(sent(opcode), expected);
        // The next window of the table starts from a clean slot and no held key.
        UI::get().remove(type);
    }
}

TEST_F(EscapeRouting, TheWindowInFrontTakesItFirst) {
    UIElement* guild = UI::get().emplace<UIGuild>();
    UIElement* family = UI::get().emplace<UIFamily>();
    tap(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(family->is_active());
    EXPECT_TRUE(guild->is_active());
    tap(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(guild->is_active());
    EXPECT_FALSE(quit_prompt_open());
    tap(GLFW_KEY_ESCAPE);
    EXPECT_TRUE(quit_prompt_open()) << "with nothing left open, Escape asks to quit";
}

// The quest log shows the quest helper as it opens; the log the player asked
// for is in front and takes Escape first.
TEST_F(EscapeRouting, TheQuestLogGoesBeforeTheHelperItShows) {
    UIElement* log = UI::get().emplace<UIQuestLog>(*UI::get().host().player_quests());
    UIElement* helper = state().get(UIElement::QUESTHELPER);
    ASSERT_NE(helper, nullptr);
    ASSERT_TRUE(helper->is_active());
    tap(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(log->is_active());
    EXPECT_TRUE(helper->is_active());
    tap(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(helper->is_active());
    EXPECT_FALSE(quit_prompt_open());
}

// A take-out prompt in front of the storage whose field lost the focus to a
// click: Escape closes the prompt only, and the storage stays open.
TEST_F(EscapeRouting, ACountPromptInFrontOfTheStorageTakesItFirst) {
    auto* storage = UI::get().emplace<UIStorage>(inventory);
    storage->reset(9030100, 24, 0);
    auto* prompt = UI::get().emplace<UIEnterNumber>("How many would you like to take out?", [](int32_t) {}, 10, 1);
    prompt->get_field().set_state(Textfield::NORMAL);
    fx.game.packets.clear();

    tap(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(prompt->is_active());
    EXPECT_TRUE(storage->is_active());
    EXPECT_TRUE(sent(NPC_STORAGE).empty());

    tap(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(storage->is_active());
    EXPECT_EQ(sent(NPC_STORAGE), std::vector<std::string>{request(NPC_STORAGE, 8)});
}

// The whisper keeps its own rule: Escape while typing leaves it open; once no
// field holds the keys, Escape closes it.
TEST_F(EscapeRouting, EscapeWhileTypingAWhisperKeepsItOpen) {
    auto* whisper = UI::get().emplace<UIWhisper>(std::string("Ann"));
    whisper->message_field().set_state(Textfield::FOCUSED);
    tap(GLFW_KEY_ESCAPE);
    EXPECT_TRUE(whisper->is_active());
    EXPECT_FALSE(quit_prompt_open());

    whisper->message_field().set_state(Textfield::NORMAL);
    tap(GLFW_KEY_ESCAPE);
    EXPECT_FALSE(whisper->is_active());
    EXPECT_FALSE(quit_prompt_open());
}

// A dialog ended by the player's keys, or hidden by its opener: the keys then
// reach the game. The dialog's request must not go out a second time.
struct DialogCase {
    const char* name;
    std::function<void(DialogKeys&)> use;
    int16_t opcode;  // the dialog's request; 0 for a dialog that sends none
};

TEST_F(DialogKeys, AfterADialogClosesOrHidesTheKeysReachTheGame) {
    const DialogCase cases[] = {
        {"buddy nickname saved by Enter",
         [](DialogKeys&) {
             UI::get().emplace<UIBuddyNickname>(7, std::string("Mare"));
             type("Al");
             tap(GLFW_KEY_ENTER);
             tap(GLFW_KEY_ENTER);
             EXPECT_EQ(BuddyMemos::get().get_nickname(7), "Al");
         },
         0},
        {"buddy nickname closed by Escape in its field",
         [](DialogKeys&) {
             UI::get().emplace<UIBuddyNickname>(7, std::string("Mare"));
             tap(GLFW_KEY_ESCAPE);
         },
         0},
        {"add buddy sent by Enter",
         [](DialogKeys& t) {
             UI::get().emplace<UIAddBuddy>();
             type("Bo");
             for (int i = 0; i < 3; ++i)
                 tap(GLFW_KEY_ENTER);
             EXPECT_EQ(t.sent(BUDDYLIST_MODIFY).size(), 1u);
         },
         BUDDYLIST_MODIFY},
        {"buddy group closed by Escape in its field",
         [](DialogKeys&) {
             UI::get().emplace<UIBuddyGroup>()->get_group_field().set_state(Textfield::FOCUSED);
             tap(GLFW_KEY_ESCAPE);
         },
         BUDDYLIST_MODIFY},
        {"a name prompt answered by Enter",
         [](DialogKeys& t) {
             UI::get().emplace<UIEnterText>(
                 "New pet name:", [](std::string) { UI::get().host().send_packet(PacketWriter(USE_CASH_ITEM)); }, 12);
             type("Rex");
             tap(GLFW_KEY_ENTER);
             EXPECT_EQ(t.sent(USE_CASH_ITEM).size(), 1u);
         },
         USE_CASH_ITEM},
        {"trade centre hidden by the status bar's button",
         [](DialogKeys& t) {
             const UIStateGame::LauncherEntry& trade_button = UIStateGame::launcher_entry(2);
             trade_button.open(t.state());
             auto* market = UI::get().get_element<UITradeCenter>();
             ASSERT_NE(market, nullptr);
             market->search_field().set_state(Textfield::FOCUSED);
             type("ab");
             trade_button.open(t.state());
             EXPECT_FALSE(market->is_active());
             t.fx.game.packets.clear();
         },
         TRADE_CENTER_REQUEST},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.use(*this);
        fx.game.packets.clear();
        const size_t enters = enters_to_game();

        tap(GLFW_KEY_ENTER);
        EXPECT_TRUE(c.opcode == 0 || sent(c.opcode).empty());
        EXPECT_EQ(enters_to_game(), enters + 1);

        fx.host.stage_keys.clear();
        tap(GLFW_KEY_LEFT);
        EXPECT_FALSE(fx.host.stage_keys.empty()) << "the player walks";

        tap(GLFW_KEY_ESCAPE);
        EXPECT_TRUE(quit_prompt_open()) << "Escape reaches the game";
        // The next dialog of the table is built anew.
        for (UIElement::Type type : {UIElement::NOTICE, UIElement::BUDDYNICKNAME, UIElement::ADDBUDDY,
                                     UIElement::BUDDYGROUP, UIElement::TRADECENTER})
            UI::get().remove(type);
    }
}

// The answer of a prompt opens the next notice in its slot: the new notice
// takes the keys, the replaced prompt never answers twice.
TEST_F(DialogKeys, APromptReplacedByTheNextNoticeGivesItTheKeys) {
    int answers = 0;
    UI::get().emplace<UIEnterText>(
        "Shop name:",
        [&answers](std::string) {
            ++answers;
            UI::get().emplace<UIOk>("That name is taken.", [](bool) {});
        },
        30);
    type("Stall");
    tap(GLFW_KEY_ENTER);
    EXPECT_EQ(answers, 1);
    auto* refusal = dynamic_cast<UIOk*>(state().get(UIElement::NOTICE));
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->is_active());

    tap(GLFW_KEY_ENTER);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(refusal->is_active()) << "Enter answered the notice in front";
}

}  // namespace
}  // namespace pq
