#pragma once

#include "app/core/point.h"
#include "render/sprite.h"
#include "ui/widgets/button.h"
#include "ui/widgets/button_protocol.h"
#include "ui/widgets/cursor.h"

#include <cstdint>
#include <vector>

namespace pq {

class Icon;

// The UI-space size of the screen: the view divided by the UI scale, each
// truncated.
Point<int16_t> ui_screen_size();

// The base of every window: its sprites and buttons, its place and size and
// whether it is shown. A UI state keeps at most one window per type id.
//
// A window class T also declares the three constants of the add protocol:
//     static constexpr Type TYPE = ...;      // its slot
//     static constexpr bool TOGGLED = ...;   // a second request shows/hides it
//     static constexpr bool FOCUSED = ...;   // takes all input while active
class UIElement {
public:
    // Slots of the UI states' window arrays. Classes sharing an id share the
    // slot, so only one of them is open at a time. NUM_TYPES is also the add
    // protocol's answer that nothing is to be built.
    enum Type : int32_t {
        NONE = 0,
        LOGIN = 2,
        SIGNUP = 3,
        RECOVERY = 4,
        TERMSOFSERVICE = 5,
        GENDER = 6,
        WORLDSELECT = 7,
        CHARSELECT = 9,
        LOGINWAIT = 10,
        RACESELECT = 11,
        CLASSCREATION = 12,
        SOFTKEYBOARD = 13,
        LOGINNOTICE = 14,
        LOGINNOTICE_CONFIRM = 15,
        STATUSMESSENGER = 16,
        STATUSBAR = 17,
        CHATBAR = 18,
        BUFFLIST = 19,
        NOTICE = 20,
        NPCTALK = 21,
        SHOP = 22,
        STATSINFO = 23,
        ITEMINVENTORY = 24,
        EQUIPINVENTORY = 25,
        SKILLBOOK = 26,
        QUESTLOG = 27,
        WORLDMAP = 28,
        USERLIST = 29,
        MINIMAP = 30,
        CHANNEL = 31,
        CHAT = 32,
        CHATRANK = 33,
        JOYPAD = 34,
        EVENT = 35,
        KEYCONFIG = 36,
        OPTIONMENU = 37,
        QUIT = 38,
        CHARINFO = 39,
        CLOCK = 40,
        BUDDYLIST = 41,
        STORAGE = 42,
        TRADE = 43,
        QUESTHELPER = 44,
        PARTYHUD = 45,
        GUILD = 46,
        GUILDBBS = 47,
        ALLIANCE = 48,
        PERSONALSHOP = 50,
        HIREDMERCHANT = 51,
        OWL = 52,
        MINIGAME = 53,
        MONSTERBATTLE = 54,
        MONSTERLIFE = 55,
        PARTYSEARCH = 56,
        RANKING = 57,
        FAMILY = 59,
        FAMILYTREE = 60,
        RPSGAME = 61,
        FARMCHAT = 64,
        SOCIALCHAT = 66,
        COMBOCOUNTER = 67,
        WHISPER = 68,
        REPORT = 69,
        MEGAPHONE = 71,
        ITEMMEGAPHONE = 72,
        AVATARMEGAPHONE = 73,
        AVATARBANNER = 74,
        BUDDYCONTEXTMENU = 75,
        BUDDYNICKNAME = 76,
        ADDBUDDY = 77,
        BUDDYGROUP = 78,
        NOTIFICATIONLIST = 79,
        TOASTSTACK = 80,
        PARTYSETTINGS = 81,
        PARTYINVITE = 82,
        PARTYMEMBERMENU = 83,
        PARTYSEARCHSTART = 84,
        AUTOPLAYBAR = 86,
        APPEARANCE = 87,
        PETLOOTMENU = 88,
        TRADECENTER = 89,
        STONEUPGRADE = 90,
        FLASKFILL = 91,
        MONSTERCARD = 92,
        OPENBOSSRESULT = 93,
        QUESTTRACKER = 94,
        WANTEDBOARD = 95,
        NUM_TYPES = 96
    };

    // The size of the frame a centred window lives in.
    static constexpr int16_t CENTER_FRAME_WIDTH = 800;
    static constexpr int16_t CENTER_FRAME_HEIGHT = 600;

    virtual ~UIElement();

    UIElement(const UIElement&) = delete;
    UIElement& operator=(const UIElement&) = delete;

    // The type of the window whose constructor runs now (the innermost one
    // when a constructor opens another window); NONE outside the add
    // protocol. A text field built meanwhile belongs to that window.
    static Type being_built();

    // Marks a window of a type as being built for the scope's life.
    class BuildScope {
    public:
        explicit BuildScope(Type type);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Type outer_;
    };

    // Every sprite, then every button, at the screen position.
    virtual void draw(float alpha) const;
    // Steps every sprite, then every button.
    virtual void update();
    // Called with the new UI-space size after the screen size changed.
    virtual void update_screen(int16_t width, int16_t height);
    // A hidden window that is shown comes to the front of its state, as one
    // the player opens does.
    virtual void make_active();
    virtual void toggle_active();
    // The state the clicked button takes; the base disables it.
    virtual Button::State button_pressed(uint16_t buttonid);
    // True when the dropped icon is finished with.
    virtual bool send_icon(const Icon& icon, Point<int16_t> cursor);
    virtual void doubleclick(Point<int16_t> cursor);
    virtual void rightclick(Point<int16_t> cursor);
    // The cursor lies in the window's box (edges included); never for a
    // window of size (0, 0).
    virtual bool is_in_range(Point<int16_t> cursor) const;
    // Hovered buttons go back to NORMAL.
    virtual void remove_cursor();
    // Button hover and press.
    virtual Cursor::State send_cursor(bool clicked, Point<int16_t> cursor);
    virtual void send_scroll(double yoffset);
    // A key already resolved to its action; escape is true for Escape.
    virtual void send_key(int32_t keycode, bool pressed, bool escape);
    virtual Type get_type() const = 0;

    void draw_sprites(float alpha) const;
    void draw_buttons(float alpha) const;
    // The top-left corner on the screen: a centred window's position is
    // relative to an 800 x 600 frame in the middle of the screen.
    Point<int16_t> get_position() const;
    Point<int16_t> get_dimension() const { return dimension; }
    bool is_active() const { return active; }
    void deactivate() { active = false; }
    // An active button of the window lies under the cursor.
    bool has_button_at(Point<int16_t> cursor) const;

protected:
    UIElement();
    UIElement(Point<int16_t> position, Point<int16_t> dimension);
    UIElement(Point<int16_t> position, Point<int16_t> dimension, int32_t centered);
    UIElement(Point<int16_t> position, Point<int16_t> dimension, bool active);

    ButtonMap buttons;
    std::vector<Sprite> sprites;
    Point<int16_t> position;
    Point<int16_t> dimension;
    bool active = true;
    // 1: the position is relative to the centred 800 x 600 frame.
    int32_t centered = 0;
};

}  // namespace pq
