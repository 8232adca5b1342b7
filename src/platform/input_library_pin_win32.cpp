#include "platform/input_library_pin.h"

#include <windows.h>

namespace pq::platform {

bool pin_input_library() {
    // The XInput versions the window library tries, newest first. It keeps
    // the first that loads; every one that is loaded is pinned, whoever
    // loaded it, since any of them can be unloaded the same way. Only a
    // library already in the process is found: nothing is loaded here.
    constexpr const wchar_t* NAMES[] = {L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll", L"xinput1_2.dll",
                                        L"xinput1_1.dll"};
    bool pinned = false;
    for (const wchar_t* name : NAMES) {
        HMODULE module = nullptr;
        if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &module))
            pinned = true;
    }
    return pinned;
}

}  // namespace pq::platform
