/*
 * Waits on sockets and ends their inheritance through Windows' own calls.
 */
#include "studio/socket.h"

#include <winsock2.h>

namespace torvyn::studio {

bool wait_for_socket(int socket, Direction direction, std::chrono::milliseconds limit) {
    WSAPOLLFD watch{.fd = static_cast<SOCKET>(socket),
                    .events = direction == Direction::Read ? short{POLLRDNORM} : short{POLLWRNORM}};
    // A timeout gives 0 and a failure a negative number; errors and hang-ups are reported unasked
    // and count as ready.
    return WSAPoll(&watch, 1, static_cast<int>(limit.count())) > 0;
}

void keep_from_child_processes(int socket) {
    SetHandleInformation(
        reinterpret_cast<HANDLE>(static_cast<SOCKET>(socket)), HANDLE_FLAG_INHERIT, 0);
}

} // namespace torvyn::studio
