#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace pq {

// Reports a player to the server: one of four reasons and a few words of
// detail. A window without a name can never send. Every new window opens
// centred, whatever place the player dragged an earlier one to.
class UIReport : public UIDragElement<PosREPORT> {
public:
    static constexpr Type TYPE = REPORT;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    static constexpr size_t DETAILS_LIMIT = 100;
    static constexpr int16_t TITLE_WIDTH = 260;
    static constexpr size_t REASON_COUNT = 4;
    static constexpr const char* REASONS[REASON_COUNT] = {"Cheating or bot", "Insults or threats",
                                                          "Spam or advertising", "Other"};

    explicit UIReport(const std::string& name = "");

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    bool is_in_drag_range(Point<int16_t> cursor) const override;
    Type get_type() const override { return TYPE; }

    // Send is enabled only with a name and a chosen reason.
    void refresh_send_button();

    const std::string& get_name() const { return reported_name_; }
    const Text& get_title() const { return title_; }
    const Text& get_counter() const { return counter_; }
    Textfield& details_field() { return details_field_; }
    int16_t get_selected_reason() const { return selected_reason_; }
    int16_t get_hovered_reason() const { return hovered_reason_; }

private:
    void send_report();
    void unfocus_details();
    void close();

    std::string reported_name_;
    Text title_;
    std::array<Text, REASON_COUNT> reason_labels_;
    std::array<Text, REASON_COUNT> reason_labels_selected_;
    Text counter_;
    Textfield details_field_;
    Texture row_off_;
    Texture row_hover_;
    Texture row_on_;
    int16_t selected_reason_ = -1;
    int16_t hovered_reason_ = -1;
    size_t counted_length_ = std::numeric_limits<size_t>::max();
};

}  // namespace pq
