#pragma once

#include "settings/settings.h"

namespace torvyn {

/// The text of settings.json. None when a path is not valid Unicode.
std::optional<std::string> serialize_settings(const Settings& settings);

/// None when anything in the text is amiss. The values are not normalised.
std::optional<Settings> deserialize_settings(std::string_view text);

} // namespace torvyn
