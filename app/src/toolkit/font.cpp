/*
 * Goes through UTF-16 and back, because Qt maps case on `QString`.
 */
#include "toolkit/font.h"

#include <QString>

namespace torvyn::toolkit {

std::string to_upper(std::string_view text) {
    return QString::fromUtf8(text).toUpper().toStdString();
}

} // namespace torvyn::toolkit
