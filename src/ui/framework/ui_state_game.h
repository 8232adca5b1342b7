#pragma once

#include "ui/framework/equip_tooltip.h"
#include "ui/framework/item_tooltip.h"
#include "ui/framework/map_tooltip.h"
#include "ui/framework/skill_tooltip.h"
#include "ui/framework/text_tooltip.h"
#include "ui/framework/ui_state.h"
#include "ui/widgets/icon.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pq {

// The interface while the player is in the game world. It owns the game
// windows, one per type, in 96 slots, keeps their stacking order (drawn from
// the back, hit-tested from the front), the focused window, the window a
// press grabbed, the dragged icon and the one shown tooltip. Keys, clicks and
// scrolling that no window takes go on to the map.
class UIStateGame : public UIState {
public:
    // Opens one window of a fixed class; null while the class is not written.
    using Opener = void (*)(UIStateGame&);

    // A window opened when play starts, in order.
    struct StartWindow {
        UIElement::Type type;
        const char* class_name;
        Opener open;
    };

    // What a MENU key does when pressed.
    enum class MenuEffect : uint8_t {
        NOTHING,        // no effect, pressed or released
        TOGGLE,         // the window's class opens, hides or shows it
        MINIMAP_KEY,    // the mini map gets the key and shows or hides itself
        QUEST_TRACKER,  // the quest tracker folds or unfolds
        KEY_CONFIG,     // closes an open key configuration, else toggles it
        CHAT_INPUT,     // the chat bar starts typing
        STATUS_MENU,    // the status bar's menu
        QUICKSLOTS,     // the status bar's quick slots
        CHAT_OPEN,      // the chat box opens or closes unless typing
        OPTIONS,        // a new options window replaces any open one
        SCREENSHOT,
    };

    struct MenuEntry {
        MenuEffect effect;
        UIElement::Type window;  // NONE when the effect names no window
        const char* class_name;  // null when the effect names no window
        Opener open;             // TOGGLE, KEY_CONFIG, OPTIONS, QUEST_TRACKER
    };

    // What a status bar button or menu entry opens. A null opener (the class
    // is not written yet, or the id opens nothing) only closes the menus
    // when close_menus is set.
    struct LauncherEntry {
        UIElement::Type window;  // NONE when the id opens nothing
        const char* class_name;  // null when the id opens nothing
        Opener open;
        bool close_menus;
    };

    static constexpr int32_t MAX_MENU_ACTION = 42;
    static constexpr float FADE_STEP = 0.025f;

    // The nine windows of the start of play.
    static std::span<const StartWindow> start_windows();
    // Types that open without the opening sound and the cursor refresh.
    static bool is_silent(UIElement::Type type);
    // The window whose icons are of a kind; NONE (matches no window) for a
    // kind without entry.
    static UIElement::Type icon_owner(Icon::IconType kind);
    // The window that owns a tooltip of that parent; NONE when none.
    static UIElement::Type tooltip_parent_window(Tooltip::Parent parent);
    // The MENU table, actions 0..42.
    static const MenuEntry& menu_entry(int32_t action);
    // The status bar's launcher, by button id.
    static const LauncherEntry& launcher_entry(uint16_t id);

    // Opens the start windows (tests give their own list).
    UIStateGame();
    explicit UIStateGame(std::span<const StartWindow> start);
    ~UIStateGame() override;

