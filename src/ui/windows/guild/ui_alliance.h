#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The union of guilds the player's guild belongs to (its texts say
// "alliance"): name, notice, the member guilds over the capacity, and the
// invite and leave requests. It holds only what the alliance handler last
// wrote to it.
class UIAlliance : public UIDragElement<PosALLIANCE> {
public:
    static constexpr Type TYPE = ALLIANCE;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { MIN = 0, INVITE = 1, LEAVE_UNION = 2 };

    static constexpr size_t ROWS_SHOWN = 8;

    struct Guild {
        std::string name;
        int32_t id = 0;
    };

    UIAlliance();

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t id) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // An empty name: no union. The spare byte plays no part. The capacity is
    // kept whole (the server sends 32 bits).
    void set_alliance(const std::string& name, uint8_t spare, int32_t capacity);
    void set_notice(const std::string& text);
    void clear_guilds();
    void add_guild(const std::string& name, int32_t guild_id);

    const std::string& get_name() const { return name_; }
    const std::vector<Guild>& get_guilds() const { return guilds_; }
    const Text& get_title() const { return title_text_; }
    const Text& get_notice() const { return notice_text_; }
    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }
    // What the last draw showed: the count line (empty without a union) and
    // the row names.
    const std::string& get_drawn_count() const { return drawn_count_; }
    const std::vector<std::string>& get_drawn_rows() const { return drawn_rows_; }

private:
    std::string name_;
    std::string notice_;
    int32_t capacity_ = 0;
    std::vector<Guild> guilds_;
    Text title_text_;
    Text notice_text_;
    mutable Text count_text_;
    mutable Text row_text_;
    Texture no_union_;
    Texture head_u_;
    Texture head_ut_;
    Texture row_background_;
    Texture cover_;
    mutable std::string drawn_count_;
    mutable std::vector<std::string> drawn_rows_;
};

}  // namespace pq
