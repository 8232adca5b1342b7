#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The player's family: name or motto, reputation, the members' count and
// the five privileges (from the process-wide privilege table) with their
// uses. It asks for the family record when built, opens the family tree,
// invites juniors and uses privileges.
class UIFamily : public UIDragElement<PosFAMILY> {
public:
    static constexpr Type TYPE = FAMILY;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        CLOSE = 0,
        TREE = 1,
        SPECIAL = 2,
        JUNIOR = 3,
        MOTTO = 4,  // shares the art of CLOSE; never made active
        LEFT = 5,
        RIGHT = 6,
        OK = 7,
    };

    static constexpr int32_t PRIVILEGES = 5;

    UIFamily();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t id) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    void set_info(const std::string& family_name, int32_t reputation, int32_t total_reputation, int32_t gain);
    void set_precept(const std::string& text);
    // An index outside 0 to 4 changes nothing.
    void set_privilege_used(int32_t index, int32_t count);
    void add_member_name(const std::string& name);
    // The members of the last chart, in place of the ones before.
    void set_member_names(const std::vector<std::string>& names);
    void set_senior(const std::string& name);

    int32_t get_selected() const { return selected_; }
    const std::string& get_family_name() const { return family_name_; }
    const std::vector<std::string>& get_member_names() const { return member_names_; }
    const Text& get_family_line() const { return family_line_; }
    const Text& get_motto() const { return motto_; }
    const Text& get_senior() const { return senior_; }
    const Text& get_name_count() const { return name_count_; }
    const Text& get_reputation() const { return reputation_; }
    const Text& get_gain() const { return gain_; }
    const Text& get_privilege_name() const { return privilege_name_; }
    const Text& get_privilege_cost() const { return privilege_cost_; }
    const Text& get_privilege_uses() const { return privilege_uses_; }
    const Text& get_privilege_target() const { return privilege_target_; }
    const Text& get_privilege_time() const { return privilege_time_; }
    const Text& get_privilege_effect() const { return privilege_effect_; }
    // The line under the title as the last draw chose it.
    bool drew_motto() const { return drew_motto_; }
    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }

private:
    void refresh_privilege();
    void refresh_name_count();
    void use_privilege();
    void invite_junior();

    std::array<std::string, PRIVILEGES> names_;
    std::array<int32_t, PRIVILEGES> used_{};
    int32_t selected_ = 0;
    std::string family_name_;
    std::vector<std::string> member_names_;
    std::vector<Texture> icons_;

    Text title_;
    Text family_line_;
    Text motto_;
    Text senior_;
    Text name_count_;
    Text reputation_;
    Text gain_;
    Text privilege_name_;
    Text privilege_cost_;
    Text privilege_uses_;
    Text privilege_target_;
    Text privilege_time_;
    Text privilege_effect_;
    mutable bool drew_motto_ = false;
};

}  // namespace pq
