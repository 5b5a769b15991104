/*
 * Turns a request's path into a reply: the path is split at its slashes, each part is checked, and
 * the answer comes from the store's objects or its site folder. Object addresses carry a grant
 * number that must equal the current one. Raising the number therefore ends the object links in
 * documents sent earlier, while documents sent later carry the new one.
 */
#include "studio/site.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/build_settings.h"
#include "base/text.h"
#include "platform/files.h"
#include "studio/news_feed.h"

namespace torvyn::studio {
namespace {

bool is_plain_name(std::string_view name) {
    // Refusing a leading dot rules out "..", and neither a backslash nor a colon is allowed, as
    // Windows would read them as parts of a path.
    return !name.empty() && !name.starts_with('.') && is_alphanumeric_or(name, ".+_-");
}

/// What a document says until another is published at its address.
std::optional<std::string> make_default_document(std::string_view address) {
    if (address == NEWS_ADDRESS) return write_news_feed();
    if (address == UPDATE_FEED_ADDRESS) return fmt::format(R"({{"version":"{}"}})", CLIENT_VERSION);
    if (address == POLICY_ADDRESS) return "{}";
    return std::nullopt;
}

} // namespace

Reply Site::answer(const Request& request) const {
    if (!request.path.starts_with('/')) return {.status = 404};
    const std::string_view address = std::string_view(request.path).substr(1);
    const auto names = split(address, "/");
    if (!std::ranges::all_of(names, is_plain_name)) return {.status = 404};
    if (names.size() == 3 && names[0] == "objects") return send_object(names[1], names[2], request);

    const Path path = store_.site_path(address);
    const auto document = make_default_document(address);
    // Only addresses with a default document get their marks filled in; other files go out without
    // that step.
    if (!document) return make_file_reply(path, request);
    Reply reply = send_document(system_files().read(path).value_or(*document), request);
    if (address == NEWS_ADDRESS) reply.headers["Content-Type"] = "application/rss+xml";
    return reply;
}

Reply Site::send_document(std::string_view text, const Request& request) const {
    const std::string site = fmt::format("https://{}/", request.header("Host").value_or(""));
    return make_text_reply(
        200, replace_all(replace_all(text, SITE_MARK, site), GRANT_MARK, std::to_string(grant_)));
}

Reply Site::send_object(std::string_view grant, std::string_view name,
                        const Request& request) const {
    if (grant != std::to_string(grant_)) return {.status = 403};
    return make_file_reply(store_.object_path(name), request);
}

} // namespace torvyn::studio
