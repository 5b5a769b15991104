/*
 * Fetches a manifest and lets it out only after it has been read, validated and verified, in that
 * order.
 */
#include "api/manifest_request.h"

#include "manifest/validation.h"
#include "manifest/verification.h"

namespace torvyn {

ApiResult<Manifest>
request_manifest(const ApiClient& client, std::string_view token, std::string_view game,
                 std::function<bool()> should_abort, Duration stall_limit) {
    const json::Object body{{"game", game}, {"platform", PLATFORM_ID}};
    // The stall limit is always set here, so the limit on the whole exchange does not apply to
    // manifests.
    const RequestLimits limits{.should_abort = std::move(should_abort), .stall_limit = stall_limit};
    const auto reply = TRY(post_json(client, "download/manifest", token, body, limits));
    return read_manifest_reply(reply, game, SIGNING_PUBLIC_KEY);
}

ApiResult<Manifest>
read_manifest_reply(const json::Value& reply, std::string_view game, std::string_view public_key) {
    auto manifest = read_manifest(reply);
    if (!manifest) return fail(make_unusable_reply_error());
    // Checked against the game and platform that were asked for, since a signature alone does not
    // tell whether this is the requested manifest.
    if (!validate_manifest(*manifest, game, PLATFORM_ID)) {
        return fail(make_unusable_reply_error(ApiError::INVALID_MANIFEST));
    }
    if (!verify_manifest_signature(*manifest, public_key)) {
        // The status is 200 as for the failures above, so `load_catalog` cannot take a bad
        // manifest for a missing release, which it knows by 404.
        return fail(make_unusable_reply_error(ApiError::INVALID_MANIFEST_SIGNATURE));
    }
    return std::move(*manifest);
}

} // namespace torvyn
