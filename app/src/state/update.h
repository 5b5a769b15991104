#pragma once

#include <cstdint>

#include "state/app_state.h"
#include "state/message.h"

namespace torvyn {

/// The only way in which the state changes after the boot. It never waits for a task.
Task update(AppState& state, const Message& message);

/// What becomes of a message. Only one that installs, verifies or starts the game is ever held up.
enum class Verdict : std::uint8_t { Handle, Refuse, RefreshCatalog, ShowGamePage };

Verdict guard_game_action(const AppState& state, const Message& message);

/// Keeps `drive_space` true while the install dialog or the setup form shows it.
void measure_drive_space(AppState& state);

} // namespace torvyn
