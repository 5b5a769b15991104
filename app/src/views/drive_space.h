#pragma once

#include <cstdint>
#include <optional>

#include "views/common.h"

namespace torvyn {

/// Both are nothing when the drive could not be measured.
struct DriveSpaceBar {
    Element bar;
    Element labels;
};

DriveSpaceBar view_drive_space_bar(const PaletteColors& colors, const Path& folder,
                                   const std::optional<DiskSpace>& space, std::uint64_t needed);

/// The folder in a frame, and the button that picks another.
Element view_folder_field(const PaletteColors& colors, const Path& folder, Envelope on_change);

} // namespace torvyn
