#pragma once

#include "render/animation.h"
#include "ui/windows/commerce/ui_shop_room.h"

#include <cstdint>

namespace pq {

// The room of a hired merchant: a shop a player leaves on the map, tended by
// an employee, which up to three visitors buy from. The owner arranges it,
// starts it and closes it; the room packets open and fill it.
class UIHiredMerchant : public UIShopRoom {
public:
    static constexpr Type TYPE = HIREDMERCHANT;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_CLOSE = 0,
        BT_BUY = 1,
        BT_ARRANGE = 2,
        BT_ENTER = 3,
        BT_EXIT = 4,
        BT_COIN = 5,
        BT_START = 6,
    };

    UIHiredMerchant();
    ~UIHiredMerchant() override;

    Button::State button_pressed(uint16_t buttonid) override;
    Type get_type() const override { return TYPE; }

    // setup: the owner's shop does not run yet.
    void set_mode(bool owner, bool setup);
    // The employee of the merchant item.
    void set_employee(int32_t item_id);
    void set_gold(int64_t gold);

    const Text& get_gold_text() const { return gold_text_; }
    const Animation& get_employee() const { return employee_; }

protected:
    void draw_owner(Point<int16_t> at, float alpha) const override;
    void update_owner() override;
    size_t first_stepped_slot() const override { return 1; }
    bool echoes_own_chat() const override { return true; }
    ShopRoomAction take_back_action() const override { return ShopRoomAction::TAKE_BACK_MERCHANT; }

private:
    Text gold_text_;
    Animation employee_;
};

}  // namespace pq
