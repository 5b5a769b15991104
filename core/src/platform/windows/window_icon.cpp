/*
 * Gives a window the program's own icon, in the large and the small size. Each row of ICON_SIZES
 * joins the metrics that size the image with the places where it is set, and a null window is
 * ignored.
 */
#include "platform/window_icon.h"

#include <windows.h>

namespace torvyn {
namespace {

constexpr int ICON_RESOURCE = 1;

struct IconSize {
    int width_metric;
    int height_metric;
    WPARAM window_slot;
    int class_slot;
};

constexpr IconSize ICON_SIZES[] = {
    {SM_CXICON, SM_CYICON, ICON_BIG, GCLP_HICON},
    {SM_CXSMICON, SM_CYSMICON, ICON_SMALL, GCLP_HICONSM},
};

} // namespace

void set_window_icon(std::uintptr_t window) {
    auto* const handle = reinterpret_cast<HWND>(window);
    if (handle == nullptr) return;
    for (const IconSize& size : ICON_SIZES) {
        // A shared icon belongs to the system and is never destroyed.
        HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ICON_RESOURCE),
                                 IMAGE_ICON, GetSystemMetrics(size.width_metric),
                                 GetSystemMetrics(size.height_metric), LR_SHARED | LR_DEFAULTSIZE);
        // A size that cannot be loaded is skipped, so the other one can still be set.
        if (icon == nullptr) continue;
        SendMessageW(handle, WM_SETICON, size.window_slot, reinterpret_cast<LPARAM>(icon));
        // The class slot also reaches other windows of the same class that have no icon of their
        // own.
        SetClassLongPtrW(handle, size.class_slot, reinterpret_cast<LONG_PTR>(icon));
    }
}

} // namespace torvyn
