#pragma once

#include <memory>

class QApplication;

namespace torvyn::toolkit {

enum class Display : std::uint8_t { System, None };

/// Qt's application object, which text, windows and the clipboard need. It does not see the
/// command line, whose options are the program's alone.
std::unique_ptr<QApplication> make_application(Display display);

} // namespace torvyn::toolkit
