// The archive step as a user meets it: the real client started in a folder
// with missing or broken archives, a server port that accepts connections.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "../../support/app_process.h"
#include "../../support/nx_temp_dir.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"

namespace pq {
namespace {

// A loopback port that accepts connections (the kernel completes them from
// the backlog) and never says anything.
class ListeningPort {
public:
    ListeningPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 8);
        socklen_t length = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
    }
    ~ListeningPort() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class NxClientStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string settings = "ServerIP = 127.0.0.1\nServerPort = " + std::to_string(port.port()) + "\n";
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
    ListeningPort port;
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
    EXPECT_EQ(run.err, "[Error] Could not initialize NX.Base.nx is not a PKG4 NX file\n") << run.out;
    EXPECT_NE(run.out.find("Press Enter to exit..."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Type 'retry'"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pq
