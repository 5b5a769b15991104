#include "toolkit/desktop/application.h"

#include <array>

#include <QApplication>
#include <QOperatingSystemVersion>

namespace torvyn::toolkit {

std::unique_ptr<QApplication> make_application(Display display) {
    // Qt keeps these for as long as the application lives.
    static std::array<const char*, 4> arguments;
    static int count;
    arguments = {"", "-platform"};
    count = 3;
    if (display == Display::None) {
        arguments[2] = "offscreen";
    } else if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
        // The system's own font engine fakes the weights between regular and bold.
        arguments[2] = "windows:fontengine=freetype";
    } else {
        arguments[1] = nullptr;
        count = 1;
    }
    // Nothing here draws with the graphics card, and loading its driver costs time and memory.
    qputenv("QT_XCB_GL_INTEGRATION", "none");

    auto application = std::make_unique<QApplication>(count, const_cast<char**>(arguments.data()));
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

} // namespace torvyn::toolkit
