/*
 * Supplies the plain line feed that POSIX text files use.
 */
#include "platform/text_line_end.h"

namespace pq::platform {

const char* text_line_end() {
    return "\n";
}

}  // namespace pq::platform
