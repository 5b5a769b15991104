#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The web pages that buttons open. A message carries the key of a link, never its address.
namespace torvyn {

/// The address behind a key such as "account"; none for any other text.
std::optional<std::string> find_link(std::string_view key);

/// False when the key is unknown or the browser could not be asked.
bool open_link(std::string_view key);

/// Opens an address from the news feed, but only one on the game's own site.
void open_article(std::string_view url);

} // namespace torvyn
