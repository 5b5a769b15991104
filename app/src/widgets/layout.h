#pragma once

#include "toolkit/elements.h"

/// The toolkit's elements under their bare names, and the few blanks and blocks that every view
/// needs. For widgets and views only.
namespace torvyn {

using namespace toolkit;

/// Empty room between two children of a column.
Element gap(float height);

/// Pushes its neighbours in a row apart.
Element filler();

/// A plain rectangle.
Element block(Extent extent, Color color);

/// Takes all the room there is, and puts the content at one side or corner of it.
Element placed(Align x, Align y, Padding margin, Element content);

} // namespace torvyn
