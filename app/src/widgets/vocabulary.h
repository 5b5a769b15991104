#pragma once

// All that a view is written in.

#include "assets/cut_art.h"
#include "assets/marks.h"
#include "theme/animation.h"
#include "theme/formatters.h"
#include "theme/palette.h"
#include "theme/typography.h"
#include "widgets/canvas_fx.h"
#include "widgets/controls.h"
#include "widgets/cut.h"
#include "widgets/icons.h"
#include "widgets/layout.h"
#include "widgets/styles.h"
