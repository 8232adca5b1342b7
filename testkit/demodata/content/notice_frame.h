#pragma once

#include "demodata/demo_archive_set.h"

namespace pq::demo {

// The notice frame (UI.nx Basic.img/Notice6) that every question, message
// and prompt is drawn on.
void add_notice_frame(DemoArchiveSet& set);

}  // namespace pq::demo
