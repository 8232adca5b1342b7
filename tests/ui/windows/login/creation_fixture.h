#pragma once

// Character creation and the account forms on the recording renderer, with
// their art, the candidate lists and the forbidden names in generated
// archives, and a replaceable clock for the forms' answer time-out.

#include "login_road_fixture.h"

#include "ui/framework/ui_element.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

class CreationTest : public LoginRoadTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The archives again with these MakeCharInfo lists per gender ([0]
    // female, [1] male) of faces, hairs, tops, bottoms, shoes, weapons,
    // skins, and these forbidden names.
    struct Lists {
        std::vector<int32_t> faces, hairs, tops, bottoms, shoes, weapons, skins;
    };
    void write_archives(const std::array<Lists, 2>& lists, const std::vector<std::string>& forbidden);
    static std::array<Lists, 2> default_lists();

    // The login state with the race select opened and passed, as character
    // select does it.
    void open_creation();
    // A click on the window's button as the player makes it.
    static void click(UIElement& window, uint16_t id);

    // Whether the next write_archives puts face and skin images in the
    // Character archive; without them the MakeCharInfo lists stand.
    bool archive_faces_and_skins = true;
    // The forms' clock, in nanoseconds.
    int64_t now = 1'000'000'000;
};

}  // namespace pq::test
