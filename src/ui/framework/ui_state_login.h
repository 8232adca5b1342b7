#pragma once

#include "ui/framework/text_tooltip.h"
#include "ui/framework/ui_state.h"

#include <functional>
#include <memory>
#include <vector>

namespace pq {

// The interface of login, world and character selection and character
// creation. Windows of the login flow replace one another by type; a
// focused window takes every key and cursor event while it is active.
class UIStateLogin : public UIState {
public:
    // How the state opens the two windows it opens by itself: the login
    // window (type 2, at construction) and the quit confirmation (type 14,
    // when the program window is closed away from the login window). They
    // belong to the login flow and are opened with this state's emplace;
    // until they are installed nothing is opened.
    struct Windows {
        std::function<void(UIStateLogin&)> open_login;
        std::function<void(UIStateLogin&)> open_quit_confirm;
    };
    static void set_windows(Windows windows);

    // Opens the login window.
    UIStateLogin();
    ~UIStateLogin() override;

    void draw(float alpha, Point<int16_t> cursor) const override;
    // Deletes the windows removed since the last update, then steps every
    // active window.
    void update() override;
    void doubleclick(Point<int16_t> cursor) override;
    void rightclick(Point<int16_t> cursor) override;
    void send_key(KeyType type, int32_t action, bool pressed, bool escape) override;
    Cursor::State send_cursor(Cursor::State state, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_close() override;
    void drag_icon(Icon* icon) override;
    void clear_tooltip(Tooltip::Parent parent) override;
    void show_equip(Tooltip::Parent parent, int16_t slot) override;
    void show_item(Tooltip::Parent parent, int32_t itemid) override;
    void show_skill(Tooltip::Parent parent, int32_t skill_id, int32_t level, int32_t masterlevel,
                    int64_t expiration) override;
    void show_text(Tooltip::Parent parent, std::string text) override;
    void show_map(Tooltip::Parent parent, std::string name, std::string description, int32_t mapid,
                  bool bolded) override;
    // Removes any window of the type; a second request always replaces.
    Slot pre_add(UIElement::Type type, bool toggled, bool focused) override;
    void remove(UIElement::Type type) override;
    UIElement* get(UIElement::Type type) override;
    UIElement* get_front(Point<int16_t> cursor) override;
    UIElement* get_front(std::vector<UIElement::Type> types) override;

    UIElement::Type get_focused() const { return focused_; }
    // The tooltip drawn this frame, if any, and the window that owns it.
    const Tooltip* get_tooltip() const { return tooltip_; }
    Tooltip::Parent get_tooltip_parent() const { return tooltip_parent_; }
    const TextTooltip& get_text_tooltip() const { return text_tooltip_; }

private:
    static Windows& windows();
    // The active window with the highest type, or null.
    UIElement* top_active();

    Elements elements_;
    UIElement::Type focused_ = UIElement::NONE;
    std::vector<std::unique_ptr<UIElement>> removed_;
    TextTooltip text_tooltip_;
    const Tooltip* tooltip_ = nullptr;
    Tooltip::Parent tooltip_parent_ = Tooltip::NONE;
};

}  // namespace pq
