#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"
#include "ui/windows/commerce/owl_item_names.h"
#include "ui/windows/commerce/owl_shop_row.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

class PacketReader;

// The window of the shop search item: the player types an item name or id,
// picks from suggestions, the server's list or a category, confirms, and the
// server answers with the shops that sell the item; each shop on the
// player's channel can be visited. Search mode lasts until the first result;
// result mode then lasts until the window closes. Every use of a search item
// builds a fresh window.
class UIOwl : public UIDragElement<PosOWL> {
public:
    static constexpr Type TYPE = OWL;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    using NameEntry = OwlNameEntry;
    using ShopRow = OwlShopRow;

    enum Buttons : uint16_t {
        BT_SEARCH = 0,
        BT_LEFT = 4,
        BT_RIGHT = 5,
        BT_SEARCH2 = 6,
        BT_SERVER_LIST = 7,
        BT_CATEGORIES = 8,
        BT_CLOSE = 9,
        BT_HIDE = 10,
        BT_OK = 11
    };

    static constexpr size_t MAX_SUGGESTIONS = 65;
    static constexpr int16_t LIST_ROWS = 13;
    static constexpr int16_t RESULT_ROWS = 8;
    static constexpr size_t SEARCH_LIMIT = 40;

    // What one result row shows, its texts already cut to their columns.
    struct ShownRow {
        std::string text1;
        std::string text2;
        std::string number1;
        std::string sort_value;
        std::string number2;
        // The shop is on the player's channel: the visit link is shown,
        // else channel_text ("Ch. " and the 1-based channel).
        bool link = false;
        std::string channel_text;
    };

    UIOwl(int16_t slot, int32_t owl_item_id);
    ~UIOwl() override;

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void doubleclick(Point<int16_t> cursor) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Reads the shops of a result packet (after the handler's header) and
    // shows them. A cut packet throws before anything changes.
    void read_results(int32_t item_id, PacketReader& reader);
    // Shows these shops for the item and switches to result mode.
    void set_results(int32_t item_id, std::vector<ShopRow> rows);
    // The server's suggested items; ids that are no valid item are left out.
    void set_server_items(const std::vector<int32_t>& ids);
    // Resolves the typed text to an item and asks before using the search item.
    void search();

    // Cuts a column text of limit or more characters to its first
    // limit - 2 and "..".
    static std::string cut_column(const std::string& text, size_t limit);

    Textfield& get_field() { return search_field_; }
    const Button* get_button(uint16_t id) const;
    bool in_result_mode() const { return result_mode_; }
    const std::vector<NameEntry>& get_suggestions() const { return suggestions_; }
    const std::vector<NameEntry>& get_shown_list() const { return shown_list_; }
    const std::vector<NameEntry>& get_server_items() const { return server_items_; }
    bool is_category_mode() const { return category_mode_; }
    bool sorts_by_value() const { return sort_by_value_; }
    int16_t get_list_page() const { return list_page_; }
    int16_t get_list_selected() const { return list_selected_; }
    int16_t get_list_hover() const { return list_hover_; }
    int16_t get_link_hover() const { return link_hover_; }
    const std::vector<ShopRow>& get_results() const { return results_; }
    int16_t get_first_row() const { return first_row_; }
    int32_t get_searched_item() const { return searched_item_id_; }

    // The side panel's page text, "1/5".
    std::string list_page_text() const;
    // The result page text, "[1/3]".
    std::string result_page_text() const;
    // The line shown in place of rows when no shop sells the item; empty
    // while there are rows.
    std::string no_shops_text() const;
    // The searched item's name, or "#" and its id when it is no valid item.
    std::string searched_item_name() const;
    // Result row k of the page (0 to 7); it must exist.
    ShownRow shown_row(int16_t k) const;
    // The result rows on the page.
    int16_t rows_on_page() const;

private:
    void refresh_suggestions();
    void show_list(std::vector<NameEntry> list, bool categories);
    void pick_row(int16_t row);
    void visit(int16_t row) const;
    void layout_search_mode();
    void draw_search_mode(Point<int16_t> at) const;
    void draw_result_mode(Point<int16_t> at) const;
    // Draws text at a window-relative place; returns its width.
    int16_t draw_label(Point<int16_t> at, Point<int16_t> offset, const std::string& text, Text::Color color) const;
    void set_button_active(uint16_t id, bool active);
    int16_t result_row_at(Point<int16_t> relative) const;

    int16_t slot_;
    int32_t owl_item_id_;
    bool result_mode_ = false;
    Textfield search_field_;
    std::vector<NameEntry> server_items_;
    std::vector<NameEntry> suggestions_;
    std::vector<NameEntry> shown_list_;
    bool category_mode_ = false;
    bool sort_by_value_ = false;
    std::string last_text_;
    int16_t list_page_ = 0;
    int16_t list_selected_ = -1;
    int16_t list_hover_ = -1;
    int32_t searched_item_id_ = 0;
    std::vector<ShopRow> results_;
    int16_t first_row_ = 0;
    int16_t link_hover_ = -1;
    // One text re-coloured and re-filled for every piece drawn.
    mutable Text label_;

    Texture search_background_;
    Texture result_background_;
    Texture panel_background_;
    Texture checkbox_unchecked_;
    Texture checkbox_checked_;
    Texture info_icon_;
    Texture link_normal_;
    Texture link_mouseover_;
};

}  // namespace pq
