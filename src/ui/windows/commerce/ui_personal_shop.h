#pragma once

#include "ui/windows/commerce/ui_shop_room.h"

#include <cstdint>
#include <string>

namespace pq {

// The room of a personal shop: a shop a player runs in person, standing on
// the map, which up to three visitors buy from. The owner's figure stands in
// the room; the owner starts the shop, closes it and keeps a blacklist. Every
// chat line shows only when the server sends it.
class UIPersonalShop : public UIShopRoom {
public:
    static constexpr Type TYPE = PERSONALSHOP;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_CLOSE = 0,
        BT_BUY = 1,
        BT_START = 2,
        BT_ENTER = 3,
        BT_EXIT = 4,
        BT_ITEM = 5,
        BT_INFO = 6,
        BT_COIN = 7,
        BT_BAN = 8,
        BT_BLACKLIST = 9,
    };

    UIPersonalShop();
    ~UIPersonalShop() override;

    Button::State button_pressed(uint16_t buttonid) override;
    Type get_type() const override { return TYPE; }

    // The title and the name the shop summary gives.
    void set_owner_name(const std::string& text);
    void set_mode(bool owner);

    const std::string& get_owner_name() const { return owner_name_; }

protected:
    void draw_owner(Point<int16_t> at, float alpha) const override;
    size_t first_stepped_slot() const override { return 0; }
    bool echoes_own_chat() const override { return false; }
    ShopRoomAction take_back_action() const override { return ShopRoomAction::TAKE_BACK_PERSONAL; }

private:
    std::string owner_name_;
};

}  // namespace pq
