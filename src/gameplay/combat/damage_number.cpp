#include "gameplay/combat/damage_number.h"

namespace pq {

void DamageNumber::init() {}

}  // namespace pq
