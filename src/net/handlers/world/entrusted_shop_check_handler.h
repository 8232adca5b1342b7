#pragma once

#include "net/packet_handler.h"
#include "net/packet_writer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pq {

// The hired-merchant permit the player used last (0: none); the item window
// sets it when it sends the set-up request. Kept after the prompt, so a
// later grant opens the prompt again for the same permit.
inline int32_t pending_permit_item = 0;

// The request to open a hired merchant (123): room mode 0, kind 5, the shop
// name, three zero bytes, the permit item.
class CreateHiredMerchantPacket : public PacketWriter {
public:
    CreateHiredMerchantPacket(const std::string& name, int32_t permit_item);
};

// The request to open a personal shop with a shop permit of the cash tab
// (123): room mode 0, kind 4, the shop name, three zero bytes, the permit.
class CreatePersonalShopPacket : public PacketWriter {
public:
    CreatePersonalShopPacket(const std::string& name, int32_t permit_item);
};

// The personal shop request for a name; none for an empty one.
std::optional<CreatePersonalShopPacket> personal_shop_request(const std::string& name, int32_t permit_item);

// The answer of the shop-name prompt. It remembers the permit of the moment
// the prompt opened, whatever the player does with the item meanwhile.
class HiredMerchantCreation {
public:
    static constexpr size_t NAME_LIMIT = 30;

    explicit HiredMerchantCreation(int32_t permit_item) : permit_item_(permit_item) {}

    // The request for a name; none for an empty one.
    std::optional<CreateHiredMerchantPacket> request(const std::string& name) const;
    // Sends the request through the UI's host, when there is one.
    void operator()(const std::string& name) const;

    int32_t get_permit_item() const { return permit_item_; }

private:
    int32_t permit_item_;
};

// What a set-up answer code asks for.
struct EntrustedShopCheck {
    // The name prompt, for a grant while a permit is pending.
    std::optional<HiredMerchantCreation> prompt;
    // The red status line of a refusal; empty for none.
    std::string refusal;
};
EntrustedShopCheck check_entrusted_shop(int8_t code);

// The answer to the player's request to set up a hired merchant (50).
class EntrustedShopCheckHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