    void draw(float alpha, Point<int16_t> cursor) const override;
    void update() override;
    void doubleclick(Point<int16_t> cursor) override;
    void rightclick(Point<int16_t> cursor) override;
    void send_key(KeyType type, int32_t action, bool pressed, bool escape) override;
    Cursor::State send_cursor(Cursor::State state, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_close() override;
    void drag_icon(Icon* icon) override;
    void clear_icon(Icon* icon) override;
    void clear_tooltip(Tooltip::Parent parent) override;
    void show_equip(Tooltip::Parent parent, int16_t slot) override;
    void show_item(Tooltip::Parent parent, int32_t itemid) override;
    void show_skill(Tooltip::Parent parent, int32_t skill_id, int32_t level, int32_t masterlevel,
                    int64_t expiration) override;
    void show_text(Tooltip::Parent parent, std::string text) override;
    void show_map(Tooltip::Parent parent, std::string name, std::string description, int32_t mapid,
                  bool bolded) override;
    Slot pre_add(UIElement::Type type, bool toggled, bool focused) override;
    void remove(UIElement::Type type) override;
    UIElement* get(UIElement::Type type) override;
    UIElement* get_front(Point<int16_t> cursor) override;
    UIElement* get_front(std::vector<UIElement::Type> types) override;
    // A window shown again goes to the top of the stacking order, as a
    // toggled opening puts it; the bars and panels at fixed places keep
    // their layer.
    void bring_to_front(UIElement::Type type) override;

    // The add protocol with this state's opening sound and cursor refresh.
    template <typename T, typename... Args>
    T* emplace(Args&&... args) {
        const Slot slot = pre_add(T::TYPE, T::TOGGLED, T::FOCUSED);
        if (slot.elements && slot.index < UIElement::NUM_TYPES) {
            {
                const UIElement::BuildScope building(T::TYPE);
                (*slot.elements)[slot.index] = std::make_unique<T>(std::forward<Args>(args)...);
            }
            opened(T::TYPE);
        }
        return dynamic_cast<T*>(get(T::TYPE));
    }

    // Removes a window of the start list and opens it anew from that list,
    // so that it rereads its settings.
    void reopen_start_window(UIElement::Type type);

    void remove_cursors();
    void remove_other_cursors(UIElement::Type type);
    void cancel_drag();
    // True when the drop is finished with.
    bool drop_icon(Icon& icon, Point<int16_t> cursor);

    // A confirmed channel change waits for the server's answer with clicks
    // off. The answer (16) ends the wait; a refusal, or no answer within
    // CHANNEL_CHANGE_STEPS update steps, brings clicks back and sets the
    // previous channel again. The wait lives here, not in the channel
    // window, since a closed window is not updated.
    static constexpr int32_t CHANNEL_CHANGE_STEPS = 1250;
    void begin_channel_change(uint8_t previous_channel);
    void end_channel_change() { channel_change_steps_ = -1; }
    // Nothing when no change is pending.
    void cancel_channel_change();
    bool is_channel_change_pending() const { return channel_change_steps_ >= 0; }

    const std::vector<UIElement::Type>& get_zorder() const { return zorder_; }
    UIElement::Type get_focused() const { return focused_; }
    const UIElement* get_grabbed() const { return grabbed_; }
    const Icon* get_dragged_icon() const { return dragged_; }
    const Tooltip* get_tooltip() const { return tooltip_; }
    Tooltip::Parent get_tooltip_parent() const { return tooltip_parent_; }
    const EquipTooltip& get_equip_tooltip() const { return equip_tooltip_; }
    const ItemTooltip& get_item_tooltip() const { return item_tooltip_; }
    const SkillTooltip& get_skill_tooltip() const { return skill_tooltip_; }
    const MapTooltip& get_map_tooltip() const { return map_tooltip_; }
    Point<int16_t> get_ui_size() const { return ui_size_; }

private:
    // The opening sound and cursor refresh of a window just built.
    void opened(UIElement::Type type);
    void send_menu(int32_t action, bool pressed, bool escape);
    UIElement* active(UIElement::Type type);
    void raise(UIElement::Type type);
    void show_tooltip(Tooltip& tooltip, Tooltip::Parent parent);
    // Hands the cursor to a window, which owns any drag it starts meanwhile.
    Cursor::State send_cursor_to(UIElement& window, bool clicked, Point<int16_t> cursor);

    std::array<std::unique_ptr<UIElement>, UIElement::NUM_TYPES> windows_;
    std::vector<UIElement::Type> zorder_;
    UIElement::Type focused_ = UIElement::NONE;
    UIElement* grabbed_ = nullptr;
    std::vector<std::unique_ptr<UIElement>> pending_;
    EquipTooltip equip_tooltip_;
    ItemTooltip item_tooltip_;
    SkillTooltip skill_tooltip_;
    TextTooltip text_tooltip_;
    MapTooltip map_tooltip_;
    Tooltip* tooltip_ = nullptr;
    Tooltip::Parent tooltip_parent_ = Tooltip::NONE;
    Icon* dragged_ = nullptr;
    // The window that held the dragged icon when the drag began.
    UIElement* dragged_owner_ = nullptr;
    // The window whose send_cursor runs now, if any.
    UIElement* cursor_window_ = nullptr;
    Point<int16_t> ui_size_;
    // Steps since the pending channel change was sent; -1 for none.
    int32_t channel_change_steps_ = -1;
    uint8_t channel_before_change_ = 0;
    std::span<const StartWindow> start_;
};

// The answer of the Escape prompt: true fades out and leaves for the login
// screen; finish_return_to_login runs when the screen is dark.
void return_to_login(bool confirmed);
void finish_return_to_login();

// Talks to the nearest NPC in reach of the player (the NPC_CHAT key).
void talk_to_nearest_npc();

}  // namespace pq
