/*
 * Matches a login answer to the waiting box that is still open; without an active box the packet
 * is ignored. Otherwise the body is parsed, the box's action is kept, the login boxes are closed
 * and the reason picks the next step. The action is handed on to each new box, so the fields can
 * still be given back later. Success leads to the gender packet or to the world list request.
 */
#include "net/handlers/login/login_result_handler.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "net/handlers/login/login_records.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/login_packets.h"
#include "ui/windows/login/ui_login_notice.h"
#include "ui/windows/login/ui_login_wait.h"

#include <functional>
#include <iostream>

namespace pq {

namespace {

constexpr int32_t REASON_SUCCESS = 0;
constexpr int32_t REASON_TERMS = 23;

// The notice of a refusal reason.
uint16_t notice_for(int32_t reason) {
    // Reason 4 takes the default and gives notice 3. Reason 200 gives 199, which is -57 as a
    // signed byte and 65479 as the returned value.
    switch (reason) {
    case 2: return 16;
    case 5: return 20;
    case 7: return 17;
    case 13: return 21;
    // The low byte of reason - 1 as a signed byte, widened.
    default: return static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(reason - 1)));
    }
}

}  // namespace

void LoginResultHandler::handle(PacketReader& reader) {
    const UILoginWait* wait = UI::get().get_element<UILoginWait>();
    if (wait == nullptr || !wait->is_active())
        return;

    // The whole body first: a cut packet changes nothing.
    const int32_t reason = reader.read_int();
    // Keeps its defaults unless the reason is success, and is used only after every refusal has
    // returned.
    AccountRecord account;
    if (reason == REASON_SUCCESS)
        account = parse_account(reader);

    // Taken before the loop below removes the waiting box that wait points to.
    const std::function<void()> action = wait->get_action();
    for (UIElement::Type type : {UIElement::LOGINNOTICE, UIElement::LOGINWAIT, UIElement::TERMSOFSERVICE,
                                 UIElement::GENDER})
        UI::get().remove(type);

    if (reason < 0) {
        // The waiting box is gone: give the fields back.
        if (action)
            action();
        return;
    }
    if (reason == REASON_TERMS) {
        UI::get().emplace<UILoginWait>(action);
        accept_tos_packet().dispatch();
        return;
    }
    if (reason != REASON_SUCCESS) {
        UI::get().emplace<UILoginNotice>(notice_for(reason), action);
        return;
    }

    Configuration::get().set_account_flag(account.account_flag);
    // This path returns early: the name is not remembered and the world list is not requested
    // here.
    if (account.status == AccountRecord::STATUS_CHOOSE_GENDER) {
        UI::get().emplace<UILoginWait>(action);
        set_gender_packet().dispatch();
        return;
    }
    if (Configuration::get<SaveLogin>().get_bool()) {
        // The server's spelling of the account; never the password.
        if (Configuration::get<DefaultAccount>().set_string(account.name))
            Configuration::get().save();
        else
            std::cout << "[Login] The server's account name holds a line break; it is not remembered." << std::endl;
    }
    // With the old world select gone, ServerlistHandler creates a new one for the list requested
    // here.
    UI::get().remove(UIElement::WORLDSELECT);
    UI::get().emplace<UILoginWait>(action);
    serverlist_request_packet().dispatch();
}

}  // namespace pq
