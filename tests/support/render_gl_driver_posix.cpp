#include "render_gl_driver.h"

#include <dlfcn.h>

#include <initializer_list>

namespace pq::test {

void keep_gl_driver_loaded() {
    // Only promotes a library already loaded; nothing is loaded here.
    for (const char* name : {"libgallium_dri.so", "swrast_dri.so"}) {
        dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace pq::test
