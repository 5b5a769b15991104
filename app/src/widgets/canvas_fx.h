#pragma once

#include <chrono>
#include <initializer_list>
#include <vector>

#include "theme/palette.h"
#include "widgets/cut.h"

/// The effects that are drawn rather than laid out.
namespace torvyn {

struct HoverSweep {
    /// The plate has the game's double cut of this size.
    float cut = 0;
    Color base;
    Color sweep;
    /// Without one, the highlight switches at once.
    std::chrono::milliseconds duration{};
};

/// The content on a plate whose highlight sweeps in from the left while the pointer is over it.
Element view_hover_sweep(const HoverSweep& plate, Element content);

struct AlphaStop {
    float offset = 0;
    /// A share of the colour's own alpha, so that a gradient fades along with its palette.
    float alpha = 0;
};

/// A cut shape that fills its room, shaded from top to bottom:
/// `view_gradient_cut(corner_cut(14), colors.ink_950, {{0, 0}, {0.7F, 0}, {1, 0.85F}})`.
Element view_gradient_cut(Cut cut, Color color, std::initializer_list<AlphaStop> stops);

/// A strength is the alpha of a band at its edge; its extent is a fraction of the canvas.
struct EdgeShade {
    Color color;
    /// The alpha of a flat wash under the bands.
    float tint = 0;
    float left_strength = 0;
    float left_width = 0;
    float bottom_strength = 0;
    float bottom_height = 0;
    float top_strength = 0;
    /// Multiplies every alpha.
    float intensity = 1;
};

/// Darkens the edges of all the room it gets.
Element view_edge_shade(const EdgeShade& shade);

struct SpeedGraph {
    /// Megabytes per second, oldest first.
    std::vector<float> samples;
    /// The top of the scale, unless a sample lies above it.
    float scale_floor = 0;
    Length width = FILL;
    Length height = FILL;
};

Element view_speed_graph(const PaletteColors& colors, SpeedGraph graph);

} // namespace torvyn
