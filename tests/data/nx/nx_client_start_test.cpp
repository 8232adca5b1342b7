// The archive step as a user meets it: the real client started in a folder
// with missing or broken archives, against a server that answers.

#include <gtest/gtest.h>

#include <string>

#include "../../support/app_process.h"
#include "../../support/nx_temp_dir.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "testserver/test_server.h"

namespace pq {
namespace {

class NxClientStartTest : public ::testing::Test {
protected:
    // The server step succeeds: the test server answers with its handshake
    // and keeps the connection until the client has given up.
    void SetUp() override {
        server.start("accept within=60000\nwait 60000\n");
        std::string settings = testserver::client_settings(server);
        test::nx_write_file("Settings", settings.data(), settings.size());
    }

    static void write_required_except(const std::string& skipped) {
        for (const char* name : nx_required_files) {
            if (name != skipped) {
                NxWriter w;
                w.root()["file"] = name;
                w.save(name);
            }
        }
    }

    test::NxTempDir dir;
    testserver::TestServer server;
};

TEST_F(NxClientStartTest, MissingBaseIsReportedAndRetryable) {
    write_required_except("Base.nx");
    test::ProgramRun run = test::run_program(PQ_CLIENT_PATH, {}, "");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.err, "[Error] Missing a game file: Base.nx\n") << run.out;
    EXPECT_NE(run.out.find("Type 'retry' to try again: "), std::string::npos) << run.out;
    EXPECT_EQ(run.exit_code, 1);
}

TEST_F(NxClientStartTest, ArchiveThatIsNotPkg4IsReportedWithTheReadersMessage) {
    write_required_except("");
    test::nx_write_file("Base.nx", "plain text, not an archive", 26);
    test::ProgramRun run = test::run_program(PQ_CLIENT_PATH, {}, "\n");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.err, "[Error] Could not initialize NX. Base.nx is not a PKG4 NX file\n") << run.out;
    EXPECT_NE(run.out.find("Press Enter to exit..."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Type 'retry'"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pq
