#pragma once

#include <cstdint>

namespace torvyn::toolkit {

/// What an element is to the user.
enum class Role : std::uint8_t { Text, Button, TextInput, Slider, MouseArea, Scrollable };

/// The shape that the pointer takes over an element.
enum class Cursor : std::uint8_t { Arrow, Hand, Text };

} // namespace torvyn::toolkit
