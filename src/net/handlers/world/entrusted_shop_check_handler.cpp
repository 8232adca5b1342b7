#include "net/handlers/world/entrusted_shop_check_handler.h"

#include "net/outgoing_opcodes.h"
#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

namespace {

constexpr int8_t ALLOWED = 7;
constexpr int8_t REFUSED = 9;

constexpr int8_t CREATE_ROOM = 0;
constexpr int8_t HIRED_MERCHANT_ROOM = 5;

}  // namespace

CreateHiredMerchantPacket::CreateHiredMerchantPacket(const std::string& name, int32_t permit_item)
    : PacketWriter(PLAYER_INTERACTION) {
    write_byte(CREATE_ROOM);
    write_byte(HIRED_MERCHANT_ROOM);
    write_string(name);
    write_byte(0);
    write_byte(0);
    write_byte(0);
    write_int(permit_item);
}

std::optional<CreateHiredMerchantPacket> HiredMerchantCreation::request(const std::string& name) const {
    if (name.empty())
        return std::nullopt;
    return CreateHiredMerchantPacket(name, permit_item_);
}

void HiredMerchantCreation::operator()(const std::string& name) const {
    if (std::optional<CreateHiredMerchantPacket> packet = request(name))
        packet->dispatch();
}

EntrustedShopCheck check_entrusted_shop(int8_t code) {
    EntrustedShopCheck check;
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
    // Once the text entry window exists, a grant opens it ("Shop name:", at
    // most 30 characters), answered by check.prompt.
}

}  // namespace pq
