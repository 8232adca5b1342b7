// A file descriptor number handed out again after a close: POSIX reuses the
// lowest free number at once, which the socket must never close a second time.
#include "net/server_socket.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace pq {
namespace {

TEST(TcpSocket, ClosingTwiceNeverClosesSomeoneElsesDescriptor) {
    TcpListener listener;
    ASSERT_TRUE(listener.listen("127.0.0.1", 0));
    TcpSocket socket;
    ASSERT_TRUE(socket.connect("127.0.0.1", std::to_string(listener.port())));
    auto handle = static_cast<int>(socket.native_handle());
    EXPECT_TRUE(socket.close());
    EXPECT_FALSE(socket.is_open());
    EXPECT_EQ(socket.native_handle(), -1);

    // The number is handed out again; a second close must not touch it.
    int devnull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(devnull, 0);
    int other = ::dup2(devnull, handle);
    if (devnull != handle) {
        ::close(devnull);
    }
    ASSERT_EQ(other, handle);
    EXPECT_TRUE(socket.close());
    EXPECT_NE(::fcntl(other, F_GETFD), -1) << "the other descriptor was closed";
    ::close(other);

    bool connected = true;
    ServerSocket unopened;
    EXPECT_TRUE(unopened.close());
    EXPECT_EQ(unopened.receive(connected), 0u);
    EXPECT_FALSE(connected);
}

}  // namespace
}  // namespace pq
