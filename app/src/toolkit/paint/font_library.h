#pragma once

#include <QRawFont>

#include "toolkit/font.h"

namespace torvyn::toolkit {

/// The pixel size at which all text is shaped. Positions are scaled from there, so a text takes the
/// same room at every display scale and fractional sizes are exact.
inline constexpr float SHAPING_SIZE = 64;

/// The program's font files, each loaded on its first use. They are never handed to the system's
/// font matching, which could answer with another weight or with an installed namesake.
class FontLibrary {
public:
    explicit FontLibrary(FontSet fonts);

    /// The face at `SHAPING_SIZE`: of the default family when the font's own is unknown, and the
    /// system's when that is unknown too.
    const QRawFont& face(Font font);

private:
    FontSet fonts_;
    std::vector<QRawFont> faces_;
    QRawFont system_face_;
};

} // namespace torvyn::toolkit
