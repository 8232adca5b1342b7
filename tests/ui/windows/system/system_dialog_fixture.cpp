/*
 * Builds each test's surroundings in dependency order: the temporary directory before the
 * Configuration renewed inside it, the screen size before the UI, and the art before UI.nx opens.
 */
#include "system_dialog_fixture.h"

#include "../../../support/process_state.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "data/nx/nx_files.h"

namespace pq::test {

void SystemDialogTest::SetUp() {
    WidgetTest::SetUp();
    temp = std::make_unique<AppTempDir>();
    renew<Configuration>();
    ASSERT_TRUE(Constants::get().set_uiscale(1.0f));
    Constants::get().set_viewwidth(1024);
    Constants::get().set_viewheight(768);
    ui = std::make_unique<UIFixture>();
    NxWriter writer;
    write_art(writer.root());
    nx_ui = open(writer, "UI.nx");
}

void SystemDialogTest::TearDown() {
    ui.reset();
    // Renewed once while the directory still exists and again after it is gone, so no later test
    // inherits settings from it.
    renew<Configuration>();
    temp.reset();
    renew<Configuration>();
    WidgetTest::TearDown();
}

}  // namespace pq::test
