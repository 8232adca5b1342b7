/*
 * Sends the press on construction and the matching release once, guarded by held_, which is
 * cleared before key_up is called.
 */
#include "xdriver/held_key.h"

namespace pq::xdriver {

HeldKey::HeldKey(XClientWindow& window, unsigned long keysym) : window_(window), keysym_(keysym) {
    window_.key_down(keysym_);
}

HeldKey::~HeldKey() {
    release();
}

void HeldKey::release() {
    if (!held_)
        return;
    held_ = false;
    window_.key_up(keysym_);
}

}  // namespace pq::xdriver
