#include "studio/http.h"

#include <httplib.h>

#include "base/text.h"

namespace torvyn::studio {
namespace {

class ConnectionStream : public httplib::Stream {
public:
    explicit ConnectionStream(Connection& connection) : connection_(connection) {}

    ssize_t read(char* buffer, size_t size) override {
        const std::size_t count = connection_.read({buffer, size});
        return count > 0 ? static_cast<ssize_t>(count) : -1;
    }

    ssize_t write(const char* bytes, size_t size) override {
        return connection_.write({bytes, size}) ? static_cast<ssize_t>(size) : -1;
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    Connection& connection_;
};

Request convert_request(const httplib::Request& request) {
    Request converted{.method = request.method, .path = request.path, .body = request.body};
    for (const auto& [name, value] : request.headers) {
        const bool is_added_by_library = name.starts_with("REMOTE_") || name.starts_with("LOCAL_");
        if (!is_added_by_library) converted.headers[to_ascii_lower(name)] = value;
    }
    return converted;
}

void fill_response(httplib::Response& response, const Reply& reply) {
    const auto provide = [write_body = reply.write_body](httplib::DataSink& sink) {
        // To the library an empty piece is the end of the body.
        return write_body([&](std::string_view piece) {
            return piece.empty() || sink.write(piece.data(), piece.size());
        });
    };
    if (reply.hide_length) {
        response.set_chunked_content_provider("", [provide](size_t, httplib::DataSink& sink) {
            if (!provide(sink)) return false;
            sink.done();
            return true;
        });
    } else if (reply.length > 0) {
        response.set_content_provider(
            reply.length, "",
            [provide](size_t, size_t, httplib::DataSink& sink) { return provide(sink); });
    }
    response.status = reply.status;
    response.headers = {reply.headers.begin(), reply.headers.end()};
}

/// The library reads requests and writes replies, but the sockets are ours: its own listener
/// cannot close a connection that is idle or stalled. Making one also turns SIGPIPE off.
class Protocol : public httplib::Server {
public:
    Protocol(Connection& connection, const Answer& answer) : stream_(connection) {
        const auto handle = [&](const httplib::Request& request, httplib::Response& response) {
            if (const auto reply = answer(convert_request(request))) {
                fill_response(response, *reply);
            } else {
                connection.hang_up();
            }
        };
        Get(".*", handle);
        Post(".*", handle);
        // Without a listening socket it would take itself for stopped and send no bodies.
        svr_sock_ = 0;
    }

    void serve() {
        const auto leave_ranges_to_us = [](httplib::Request& request) { request.ranges.clear(); };
        bool closed = false;
        while (!closed && process_request(stream_, false, closed, leave_ranges_to_us)) {
        }
    }

private:
    ConnectionStream stream_;
};

} // namespace

void serve_http(Connection& connection, const Answer& answer) {
    Protocol(connection, answer).serve();
}

} // namespace torvyn::studio
