#pragma once

#include "api/api_client.h"
#include "base/json_record.h"

namespace torvyn {

/// The record that a successful reply, or a part of one, must hold.
template <typename T>
ApiResult<T> read_reply(const json::Value& value) {
    auto record = json::from_value<T>(value);
    if (!record) return fail(make_unusable_reply_error());
    return std::move(*record);
}

} // namespace torvyn
