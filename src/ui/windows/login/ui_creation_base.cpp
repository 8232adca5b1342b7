#include "ui/windows/login/ui_creation_base.h"

#include "data/cache/item_data.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/login/ui_login_notice.h"
#include "ui/windows/login/ui_race_select.h"

namespace pq {

namespace {

template <typename T>
bool holds(const std::vector<T>& list, uint64_t index) {
    return index < list.size();
}

}  // namespace

UICreationBase::UICreationBase(uint16_t creation_job) : UIElement({0, 0}, {800, 600}), job(creation_job) {}

std::string UICreationBase::get_equip_name(EquipSlot slot) const {
    const int32_t item = look.get_equips().get_equip(slot);
    if (item == 0)
        return "Missing name.";
    return ItemData::get(item).get_name();
}

bool UICreationBase::choices_valid() const {
    const size_t g = gender();
    return holds(skins[g], skin_index) && holds(hair_colours[g], hair_colour_index) && holds(faces[g], face_index) &&
           holds(hairs[g], hair_index) && holds(tops[g], top_index) && holds(bottoms[g], bottom_index) &&
           holds(shoes[g], shoes_index) && holds(weapons[g], weapon_index);
}

void UICreationBase::refuse_name() {
    UI::get().emplace<UILoginNotice>(NOTICE_NAME_REFUSED, reenable_naming);
}

Button::State UICreationBase::request_name_check() {
    if (busy)
        return Button::NORMAL;
    const std::string name = name_field.get_text();
    if (name.empty())
        return Button::NORMAL;

    name_field.set_state(Textfield::DISABLED);
    buttons[BT_CONFIRM]->set_state(Button::DISABLED);
    buttons[BT_BACK_STEP]->set_state(Button::DISABLED);

    // A look whose choices left their lists cannot be created: refused like
    // a bad name, so the player may pick again.
    if (name.size() < SHORTEST_NAME || !choices_valid()) {
        refuse_name();
        return Button::IDENTITY;
    }
    if (UI::get().get_element<UIRaceSelect>() && UIRaceSelect::check_name(name)) {
        PacketWriter packet(CHECK_CHARNAME);
        packet.write_string(name);
        packet.dispatch();
        return Button::IDENTITY;
    }
    refuse_name();
    return Button::NORMAL;
}

void UICreationBase::handle_name_check(bool name_used) {
    if (busy)
        return;
    if (name_used) {
        UI::get().emplace<UILoginNotice>(NOTICE_NAME_TAKEN, reenable_naming);
        return;
    }
    if (!choices_valid()) {
        refuse_name();
        return;
    }
    busy = true;
    const size_t g = gender();
    PacketWriter packet(CREATE_CHAR);
    packet.write_string(name_field.get_text());
    packet.write_int(job);
    packet.write_int(faces[g][face_index]);
    packet.write_int(hairs[g][hair_index]);
    packet.write_int(hair_colours[g][hair_colour_index]);
    packet.write_int(skins[g][skin_index]);
    packet.write_int(tops[g][top_index]);
    packet.write_int(bottoms[g][bottom_index]);
    packet.write_int(shoes[g][shoes_index]);
    packet.write_int(weapons[g][weapon_index]);
    packet.write_byte(female ? 1 : 0);
    packet.dispatch();
}

void UICreationBase::reenable_naming() {
    UICreationBase* creation = UI::get().get_element<UICreationBase>();
    if (!creation)
        return;
    creation->name_field.set_state(Textfield::FOCUSED);
    for (const uint16_t id : {BT_CONFIRM, BT_BACK_STEP})
        if (const auto found = creation->buttons.find(id); found != creation->buttons.end())
            found->second->set_state(Button::NORMAL);
}

void UICreationBase::send_key(int32_t keycode, bool pressed, bool escape) {
    if (!pressed)
        return;
    const uint16_t id = escape ? BT_BACK_STEP : keycode == KeyAction::RETURN ? BT_CONFIRM : 0;
    if (id == 0)
        return;
    // A key stands for its button, and a disabled button does nothing.
    const auto found = buttons.find(id);
    if (found != buttons.end() && found->second->get_state() == Button::DISABLED)
        return;
    button_pressed(id);
}

Cursor::State UICreationBase::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (name_field.get_state() == Textfield::NORMAL) {
        const Rectangle<int16_t> box = name_field.get_bounds();
        if (!box.empty() && box.contains(cursor)) {
            if (clicked) {
                name_field.set_state(Textfield::FOCUSED);
                return Cursor::CLICKING;
            }
            return Cursor::IDLE;
        }
    }
    return UIElement::send_cursor(clicked, cursor);
}

}  // namespace pq
