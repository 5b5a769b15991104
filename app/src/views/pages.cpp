/*
 * Picks the view for a page and hands most of them the width they may use, measured again as the
 * layout changes.
 */
#include "views/pages.h"

#include "views/pages/downloads.h"
#include "views/pages/game.h"
#include "views/pages/home.h"
#include "views/pages/library.h"
#include "views/pages/settings.h"

namespace torvyn {

Element page_view(const AppState& state, Page page, const PaletteColors& colors) {
    // The state is held by reference and must outlive this callback.
    return responsive([&state, page, colors](Size room) {
        switch (page) {
            case Page::Home: return view_home_page(state, colors, room.width);
            case Page::Library: return view_library_page(state, colors);
            case Page::Game: return view_game_page(state, colors, room.width);
            case Page::Downloads: return view_downloads_page(state, colors, room.width);
            case Page::Settings: return view_settings_page(state, colors, room.width);
        }
        // Reached only for a value outside the cases above.
        return Element{};
    });
}

} // namespace torvyn
