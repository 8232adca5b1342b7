#pragma once

// The quit and options dialogs on the recording backend: a 1024 x 768 UI,
// a fresh working directory with default settings, the UI singleton with a
// recording host and state.

#include "../../../support/app_temp_dir.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <memory>

namespace pq::test {

class SystemDialogTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The art each suite needs, written into UI.nx before it opens.
    virtual void write_art(NxWriter::Node&) {}

    RecordingHost& host() { return dynamic_cast<RecordingHost&>(UI::get().host()); }

    std::unique_ptr<AppTempDir> temp;
    std::unique_ptr<UIFixture> ui;
};

}  // namespace pq::test
