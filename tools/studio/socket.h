#pragma once

#include <chrono>

/// What the server needs of sockets beyond what OpenSSL offers on every system.
namespace torvyn::studio {

enum class Direction { Read, Write };

/// True when the socket is ready, or broken, within the time.
bool wait_for_socket(int socket, Direction direction, std::chrono::milliseconds limit);

/// Or a game that a test starts would hold the port and the connections open.
void keep_from_child_processes(int socket);

} // namespace torvyn::studio
