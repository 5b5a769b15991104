#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/path.h"
#include "studio/request.h"

namespace torvyn::studio {

/// Takes the next piece of a body. False ends the body there and closes the connection.
using Send = std::function<bool(std::string_view)>;

struct Reply {
    int status = 200;
    Headers headers;
    std::uint64_t length = 0;
    bool hide_length = false;
    /// Sends the whole body, or gives false. Called at most once.
    std::function<bool(const Send&)> write_body = [](const Send&) { return true; };
};

Reply make_text_reply(int status, std::string text, std::string content_type = "application/json");

/// Streams the file, or the one range of it that the request asks for.
Reply make_file_reply(const Path& path, const Request& request);

} // namespace torvyn::studio
