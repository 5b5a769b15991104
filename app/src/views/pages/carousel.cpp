/*
 * Draws the home page carousel: text and buttons on the left, artwork and slide selectors on the
 * right. measure_hero derives the sizes from the page width, and view_carousel gives them to both
 * sides so that they fit together. Text and artwork change on separate clocks: the text fades by
 * the time since carousel_slide_started, the artwork by the carousel_blend tween. The state
 * decides which slide is current, and this code only reads it and sends messages for presses and
 * hovering.
 */
#include "views/pages/carousel.h"

#include <algorithm>

#include <fmt/format.h>

#include "views/pages/parts.h"

namespace torvyn {
namespace {

// Both times go through scale_motion before use, so reduced motion can alter them.
constexpr std::chrono::milliseconds TEXT_FADE_OUT{140};
constexpr std::chrono::milliseconds TEXT_FADE_IN{260};
constexpr float TEXT_RISE = 6;
// The gap is subtracted when the hero is measured and used again as the row's spacing, so both
// places have to share this value.
constexpr float TEXT_TO_ART = 48;

struct Slide {
    const char* number;
    const char* kicker;
    const char* chip;
    const char* title;
    const char* body;
    const char* caption;
    ArtId art;
};

// The order matters in three ways: the state's indices point into this table, `number` is written
// out by hand, and view_slide_buttons picks its buttons by the same index. The total "03" in
// view_home_hero is a literal as well, so a new slide means changing all of these. The no-break
// space in the second title keeps its last two words on one line.
constexpr Slide HOME_SLIDES[CAROUSEL_SLIDES] = {
    {
        .number = "01",
        .kicker = "Community",
        .chip = "The studio",
        .title = "A place at the fire",
        .body = "We build Kestrune in the open. Talk to the team and watch each build take shape.",
        .caption = "The war council, on the eve of the siege",
        .art = ArtId::WarCouncil,
    },
    {
        .number = "02",
        .kicker = "Kestrune",
        .chip = "Pre-alpha",
        .title = "Two banners. One\u00A0Vashel.",
        .body = "The Order holds the passes and the Empire wants them. Choose a side and march.",
        .caption = "Vashel, the land between",
        .art = ArtId::Vashel,
    },
    {
        .number = "03",
        .kicker = "Playtests",
        .chip = "The muster",
        .title = "Bring your company",
        .body = "No wall was ever held alone. An account is all that a friend needs to join you.",
        .caption = "The muster at first light",
        .art = ArtId::Muster,
    },
};

struct HeroSizes {
    Size art;
    float title = 0;
    /// Two buttons fit side by side.
    bool roomy = true;
};

// The art takes 52% of the room within its limits, and the text gets the rest, which sets the
// title size and the button layout. A room of 1000 gives art of 520, text of 480 and a title of
// 52. A room of 800 gives 416, 384 and 44. A room of 600 raises the art from 312 to 340, leaving
// 260: the title is 38 and the buttons no longer go side by side.
HeroSizes measure_hero(float page_width) {
    // `room` can still fall below zero on a very narrow page, down to -48; the clamp below then
    // holds the art at 340.
    const float room = std::max(page_width - 2 * PAGE_MARGIN, 0.0F) - TEXT_TO_ART;
    const float art_width = std::clamp(0.52F * room, 340.0F, 520.0F);
    const float text_room = room - art_width;
    const float smaller_title = text_room >= 380 ? 44 : 38;
    // The height keeps the proportions of 520 by 292 at whatever width was chosen.
    return {
        .art = {art_width, art_width * 292 / 520},
        .title = text_room >= 470 ? 52 : smaller_title,
        .roomy = text_room >= 320,
    };
}

Elements view_slide_buttons(const PaletteColors& colors, std::size_t slide) {
    using enum ButtonKind;
    switch (slide) {
        case 0:
            return {
                view_button(colors, Primary, "Join the Discord", Message::LinkOpened{"discord"},
                            {.icon = icon_discord}),
                view_button(colors, Secondary, "YouTube", Message::LinkOpened{"journey"},
                            {.icon = icon_youtube}),
            };
        case 1:
            return {
                view_button(colors, Primary, "Open KESTRUNE", Message::PageSelected{Page::Game}),
                view_button(colors, Secondary, "Patch notes",
                            Message::OverlayToggled{Overlay::PatchNotes}),
            };
        // Covers the third slide, and would also catch a slide added to the table without buttons
        // of its own.
        default:
            return {view_button(colors, Secondary, "Create account", Message::LinkOpened{"join"})};
    }
}

Element view_home_hero(const PaletteColors& colors, std::size_t index, const HeroSizes& sizes) {
    const Slide& slide = HOME_SLIDES[index];
    const Elements buttons = view_slide_buttons(colors, index);

    return column({.spacing = 18, .max_width = 560}, {
        row({.spacing = 8}, {
            text(slide.number, mono(11, colors.mark)),
            view_caption(colors, fmt::format("/  03  /  {}", slide.chip)),
        }),
        text(slide.title, sans_medium(sizes.title, colors.text).leading(1.04F)),
        container({.max_width = 440}, text(slide.body, sans(17, colors.text_muted).leading(1.55F))),
        sizes.roomy ? gap(14) : Element{},
        sizes.roomy ? row({.spacing = 12}, buttons) : column({.spacing = 12}, buttons),
    });
}

// The old text fades out before the new one fades in.
Element view_fading_hero(const AppState& state, const PaletteColors& colors,
                         const HeroSizes& sizes) {
    // With no change of slide to animate, the current text is drawn at full strength and without
    // an offset.
    if (state.previous_slide == state.shown_slide) {
        return view_home_hero(colors, state.carousel_index, sizes);
    }
    const bool reduced = is_motion_reduced(state);
    const Instant now = state.anim_clock;
    const Duration fade_out = scale_motion(TEXT_FADE_OUT, reduced);
    // The moment when the old text has gone and the new one starts. With unscaled times, the old
    // text is halfway through its fade at 70 ms, the turn comes at 140 ms, the new text is halfway
    // at 270 ms and complete at 400 ms.
    const Instant turn = state.carousel_slide_started + fade_out;
    if (now < turn) {
        const float gone = ease(measure_progress(state.carousel_slide_started, now, fade_out));
        // Until the turn, the previous slide is drawn with its own buttons, so a press still
        // belongs to the text on screen.
        return view_home_hero(fade_palette(colors, 1 - gone), state.previous_slide, sizes);
    }
    const float shown = ease(measure_progress(turn, now, scale_motion(TEXT_FADE_IN, reduced)));
    // The new text moves into place as it appears: at a `shown` of 0.5 it is 3 away, at 1 it has
    // arrived. Reduced motion keeps the fade but drops the movement.
    return offset_element(reduced ? 0 : (1 - shown) * TEXT_RISE,
        view_home_hero(fade_palette(colors, shown), state.carousel_index, sizes));
}

Element view_artwork(const AppState& state, const PaletteColors& colors, Size size) {
    // The caption changes to the current slide at once, while the picture behind it is still
    // blending.
    const Slide& slide = HOME_SLIDES[state.carousel_index];
    const ArtBlend blend{
        .from = HOME_SLIDES[state.previous_slide].art,
        .to = slide.art,
        .progress = tween_value(state.carousel_blend, state.anim_clock),
    };
    return view_cut_panel(corner_cut(14), {.border = colors.text.faded(0.18F)}, view_labelled_art(
        view_blended_art(colors, blend, {.size = size, .cut = 14}),
        view_gradient_cut(corner_cut(14), colors.ink_950, {{0, 0}, {0.7F, 0}, {1, 0.85F}}),
        {0, 16, 14, 16}, text(slide.caption, mono(12, colors.text_muted))));
}

Element view_dot(const AppState& state, const PaletteColors& colors, std::size_t index) {
    const Slide& slide = HOME_SLIDES[index];
    const bool current = index == state.carousel_index;
    // Reduced motion shows a full bar instead of a moving one. Otherwise the bar follows the
    // timer, so half of CAROUSEL_SECONDS fills half of it.
    const float elapsed = is_motion_reduced(state) ? 1 : state.carousel_timer / CAROUSEL_SECONDS;

    // The selectors share the row's width equally, and the whole area is the button, label
    // included. Only the current slide draws a progress bar over its divider.
    return button({.width = FILL, .on_press = Message::CarouselSlideSelected{index}},
        column({.spacing = 10}, {
            stack({
                padded({.top = 1}, view_divider(colors.text.faded(0.18F))),
                current ? view_progress_bar({}, colors.mark, elapsed, 2) : Element{},
            }),
            row({.spacing = 10, .align = Align::Center}, {
                text(slide.number, mono(11, current ? colors.mark : colors.text_dim)),
                text(slide.kicker, sans_medium(13, current ? colors.text : colors.text_dim)),
            }),
        }));
}

// They lie over the brightest part of the backdrop, where they could not be read without a plate.
Element view_dots(const AppState& state, const PaletteColors& colors) {
    Elements dots;
    for (std::size_t index = 0; index < CAROUSEL_SLIDES; ++index) {
        dots.push_back(view_dot(state, colors, index));
    }
    return view_cut_panel(corner_cut(8), {.fill = colors.ink_950.faded(0.86F)}, Padding::all(12),
        row({.spacing = 12}, std::move(dots)));
}

} // namespace

Element view_carousel(const AppState& state, const PaletteColors& colors, float page_width) {
    const HeroSizes sizes = measure_hero(page_width);
    const MouseAreaOptions hover{
        .on_enter = Message::CarouselHovered{true},
        .on_exit = Message::CarouselHovered{false},
    };
    // The hover area spans text, artwork and selectors, so moving between them doesn't count as
    // leaving. The fixed height of 444 on the text side keeps the layout still when slides with
    // longer or shorter texts take turns.
    return mouse_area(hover,
        row({.spacing = TEXT_TO_ART, .padding = {.top = 56}, .align = Align::Center}, {
            container({.width = FILL, .height = 444, .align_y = Align::Center},
                view_fading_hero(state, colors, sizes)),
            column({.spacing = 16, .width = sizes.art.width}, {
                view_artwork(state, colors, sizes.art),
                view_dots(state, colors),
            }),
        }));
}

} // namespace torvyn
