#pragma once

#include "character/look/char_look.h"
#include "character/look/equip_slot.h"
#include "render/text.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The shared machinery of the character-creation window: the job, the name
// field, the preview, the candidate lists of every look category for both
// genders ([0] female, [1] male) with the chosen index in each, and the two
// requests: the name check (opcode 21) and, when the server says the name is
// free, the creation itself (opcode 22).
class UICreationBase : public UIElement {
public:
    static constexpr Type TYPE = CLASSCREATION;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    // The confirm and back buttons of every step.
    static constexpr uint16_t BT_CONFIRM = 1;
    static constexpr uint16_t BT_BACK_STEP = 2;
    // Login notices of the name step.
    static constexpr uint16_t NOTICE_NAME_TAKEN = 5;
    static constexpr uint16_t NOTICE_NAME_REFUSED = 10;
    static constexpr size_t SHORTEST_NAME = 4;

    ~UICreationBase() override = default;

    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // The name of the item worn in the slot; "Missing name." for none.
    std::string get_equip_name(EquipSlot slot) const;
    // The player confirms the name: checks it here, then asks the server.
    Button::State request_name_check();
    // The server's answer to the name check.
    void handle_name_check(bool name_used);
    // Closing a naming notice: the field and the two step buttons come back.
    // Finds the creation window when it runs; nothing when it is gone.
    static void reenable_naming();

    // Every chosen index lies in its list for the chosen gender.
    bool choices_valid() const;

    bool is_busy() const { return busy; }
    bool is_female() const { return female; }
    bool in_look_stage() const { return look_stage; }
    bool in_naming_stage() const { return naming_stage; }
    const CharLook& get_look() const { return look; }
    const Textfield& get_name_field() const { return name_field; }

protected:
    explicit UICreationBase(uint16_t job);

    // 0 with the female lists, 1 with the male ones.
    size_t gender() const { return female ? 0 : 1; }

    template <typename T>
    using Lists = std::array<std::vector<T>, 2>;

    uint16_t job;
    Textfield name_field;
    // The preview: every choice shows on it at once.
    CharLook look;
    Lists<uint8_t> skins;
    Lists<uint8_t> hair_colours;
    Lists<int32_t> faces;
    Lists<int32_t> hairs;
    Lists<int32_t> tops;
    Lists<int32_t> bottoms;
    Lists<int32_t> shoes;
    Lists<int32_t> weapons;
    bool look_stage = false;
    bool naming_stage = false;
    bool busy = false;
    bool female = false;
    uint64_t skin_index = 0;
    uint64_t hair_colour_index = 0;
    uint64_t face_index = 0;
    uint64_t hair_index = 0;
    uint64_t top_index = 0;
    uint64_t bottom_index = 0;
    uint64_t shoes_index = 0;
    uint64_t weapon_index = 0;
    Text face_label;
    Text hair_label;
    Text skin_label;
    Text top_label;
    Text shoes_label;
    Text weapon_label;
    Text version;

private:
    void refuse_name();
};

}  // namespace pq
