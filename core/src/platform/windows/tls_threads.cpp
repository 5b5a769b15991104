#include "platform/network.h"

#include <windows.h>

namespace torvyn {

bool can_threads_share_tls() {
    // Windows' own Schannel locks its table; only Wine's ntdll tells its version.
    static const bool is_wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return !is_wine;
}

} // namespace torvyn
