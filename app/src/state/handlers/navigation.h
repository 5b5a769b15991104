#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

Task handle(AppState& state, const Message::PageSelected& message);
Task handle(AppState& state, const Message::SettingsSectionSelected& message);
Task handle(AppState& state, const Message::OverlayToggled& message);
Task handle(AppState& state, const Message::OverlayClosed&);
Task handle(AppState& state, const Message::ActionsMenuToggled&);
Task handle(AppState& state, const Message::CarouselSlideSelected& message);
Task handle(AppState& state, const Message::CarouselHovered& message);
Task handle(AppState& state, const Message::GalleryStepped& message);
Task handle(AppState& state, const Message::GallerySelected& message);
Task handle(AppState& state, const Message::ToastDismissed& message);
Task handle(AppState& state, const Message::SplashSkipped&);
Task handle(AppState& state, const Message::LinkOpened& message);
Task handle(AppState& state, const Message::ArticleOpened& message);
Task handle(AppState& state, const Message::EscapePressed&);
Task handle(AppState& state, const Message::ArrowKeyPressed& message);
Task handle(AppState& state, const Message::TabPressed& message);

} // namespace torvyn
