// The owl search window: resolving a typed name or id, the suggestions, the
// side panel's lists, pages and sort box, and the result page with its
// pages, columns and visits.
#include "owl_window_fixture.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pq::test {
namespace {

using OwlSearch = OwlTest;
using OwlResults = OwlTest;

// What the prompt shows after the item's name, from the closing bracket on. A test puts the
// opening words and the name before it; with an empty name the text reads "[]?".
const std::string OWL_PROMPT_TAIL =
    "]? The Zev iz Ozuzevo will disappear if there's a search result after pressing OK.";

// The packet a confirmed search must send: opcode 79, the cash slot as two bytes, then the owl's
// own item id and the wanted id as four bytes each, 12 bytes in all. The slot is 6 because
// open_owl() opens the window from slot 6; the two must stay the same.
std::vector<uint8_t> owl_use(int32_t wanted) {
    return OwlWire(79).i16(6).i32(owl_items::OWL).i32(wanted);
}

// A list row of the side panel, window-relative.
Point<int16_t> owl_list_row(int16_t row) {
    return {300, static_cast<int16_t>(40 + 16 * row)};
}

// A result row's columns, window-relative.
Point<int16_t> owl_result_link(int16_t row) {
    return {380, static_cast<int16_t>(176 + 23 * row)};
}

// Emplaces the window itself instead of calling open_owl(), which would throw away the opening
// packet this test is about.
TEST_F(OwlSearch, OpeningTellsTheServerAndFocusesTheField) {
    UIOwl* window = UI::get().emplace<UIOwl>(int16_t{6}, owl_items::OWL);
    ASSERT_NE(window, nullptr);
    // The opening packet is an opcode and nothing more, the two bytes 66 and 0.
    EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{OwlWire(66)});
    EXPECT_EQ(UI::get().get_focused_textfield(), &window->get_field());
    EXPECT_FALSE(window->in_result_mode());
    // The place comes from the PosOWL setting that SetUp writes before any window is opened.
    EXPECT_EQ(window->get_position(), WINDOW_AT);
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(248, 280));
}

