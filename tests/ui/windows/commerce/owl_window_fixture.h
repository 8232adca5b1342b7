#pragma once

// The owl search and omok room windows over the demo's art and a generated
// String.nx (written once per process), with the status messenger open in a
// recording UI; the host records the packets. The owl's name index is built
// anew for each test.

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "ui/windows/commerce/ui_owl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

// Items of the generated String.nx; ids no other test of the program reads.
namespace owl_items {
inline constexpr int32_t STRONG_TONIC = 2391000;  // "Strong Tonic", before TONIC
inline constexpr int32_t TONIC = 2391005;         // "Tonic", with an Item.nx record
inline constexpr int32_t ELIXIR = 2391006;        // "Elixir", with an Item.nx record
inline constexpr int32_t FIRST_HERB = 4031000;    // "Herb 000" to "Herb 099" in Etc
inline constexpr int32_t HERB_COUNT = 100;
inline constexpr int32_t FIRST_CAP = 1009000;     // "Cap 000" to "Cap 299" in Eqp/Cap
inline constexpr int32_t CAP_COUNT = 300;
inline constexpr int32_t OWL = 5230000;
inline constexpr int32_t UNKNOWN = 2399999;       // no record anywhere
}  // namespace owl_items

class OwlTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    static constexpr Point<int16_t> WINDOW_AT{100, 40};

    // A fresh owl window from cash slot 6, its opening packet taken.
    UIOwl& open_owl();
    UIOwl& owl() { return *owl_; }
    // Types text into the field and runs one update.
    void type(const std::string& text);
    // Mouse on the owl window, window-relative.
    void move(Point<int16_t> relative);
    void click(Point<int16_t> relative);
    void double_click(Point<int16_t> relative);

    UIElement* notice();
    std::string notice_text();
    void answer(bool yes);
    std::vector<std::string> status_lines();
    // Packets sent since the last call, opcode first.
    std::vector<std::vector<uint8_t>> take_packets();
    bool button_active(uint16_t id);

    std::unique_ptr<UIFixture> ui;

private:
    UIOwl* owl_ = nullptr;
};

// A packet's bytes: opcode, then little-endian fields.
struct OwlWire {
    explicit OwlWire(int16_t opcode);
    OwlWire& i16(int16_t value);
    OwlWire& i32(int32_t value);
    operator std::vector<uint8_t>() const { return bytes; }
    std::vector<uint8_t> bytes;
};

// A result row with the given text, sort value, channel and visit values.
UIOwl::ShopRow owl_row(const std::string& text1, int32_t sort_value, int8_t channel, int32_t visit_a = 0,
                       int32_t visit_b = 0);

}  // namespace pq::test
