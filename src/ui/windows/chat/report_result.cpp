/*
 * Turns a report result code into a sentence and shows it in an OK notice.
 */
#include "ui/windows/chat/report_result.h"

#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_ok.h"

#include <iterator>

namespace pq {

// The code is the index, so the order of the texts matters: 3 gives "That hero is not on your
// map.", and 5 or more gives the general failure text.
const char* report_result_text(uint8_t code) {
    static constexpr const char* TEXTS[] = {
        "Thank you. Our team will check your report.",
        "You sent too many reports. Try again later.",
        "You already reported this hero a moment ago.",
        "That hero is not on your map.",
        "You can't report this hero.",
    };
    return code < std::size(TEXTS) ? TEXTS[code] : "Your report could not be sent.";
}

void show_report_result(uint8_t code) {
    // The callback is empty because nothing depends on the answer.
    UI::get().emplace<UIOk>(report_result_text(code), [](bool) {});
}

}  // namespace pq
