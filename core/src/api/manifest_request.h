#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "api/api_client.h"
#include "manifest/manifest.h"

namespace torvyn {

/// A manifest grows with its release, and on a slow line takes far longer than any other reply. It
/// is awaited for as long as its bytes keep coming, and given up after this long without a byte.
constexpr Duration MANIFEST_STALL_LIMIT = std::chrono::seconds(30);

/// The game's latest release, validated and with its signature verified. A request that is
/// aborted fails like one that broke off.
ApiResult<Manifest> request_manifest(
    const ApiClient& client, std::string_view token, std::string_view game,
    std::function<bool()> should_abort = nullptr, Duration stall_limit = MANIFEST_STALL_LIMIT);

/// Reads, validates and verifies the reply. The key is in Base64.
ApiResult<Manifest>
read_manifest_reply(const json::Value& reply, std::string_view game, std::string_view public_key);

} // namespace torvyn
