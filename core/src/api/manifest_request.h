#pragma once

#include <string_view>

#include "api/api_client.h"
#include "manifest/manifest.h"

namespace torvyn {

/// The game's latest release, validated and with its signature verified. A request that is
/// aborted fails like one that broke off.
ApiResult<Manifest>
request_manifest(const ApiClient& client, std::string_view token, std::string_view game,
                 std::function<bool()> should_abort = nullptr);

/// Reads, validates and verifies the reply. The key is in Base64.
ApiResult<Manifest>
read_manifest_reply(const json::Value& reply, std::string_view game, std::string_view public_key);

} // namespace torvyn
