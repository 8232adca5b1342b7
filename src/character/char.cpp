#include "character/char.h"

namespace pq {

void Char::init_effects() {}

}  // namespace pq
