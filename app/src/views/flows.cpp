/*
 * Builds the screens that consist of a single card. `view_flow_card` puts the content into the
 * panel from `view_form_card`, centres it in the room that layout reports and lays the title bar
 * over it. The other functions make the pieces that go inside: headings, body and error texts,
 * progress, steps and the row of buttons. None of them keeps state, so progress and the current
 * step are passed in each time.
 */
#include "views/flows.h"

#include <fmt/format.h>

#include "views/title_bar.h"

namespace torvyn {
namespace {

// Below this height a card gives up its margin at the bottom, to keep more of itself in view.
constexpr float CRAMPED_BELOW_HEIGHT = 560;

enum class StepState : std::uint8_t { Pending, Active, Done };

// With `current` at 2, steps 0 and 1 are done, 2 is active and 3 is pending.
StepState compute_step_state(std::size_t step, std::size_t current) {
    if (step < current) return StepState::Done;
    return step == current ? StepState::Active : StepState::Pending;
}

Element view_step_row(const PaletteColors& colors, StepState step, std::string_view label) {
    // Shared by the three states, so that each row is 40 high and its label starts at the same
    // distance, whatever the mark looks like. A step that advances therefore does not shift the
    // list.
    const auto line = [&](ContainerStyle box, Element inside, Color ink) {
        return row({.spacing = 14, .height = 40, .align = Align::Center}, {
            container({.width = 20},
                container({.style = box}, centered({14, 14}, std::move(inside)))),
            text(std::string(label), sans(14, ink)),
        });
    };
    switch (step) {
        case StepState::Pending:
            return line({.border = colors.text.faded(0.32F)}, {}, colors.text_dim);
        case StepState::Active:
            return line({}, view_color_square(colors.mark, 6), colors.text);
        case StepState::Done:
            return line({colors.text}, icon_check(10, colors.ink_950), colors.text_muted);
    }
    return {};
}

} // namespace

Element view_form_card(const PaletteColors& colors, float alpha, Padding padding, Element content) {
    // The size of the cut is also passed on as the space below the scrollbar's thumb, so changing
    // it here changes both.
    constexpr Cut cut = corner_cut(16);
    // The padding is inside the scrollable part, so it scrolls along with the content and the
    // scrolling area reaches the edge of the panel.
    return view_cut_panel(cut, {colors.ink_900.faded(alpha), colors.text.faded(0.18F)},
        scrollable({.style = scrollable_style(colors.text), .below_thumb = cut.size},
            padded(padding, std::move(content))));
}

Element view_flow_card(const AppState& state, const PaletteColors& colors, std::string_view title,
                       bool closable, Element content) {
    // The content is 480 wide, which the padding of 40 on each side brings to 560. The callback
    // below holds its own copy of the card, because it runs during layout, when this function has
    // already returned.
    const Element card = view_form_card(colors, 0.95F, Padding::all(40),
        container({.width = 480}, std::move(content)));
    // A card never runs under the title bar: one that is too tall scrolls instead.
    const auto place_card = [card](Size room) {
        // A room 500 high leaves 12 at the bottom. From 560 up the bottom margin equals the top
        // one, which centres the card in the whole window.
        const float bottom = room.height < CRAMPED_BELOW_HEIGHT ? 12 : TITLE_BAR_HEIGHT;
        return placed(
            Align::Center, Align::Center, {.top = TITLE_BAR_HEIGHT, .bottom = bottom}, card);
    };
    // The title bar comes last and so lies over the card. It takes the palette of the state and
    // not `colors`, so a card that fades does not fade the bar.
    return stack({
        responsive(place_card),
        view_title_bar(state.palette.colors, title, closable),
    });
}

Element view_flow_title(const PaletteColors& colors, std::string title) {
    return column({.spacing = 24}, {
        view_studio_mark(36, colors.opacity),
        text(std::move(title), sans_medium(30, colors.text).leading(1.15F)),
    });
}

Element view_success_header(const PaletteColors& colors, std::string title, std::string body) {
    return row({.spacing = 16, .align = Align::Center}, {
        view_cut_box(corner_cut(8), {.border = colors.ok}, {44, 44}, icon_check(20, colors.ok)),
        column({.spacing = 4}, {
            text(std::move(title), sans_medium(26, colors.text)),
            view_body_text(colors, std::move(body)),
        }),
    });
}

Element view_body_text(const PaletteColors& colors, std::string body) {
    return text(std::move(body), sans(15, colors.text_muted).leading(1.5F));
}

Element view_error_line(const PaletteColors& colors, std::string message) {
    // The drop of 7 centres the square on the first line: 14 at a leading of 1.45 is about 20
    // high, and a square of 6 leaves 7 above and below.
    return view_bullet_line(view_color_square(colors.danger, 6), 7,
        text(std::move(message), sans(14, colors.danger).leading(1.45F)));
}

Element view_flow_progress(const PaletteColors& colors, float fraction) {
    return view_progress_bar(colors.text.faded(0.1F), colors.mark, fraction, 4);
}

Element view_progress_row(const PaletteColors& colors, double percent, std::string value) {
    // `percent` runs from 0 to 100, while the bar takes a fraction. The number is cut and not
    // rounded, so 99.9 shows as 99% and 100% appears only at the end.
    return column({.spacing = 10}, {
        view_flow_progress(colors, static_cast<float>(percent / 100)),
        row({.spacing = 8}, {
            text(fmt::format("{}%", static_cast<int>(percent)), mono(12, colors.text_muted)),
            filler(),
            text(std::move(value), mono(12, colors.text_dim).lines(1)),
        }),
    });
}

Element view_steps(const PaletteColors& colors, std::span<const std::string_view> steps,
                   std::size_t current) {
    // Each label is copied into its row, so the span has to last only for this call. No steps give
    // an empty column.
    Elements rows;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        rows.push_back(view_step_row(colors, compute_step_state(step, current), steps[step]));
    }
    return column(std::move(rows));
}

Element view_actions_row(Elements buttons) {
    // The filler goes in front and takes the spare width, which pushes the buttons to the right in
    // the order given.
    buttons.insert(buttons.begin(), filler());
    return row({.spacing = 12, .padding = {.top = 32}}, std::move(buttons));
}

} // namespace torvyn
