/*
 * Draws how full a drive is and how much an installation would add, with labels to go with the
 * bar. Byte counts become whole shares of the drive, and the row divides its width by them, so no
 * width in pixels is needed here. A drive that is unknown or has a total of 0 yields two empty
 * elements, which also keeps the division in `measure_share` from a zero total.
 */
#include "views/drive_space.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace torvyn {
namespace {

// The bar is shared out in ten-thousandths of the drive.
constexpr int WHOLE_DRIVE = 10'000;
// An amount of 1 GB on a drive of 1,000 GB would be a share of 10, and is raised to 30 to stay
// visible.
constexpr double THINNEST_SLIVER = 30;
// A need can exceed the drive: ten times its size would be 100,000, and is cut to this.
constexpr double LARGEST_SHARE = 65'535;

int measure_share(std::uint64_t bytes, std::uint64_t total) {
    if (bytes == 0) return 0;
    const double share = static_cast<double>(bytes) / static_cast<double>(total) * WHOLE_DRIVE;
    return static_cast<int>(std::clamp(std::round(share), THINNEST_SLIVER, LARGEST_SHARE));
}

std::string describe_drive(const Path& folder, std::uint64_t total) {
    std::string drive = folder.empty() ? "" : to_text(*folder.begin());
    // Turns "C:\" into "C". When nothing but separators is found, `npos + 1` wraps to 0 and the
    // whole text goes, which leaves just the size to show.
    drive.erase(drive.find_last_not_of("\\/:") + 1);
    if (drive.empty() || drive.size() > 3) return format_bytes(total);
    return fmt::format("Drive {}  /  {}", drive, format_bytes(total));
}

std::string describe_room(std::uint64_t needed, std::uint64_t free) {
    if (needed == 0) return fmt::format("{} free", format_bytes(free));
    return fmt::format("{} needed  /  {} free", format_bytes(needed), format_bytes(free));
}

Element view_segment(int share, Color color) {
    // The rest of the bar can come out as zero or less: 9,000 used and 3,000 needed leave -2,000.
    // Such a segment gets a portion of 1.
    return block({portion(std::max(share, 1)), FILL}, color);
}

} // namespace

DriveSpaceBar view_drive_space_bar(const PaletteColors& colors, const Path& folder,
                                   const std::optional<DiskSpace>& space, std::uint64_t needed) {
    if (!space || space->total == 0) return {};
    const auto [free, total] = *space;
    // The subtraction is unsigned, so a free count above the total would wrap to a huge number
    // without the `min`.
    const int used_share = measure_share(total - std::min(free, total), total);
    const int needed_share = measure_share(needed, total);
    // A need that exactly equals the free room still fits and keeps the muted colour.
    const Color room_color = free < needed ? colors.danger : colors.text_muted;

    return {
        .bar = row({.width = FILL, .height = 8}, {
            view_segment(used_share, colors.text.faded(0.3F)),
            view_segment(needed_share, colors.mark),
            view_segment(WHOLE_DRIVE - used_share - needed_share, colors.text.faded(0.08F)),
        }),
        .labels = row({.padding = {.top = 2}}, {
            text(describe_drive(folder, total), mono(12, colors.text_dim)),
            filler(),
            text(describe_room(needed, free), mono(12, room_color)),
        }),
    };
}

Element view_folder_field(const PaletteColors& colors, const Path& folder, Envelope on_change) {
    return row({.spacing = 8}, {
        view_control_frame(colors, view_path_label(colors, folder)),
        view_button(colors, ButtonKind::Secondary, "Change", std::move(on_change)),
    });
}

} // namespace torvyn
