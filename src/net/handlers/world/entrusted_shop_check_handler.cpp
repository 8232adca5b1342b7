/*
 * Acts on the server's answer to a shop set-up request and builds the packets that open a shop.
 * check_entrusted_shop turns the answer code into a prompt, a refusal or nothing, and the handler
 * shows the result. The prompt carries a HiredMerchantCreation, which sends the request once it is
 * called with a name. Hired merchants and personal shops share one opcode and layout and differ in
 * the kind byte.
 */
#include "net/handlers/world/entrusted_shop_check_handler.h"

#include "net/outgoing_opcodes.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_enter_text.h"

#include <utility>

namespace pq {

namespace {

constexpr int8_t ALLOWED = 7;
constexpr int8_t REFUSED = 9;

constexpr int8_t CREATE_ROOM = 0;
constexpr int8_t PERSONAL_SHOP_ROOM = 4;
constexpr int8_t HIRED_MERCHANT_ROOM = 5;

// The fields of a shop room request after the opcode.
void write_shop_room(PacketWriter& packet, int8_t kind, const std::string& name, int32_t permit_item) {
    packet.write_byte(CREATE_ROOM);
    packet.write_byte(kind);
    packet.write_string(name);
    packet.write_byte(0);
    packet.write_byte(0);
    packet.write_byte(0);
    packet.write_int(permit_item);
}

}  // namespace

CreateHiredMerchantPacket::CreateHiredMerchantPacket(const std::string& name, int32_t permit_item)
    : PacketWriter(PLAYER_INTERACTION) {
    // The base constructor has already been given the opcode, so only the fields are written here.
    write_shop_room(*this, HIRED_MERCHANT_ROOM, name, permit_item);
}

CreatePersonalShopPacket::CreatePersonalShopPacket(const std::string& name, int32_t permit_item)
    : PacketWriter(PLAYER_INTERACTION) {
    write_shop_room(*this, PERSONAL_SHOP_ROOM, name, permit_item);
}

std::optional<CreatePersonalShopPacket> personal_shop_request(const std::string& name, int32_t permit_item) {
    if (name.empty())
        return std::nullopt;
    return CreatePersonalShopPacket(name, permit_item);
}

std::optional<CreateHiredMerchantPacket> HiredMerchantCreation::request(const std::string& name) const {
    if (name.empty())
        return std::nullopt;
    // Uses the permit stored when the prompt opened, not the current pending_permit_item, which
    // may have changed since.
    return CreateHiredMerchantPacket(name, permit_item_);
}

void HiredMerchantCreation::operator()(const std::string& name) const {
    // An empty name gives no packet, so nothing is sent and no message appears.
    if (std::optional<CreateHiredMerchantPacket> packet = request(name))
        UI::get().host().send_packet(std::move(*packet));
}

EntrustedShopCheck check_entrusted_shop(int8_t code) {
    EntrustedShopCheck check;
    // A grant with no permit pending falls through both tests: code 7 with permit 0 gives neither
    // prompt nor refusal, and the handler then shows nothing.
    if (code == ALLOWED && pending_permit_item != 0)
        check.prompt.emplace(pending_permit_item);
    else if (code == REFUSED)
        check.refusal = "Collect the items from your last store before opening a new one.";
    return check;
}

void EntrustedShopCheckHandler::handle(PacketReader& reader) {
    const EntrustedShopCheck check = check_entrusted_shop(reader.read_byte());
    if (!check.refusal.empty())
        show_status_line(Text::RED, check.refusal);
    if (check.prompt)
        UI::get().emplace<UIEnterText>("Shop name:", *check.prompt,
                                       static_cast<int32_t>(HiredMerchantCreation::NAME_LIMIT));
}

}  // namespace pq
