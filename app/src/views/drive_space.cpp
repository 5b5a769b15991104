#include "views/drive_space.h"

namespace torvyn {

DriveSpaceBar view_drive_space_bar(const PaletteColors&, const Path&,
                                   const std::optional<DiskSpace>&, std::uint64_t) {
    return {};
}

} // namespace torvyn
