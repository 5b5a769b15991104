#pragma once

#include "toolkit/services.h"

class QObject;

namespace torvyn::toolkit {

/// Null when the desktop has no tray. The icon goes with the result or with `owner`, whichever
/// ends first.
std::shared_ptr<Tray> make_system_tray(const TrayOptions& options, QObject& owner);

} // namespace torvyn::toolkit
