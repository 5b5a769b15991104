#pragma once

#include "widgets/icons.h"

namespace torvyn::test {

constexpr std::string_view ICON_SET[] = {
    ICON_APPEARANCE,    ICON_ARROW_RIGHT, ICON_BELL,         ICON_CHECK,     ICON_CHEVRON_LEFT,
    ICON_CHEVRON_RIGHT, ICON_CHIP,        ICON_CLOSE,        ICON_DOCUMENT,  ICON_DOWNLOAD,
    ICON_EXTERNAL_LINK, ICON_FOLDER,      ICON_GLOBE,        ICON_GRID,      ICON_HOME,
    ICON_IMAGE,         ICON_INFO,        ICON_MINUS,        ICON_MORE,      ICON_PAUSE,
    ICON_PLAY,          ICON_REFRESH,     ICON_SHIELD_CHECK, ICON_SLIDERS,   ICON_SQUARE,
    ICON_TRASH,         ICON_USER,        ICON_USERS,        ICON_USER_PLUS, ICON_WINDOW,
};

} // namespace torvyn::test
