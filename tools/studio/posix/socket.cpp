/*
 * Waits on a socket with `poll` and keeps sockets from being inherited by programs that are
 * started.
 */
#include "studio/socket.h"

#include <fcntl.h>
#include <poll.h>

namespace torvyn::studio {

bool wait_for_socket(int socket, Direction direction, std::chrono::milliseconds limit) {
    pollfd watch{
        .fd = socket, .events = direction == Direction::Read ? short{POLLIN} : short{POLLOUT}};
    // An error or hang-up also counts as ready; a timeout gives false.
    return poll(&watch, 1, static_cast<int>(limit.count())) > 0;
}

void keep_from_child_processes(int socket) {
    fcntl(socket, F_SETFD, FD_CLOEXEC);
}

} // namespace torvyn::studio