// Each text replaces the one before it in the same window, so the cases also show that a list
// shrinks again, as from 65 entries to 10, and empties for "zz".
TEST_F(OwlSearch, SuggestionsStartAtTwoCharactersAndStopAt65) {
    open_owl();
    // All 100 herbs contain "he", so 65 is the limit at work and not the number of matches. "HERB
    // 01" fits "herb 010" to "herb 019", ten names, and the capitals make no difference.
    const struct {
        const char* text;
        size_t count;
    } cases[] = {{"h", 0}, {"H", 0}, {"he", 65}, {"HERB 01", 10}, {"herb 099", 1}, {"zz", 0}, {"é", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        type(c.text);
        EXPECT_EQ(owl().get_suggestions().size(), c.count);
        // While the player types, the panel shows the suggestions themselves, in the same order.
        EXPECT_EQ(owl().get_shown_list(), owl().get_suggestions());
        for (const UIOwl::NameEntry& entry : owl().get_suggestions())
            EXPECT_EQ(entry.name, owl_lower(entry.name));
    }
    // Fits "herb 000" to "herb 009". The first entry pairs the lower-case name with the id it
    // stands for, and the matches keep the order of the index.
    type("herb 00");
    ASSERT_EQ(owl().get_suggestions().size(), 10u);
    EXPECT_EQ(owl().get_suggestions()[0], (UIOwl::NameEntry{"herb 000", owl_items::FIRST_HERB}));
}

// The archive holds two nodes that must stay out: 2391007, which has a description but no name,
// and 23x1008, which has a name but no usable id.
TEST_F(OwlSearch, TheIndexSkipsNamelessItemsAndNodesThatAreNoIds) {
    const std::vector<UIOwl::NameEntry>& index = owl_name_index();
    // Three tonics and elixirs, 100 herbs, 300 caps, then one each for the cape, the owl, the
    // stool and the pup: 407 names. An item added to the generated String.nx has to be counted
    // here too.
    const size_t named = 3 + owl_items::HERB_COUNT + owl_items::CAP_COUNT + 1 + 1 + 1 + 1;
    EXPECT_EQ(index.size(), named);
    // Use, setup, cash, pet, etc, then the equipment folders.
    EXPECT_EQ(index.front(), (UIOwl::NameEntry{"strong tonic", owl_items::STRONG_TONIC}));
    // The three use items fill places 0 to 2, so the setup, cash and pet items, one of each,
    // follow at 3, 4 and 5. The herbs come after them.
    EXPECT_EQ(index[3], (UIOwl::NameEntry{"stool", 3019000}));
    EXPECT_EQ(index[4], (UIOwl::NameEntry{"owl", owl_items::OWL}));
    EXPECT_EQ(index[5], (UIOwl::NameEntry{"pup", 5009000}));
    EXPECT_TRUE(std::none_of(index.begin(), index.end(),
                             [](const UIOwl::NameEntry& e) { return e.id == 0 || e.name == "bad tonic"; }));
    // An id is digits and nothing else. A sign, a letter, a leading blank, an empty text or a
    // number too big for 32 bits gives 0, which therefore means "no id" to the callers.
    EXPECT_EQ(owl_item_id_of("2391005"), 2391005);
    for (const char* bad : {"", "23x1", "-5", "+5", "99999999999", " 12"})
        EXPECT_EQ(owl_item_id_of(bad), 0) << bad;
}

TEST_F(OwlSearch, ASearchAsksFirstAndSendsOnYes) {
    // One typed text with the id the search must ask for and the name its prompt must show in the
    // brackets.
    struct Case {
        const char* text;
        int32_t id;  // 0: refused with the no-match line
        const char* name;
    };
    // Names match in any case and also in part, as "lixi" does for Elixir. A number is taken as an
    // id even if no item has it, so 2399999 is still searched. "000" comes to 0 and the eleven
    // nines do not fit an id, so both end like a name that nothing matches.
    const Case cases[] = {
        {"tonic", owl_items::TONIC, "Tonic"},  // the exact name beats the earlier "Strong Tonic"
        {"TONIC", owl_items::TONIC, "Tonic"},
        {"lixi", owl_items::ELIXIR, "Elixir"},
        {"2391006", owl_items::ELIXIR, "Elixir"},
        {"2399999", owl_items::UNKNOWN, ""},  // digits with no item: empty brackets
        {"000", 0, ""},
        {"99999999999", 0, ""},
        {"nothing like it", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new window for each case, so no text or list of the case before can help the next one.
        open_owl();
        type(c.text);
        // The messenger lives as long as the test and keeps the lines of earlier cases, so a
        // refusal is seen as one line more than before, not as a fixed count.
        const size_t lines_before = status_lines().size();
        owl().button_pressed(UIOwl::BT_SEARCH);
        if (c.id == 0) {
            // This holds after an earlier accepted case too, because answering its prompt has
            // closed it and notice() passes over a closed window.
            EXPECT_EQ(notice(), nullptr);
            ASSERT_EQ(status_lines().size(), lines_before + 1);
            // The newest status line is the first in the list. It quotes the text as it was typed.
            EXPECT_EQ(status_lines().front(), std::string("No item matching '") + c.text + "' was found.");
            EXPECT_TRUE(take_packets().empty());
            continue;
        }
        EXPECT_EQ(notice_text(), std::string("Would you like to search for [") + c.name + OWL_PROMPT_TAIL);
        // The prompt takes the keys from the field.
        EXPECT_EQ(owl().get_field().get_state(), Textfield::NORMAL);
        // Nothing may go out while the question is still open; the packet below comes from the
        // answer alone.
        EXPECT_TRUE(take_packets().empty());
        answer(true);
        EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{owl_use(c.id)});
    }
}

// The empty field comes first, while no prompt has been opened yet, so a notice found there could
// only come from that press.
TEST_F(OwlSearch, NoToThePromptSendsNothingAndAnEmptyFieldDoesNothing) {
    open_owl();
    owl().button_pressed(UIOwl::BT_SEARCH);
    EXPECT_EQ(notice(), nullptr);
    type("tonic");
    // Return in the field takes the same way as the search button: it opens the prompt and sends
    // nothing by itself.
    owl().get_field().send_key(KeyType::ACTION, KeyAction::RETURN, true);
    ASSERT_NE(notice(), nullptr);
    answer(false);
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(OwlSearch, CategoriesListTheirItemsUpTo260) {
    open_owl();
    owl().button_pressed(UIOwl::BT_CATEGORIES);
    owl().update();
    EXPECT_TRUE(owl().is_category_mode());
    std::vector<std::string> names;
    for (const UIOwl::NameEntry& entry : owl().get_shown_list())
        names.push_back(entry.name);
    // The equipment folders lead, in the archive's order, and the fixed categories follow. This is
    // not the order of the name index, which puts the equipment last.
    EXPECT_EQ(names, (std::vector<std::string>{"Cap", "Cape", "Use", "Setup", "Etc", "Cash", "Pet"}));
    // The rows are categories here and not items, so there is nothing Search2 could look for.
    EXPECT_FALSE(button_active(UIOwl::BT_SEARCH2));

    // Row 0 is "Cap". A click on a category replaces the list with its items and leaves the
    // category mode.
    click(owl_list_row(0));
    EXPECT_FALSE(owl().is_category_mode());
    // The folder has 300 caps and the list stops at 260, so the last one is "Cap 259". The names
    // keep their capitals here, unlike the suggestions.
    ASSERT_EQ(owl().get_shown_list().size(), OWL_CATEGORY_LIMIT);
    EXPECT_EQ(owl().get_shown_list()[0], (UIOwl::NameEntry{"Cap 000", owl_items::FIRST_CAP}));
    EXPECT_EQ(owl().get_shown_list().back().name, "Cap 259");

    // Lists below the limit come whole and in id order. "Use" leaves out the nameless item and the
    // one with the bad id, and an unknown category gives an empty list.
    const struct {
        const char* category;
        std::vector<std::string> names;
    } small[] = {{"Use", {"Strong Tonic", "Tonic", "Elixir"}}, {"Pet", {"Pup"}}, {"Nope", {}}};
    for (const auto& c : small) {
        std::vector<std::string> got;
        for (const UIOwl::NameEntry& entry : owl_category_items(c.category))
            got.push_back(entry.name);
        EXPECT_EQ(got, c.names) << c.category;
    }
}

// The typed text lists "herb 010" to "herb 019", so row 2 is "herb 012" and its id is FIRST_HERB +
// 12.
TEST_F(OwlSearch, APickedRowSearchesWithSearch2) {
    open_owl();
    type("herb 01");
    owl().update();
    ASSERT_TRUE(button_active(UIOwl::BT_SEARCH2));
    move(owl_list_row(10));  // past the tenth row
    // Ten matches fill rows 0 to 9. Row 10 is still inside the panel but has no entry, which reads
    // as -1.
    EXPECT_EQ(owl().get_list_hover(), -1);
    move(owl_list_row(2));
    EXPECT_EQ(owl().get_list_hover(), 2);
    EXPECT_EQ(ui->state().tooltips.back(), "item " + std::to_string(owl_items::FIRST_HERB + 12));
    click(owl_list_row(2));
    EXPECT_EQ(owl().get_list_selected(), 2);
    EXPECT_EQ(owl().get_field().get_text(), "herb 012");
    // The field now says "herb 012", which alone would match one name. Suggestions made from it
    // would leave a single row, and the selected index 2 would point past the end.
    owl().update();
    // The pick does not rebuild the list.
    EXPECT_EQ(owl().get_shown_list().size(), 10u);
    EXPECT_EQ(owl().get_list_selected(), 2);
    owl().button_pressed(UIOwl::BT_SEARCH2);
    // Search2 asks with empty brackets even though the picked item has a name; the packet still
    // carries the picked row's id.
    EXPECT_EQ(notice_text(), "Would you like to search for [" + OWL_PROMPT_TAIL);
    answer(true);
    EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{owl_use(owl_items::FIRST_HERB + 12)});
}

// Follows one window through the panel's states in order: closed, opened by typing, paged, sorted,
// then filled from the server's list. Each step starts from what the step before it left.
TEST_F(OwlSearch, ThePanelPagesSortBoxAndServerList) {
    open_owl();
    EXPECT_FALSE(button_active(UIOwl::BT_LEFT));
    EXPECT_FALSE(button_active(UIOwl::BT_HIDE));
    type("he");
    // The open panel adds 205 to the width and nothing to the height.
    EXPECT_EQ(owl().get_dimension(), Point<int16_t>(248 + 205, 280));
    EXPECT_TRUE(button_active(UIOwl::BT_LEFT));
    EXPECT_TRUE(button_active(UIOwl::BT_RIGHT));
    EXPECT_TRUE(button_active(UIOwl::BT_HIDE));
    // 65 suggestions at 13 rows a page make five full pages. The text counts from 1,
    // get_list_page() from 0.
    EXPECT_EQ(owl().list_page_text(), "1/5");
    // Four presses reach the last page; the other two must change nothing.
    for (int step = 0; step < 6; ++step)
        owl().button_pressed(UIOwl::BT_RIGHT);
    EXPECT_EQ(owl().get_list_page(), 4);
    EXPECT_EQ(owl().list_page_text(), "5/5");
    move(owl_list_row(12));
    // The hover index counts through the whole list and not from the top of the page: four pages
    // of 13 are 52, and row 12 makes it 64.
    EXPECT_EQ(owl().get_list_hover(), 64);
    owl().button_pressed(UIOwl::BT_LEFT);
    EXPECT_EQ(owl().get_list_page(), 3);

    EXPECT_FALSE(owl().sorts_by_value());
    // The sort box is a toggle: one click turns it on, the next turns it off again.
    click({265, 255});
    EXPECT_TRUE(owl().sorts_by_value());
    click({265, 255});
    EXPECT_FALSE(owl().sorts_by_value());

    // The id without a name is dropped and the other two keep the order in which they came.
    owl().set_server_items({owl_items::ELIXIR, owl_items::UNKNOWN, owl_items::TONIC});
    owl().button_pressed(UIOwl::BT_SERVER_LIST);
    EXPECT_EQ(owl().get_shown_list(), (std::vector<UIOwl::NameEntry>{{"Elixir", owl_items::ELIXIR},
                                                                      {"Tonic", owl_items::TONIC}}));
    // The list was on page 3. A new list starts at page 0, since two entries have no fourth page
    // to show.
    EXPECT_EQ(owl().get_list_page(), 0);
}

TEST_F(OwlSearch, HideEmptiesThePanel) {
    open_owl();
    type("he");
    // Leaves page 0 first, so that the page check below shows a reset.
    owl().button_pressed(UIOwl::BT_RIGHT);
    owl().button_pressed(UIOwl::BT_HIDE);
    // The update runs after Hide, so a list that came back with the next step would be caught
    // here.
    owl().update();
    EXPECT_TRUE(owl().get_shown_list().empty());
    EXPECT_TRUE(owl().get_suggestions().empty());
    EXPECT_EQ(owl().get_list_page(), 0);
    EXPECT_EQ(owl().get_dimension(), Point<int16_t>(248, 280));
    EXPECT_FALSE(button_active(UIOwl::BT_HIDE));
    EXPECT_FALSE(button_active(UIOwl::BT_LEFT));
    // The sort box is not there without the panel.
    click({265, 255});
    EXPECT_FALSE(owl().sorts_by_value());
}

// The window only becomes inactive, by its button as by the Escape key, and can be shown again
// with make_active().
TEST_F(OwlSearch, CloseAndEscapeOnlyHide) {
    open_owl();
    owl().button_pressed(UIOwl::BT_CLOSE);
    EXPECT_FALSE(owl().is_active());
    owl().make_active();
    owl().send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(owl().is_active());
    // The UI still holds the same window, so the reference from owl() stays good after closing.
    EXPECT_EQ(UI::get().get_element<UIOwl>(), &owl());
}

// Makes shops that can be told apart: number 4 is "Shop 4" with sort value 96, channel 1 and visit
// values 7004 and 9004. The sort values fall as the numbers rise, and the channels go round 0, 1,
// 2.
std::vector<UIOwl::ShopRow> owl_shops(int count) {
    std::vector<UIOwl::ShopRow> rows;
    for (int n = 0; n < count; ++n)
        rows.push_back(owl_row("Shop " + std::to_string(n), 100 - n, static_cast<int8_t>(n % 3), 7000 + n, 9000 + n));
    return rows;
}

TEST_F(OwlResults, PagesOfEight) {
    // pages[0] is the text before any press, and the last text stands twice because a press on the
    // last page stays there. 17 shops make 8 + 8 + 1, 16 fill two pages with no empty third, and
    // no shops still count as one page.
    const struct {
        int count;
        std::vector<std::string> pages;  // after each press of Right
        int16_t last_page_rows;
    } cases[] = {
        {17, {"[1/3]", "[2/3]", "[3/3]", "[3/3]"}, 1},
        {16, {"[1/2]", "[2/2]", "[2/2]"}, 8},
        {0, {"[1/1]", "[1/1]"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        open_owl();
        owl().set_results(owl_items::TONIC, owl_shops(c.count));
        EXPECT_EQ(owl().result_page_text(), c.pages[0]);
        for (size_t i = 1; i < c.pages.size(); ++i) {
            owl().button_pressed(UIOwl::BT_RIGHT);
            EXPECT_EQ(owl().result_page_text(), c.pages[i]);
        }
        // Read while the last page is still showing, before the presses of Left go back.
        EXPECT_EQ(owl().rows_on_page(), c.last_page_rows);
        EXPECT_EQ(owl().no_shops_text().empty(), c.count != 0);
        // Two presses bring the longest case back to the first page; the third must leave it
        // there.
        owl().button_pressed(UIOwl::BT_LEFT);
        owl().button_pressed(UIOwl::BT_LEFT);
        owl().button_pressed(UIOwl::BT_LEFT);
        EXPECT_EQ(owl().result_page_text(), c.pages[0]);
    }
    // The loop ends with the case of no shops, so this reads the line of that still open window.
    EXPECT_EQ(owl().no_shops_text(), "No shops are selling this item right now.");
}

TEST_F(OwlResults, OnlyOkAndThePageButtonsRemain) {
    open_owl();
    // Opens the panel first, so that its buttons are active and the results have something to turn
    // off.
    type("he");
    owl().set_results(owl_items::TONIC, owl_shops(3));
    owl().update();
    EXPECT_TRUE(owl().in_result_mode());
    EXPECT_EQ(owl().get_field().get_state(), Textfield::DISABLED);
    EXPECT_EQ(UI::get().get_focused_textfield(), nullptr);
    EXPECT_EQ(owl().get_dimension(), Point<int16_t>(440, 425));
    for (const uint16_t id : {UIOwl::BT_SEARCH, UIOwl::BT_SEARCH2, UIOwl::BT_SERVER_LIST, UIOwl::BT_CATEGORIES,
                              UIOwl::BT_CLOSE, UIOwl::BT_HIDE})
        EXPECT_FALSE(button_active(id)) << id;
    for (const uint16_t id : {UIOwl::BT_OK, UIOwl::BT_LEFT, UIOwl::BT_RIGHT})
        EXPECT_TRUE(button_active(id)) << id;
    // bounds() gets an empty offset here, so these are places inside the window, not on the
    // screen.
    EXPECT_EQ(owl().get_button(UIOwl::BT_LEFT)->bounds({}).left(), 155);
    EXPECT_EQ(owl().get_button(UIOwl::BT_RIGHT)->bounds({}).left(), 263);
    owl().button_pressed(UIOwl::BT_OK);
    EXPECT_FALSE(owl().is_active());
}

TEST_F(OwlResults, SortingByValueOrdersTheRows) {
    open_owl();
    type("he");
    // The sort box can only be clicked with the panel open, hence the text typed before. The
    // choice is made in search mode and takes effect when the results arrive.
    click({265, 255});
    ASSERT_TRUE(owl().sorts_by_value());
    owl().set_results(owl_items::TONIC, {owl_row("C", 30, 0), owl_row("A", -5, 0), owl_row("B", 12, 0)});
    std::vector<std::string> order;
    for (const UIOwl::ShopRow& row : owl().get_results())
        order.push_back(row.text1);
    // Lowest value first, with the sign respected: -5, 12, 30.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));

    // A new window starts with sorting off, so the rows stay as the server sent them.
    open_owl();
    owl().set_results(owl_items::TONIC, {owl_row("C", 30, 0), owl_row("A", -5, 0)});
    EXPECT_EQ(owl().get_results()[0].text1, "C");
}

TEST_F(OwlResults, TheTitleNamesTheItemOrItsId) {
    open_owl();
    owl().set_results(owl_items::TONIC, {});
    EXPECT_EQ(owl().searched_item_name(), "Tonic");
    // An id without a name is shown as its number behind a "#", so the title is never empty.
    owl().set_results(owl_items::UNKNOWN, {});
    EXPECT_EQ(owl().searched_item_name(), "#2399999");
}

TEST_F(OwlResults, ColumnsAreCutByCharacters) {
    // A text as long as the limit is already cut, to two characters less plus two dots: ten become
    // eight and "..", nine stay whole. Each "Å" takes two bytes in UTF-8, so counting bytes would
    // cut the nine as well and could split a letter.
    const struct {
        const char* text;
        size_t limit;
        const char* shown;
    } cases[] = {
        {"ÅÅÅÅÅÅÅÅÅÅ", 10, "ÅÅÅÅÅÅÅÅ.."},
        {"ÅÅÅÅÅÅÅÅÅ", 10, "ÅÅÅÅÅÅÅÅÅ"},
        {"Abcdefghij", 10, "Abcdefgh.."},
        {"Abcdefghijk", 12, "Abcdefghijk"},
        {"Abcdefghijkl", 12, "Abcdefghij.."},
        {"", 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIOwl::cut_column(c.text, c.limit), c.shown) << c.text;

    // The same cut as the window applies it: at 10 for the first text and at 12 for the second.
    // The numbers become plain text and keep their sign.
    open_owl();
    UIOwl::ShopRow row = owl_row("ÅÅÅÅÅÅÅÅÅÅ", 77, 0);
    row.text2 = "Åbcdefghijkl";
    row.number1 = -4;
    row.number2 = 12;
    owl().set_results(owl_items::TONIC, {row});
    const UIOwl::ShownRow shown = owl().shown_row(0);
    EXPECT_EQ(shown.text1, "ÅÅÅÅÅÅÅÅ..");
    EXPECT_EQ(shown.text2, "Åbcdefghij..");
    EXPECT_EQ(shown.number1, "-4");
    EXPECT_EQ(shown.sort_value, "77");
    EXPECT_EQ(shown.number2, "12");
}

TEST_F(OwlResults, OwnChannelRowsLinkOthersShowTheirChannel) {
    // Rows on channel 1 are now the player's own. The tear-down puts the channel back to 0 for the
    // next test.
    Configuration::get().set_channel(1);
    open_owl();
    owl().set_results(owl_items::TONIC, {owl_row("Here", 1, 1, 501, 601), owl_row("There", 2, 2, 502, 602)});
    EXPECT_TRUE(owl().shown_row(0).link);
    EXPECT_FALSE(owl().shown_row(1).link);
    // Channels count from 0 inside and from 1 on the screen, so 2 reads "Ch. 3".
    EXPECT_EQ(owl().shown_row(1).channel_text, "Ch. 3");

    move(owl_result_link(0));
    EXPECT_EQ(owl().get_link_hover(), 0);
    click(owl_result_link(0));
    // A visit is opcode 67 with the row's two visit values, in the order visit_a, visit_b.
    EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{OwlWire(67).i32(501).i32(601)});
    move(owl_result_link(1));
    // On another channel's row the place of the link is dead, for the hover as well as for the
    // click.
    EXPECT_EQ(owl().get_link_hover(), -1);
    click(owl_result_link(1));
    EXPECT_TRUE(take_packets().empty());
    // A double-click asks for any shop; the server answers another channel's.
    double_click({40, 176 + 23});
    EXPECT_EQ(take_packets(), std::vector<std::vector<uint8_t>>{OwlWire(67).i32(502).i32(602)});
    // Neither of these hits a shop: the first is at the height of row 2, which is empty with two
    // results, and the second is level with row 0 but too far to the right.
    double_click({40, 176 + 23 * 2});
    double_click({430, 176});
    EXPECT_TRUE(take_packets().empty());
    // The icon beside the results gives the tooltip of the searched item, not of a row.
    move({320, 176});
    EXPECT_EQ(ui->state().tooltips.back(), "item " + std::to_string(owl_items::TONIC));
}

TEST_F(OwlResults, TheLinkArtShowsOnOwnChannelRows) {
    open_owl();
    owl().set_results(owl_items::TONIC, owl_shops(8));
    // Row 3 is on the player's channel 0, so its link can light up. It then draws the lit picture
    // instead of the normal one, which leaves rows 0 and 6 for the count of two.
    move(owl_result_link(3));
    owl().draw(1.0f);
    name(nx_ui["UIWindow.img"]["itemSearch"]["BtLink"]["normal"]["0"], "link");
    name(nx_ui["UIWindow.img"]["itemSearch"]["BtLink"]["mouseOver"]["0"], "lit link");
    new_frame();
    owl().draw(1.0f);
    const std::vector<std::string> names = drawn_names();
    // Rows 0, 3 and 6 are on channel 0.
    EXPECT_EQ(std::count(names.begin(), names.end(), "link"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "lit link"), 1);
}

TEST_F(OwlSearch, DrawingBothModesKeepsTheirArt) {
    open_owl();
    type("he");
    owl().draw(1.0f);
    name(nx_ui["UIWindow.img"]["itemSearch"]["backgrnd"], "search");
    name(nx_ui["UIWindow.img"]["itemSearch"]["searchback"], "panel");
    new_frame();
    owl().draw(1.0f);
    std::vector<std::string> names = drawn_names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "search"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "panel"), 1);
    // The results replace the whole search view: the same window now draws neither its background
    // nor the panel that was open.
    owl().set_results(owl_items::TONIC, {});
    new_frame();
    owl().draw(1.0f);
    names = drawn_names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "search"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "panel"), 0);
}

}  // namespace
}  // namespace pq::test
