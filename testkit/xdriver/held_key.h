#pragma once

#include "xdriver/x_client_window.h"

namespace pq::xdriver {

// A key held down on a window for as long as the object lives, or until
// release(): the press goes out on construction and the release exactly
// once, so a test that stops half-way never leaves the program walking.
//
//     {
//         HeldKey right(window, XK_Right);
//         ... wait for what holding it does ...
//     }  // released here
class HeldKey {
public:
    HeldKey(XClientWindow& window, unsigned long keysym);
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

    // Sends the release; later calls do nothing.
    void release();
    bool held() const { return held_; }

private:
    XClientWindow& window_;
    unsigned long keysym_;
    bool held_ = true;
};

}  // namespace pq::xdriver
