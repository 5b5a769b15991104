#pragma once

#include <functional>
#include <string_view>

#include "state/app_state.h"
#include "state/message.h"
#include "support/harness.h"
#include "views/root.h"

namespace torvyn::test {

/// Sets up a state, or changes it.
using Arrange = std::function<void(AppState&)>;

struct Display {
    toolkit::Size size{1320, 780};
    /// The interface size, as a factor.
    float scale = 1;
};

struct StagedState {
    AppState state;
};

/// The root view of a state that no update touches: what its controls send is only recorded.
class Stage : private StagedState, public Harness {
public:
    /// Arranges a first start with the built-in brand, and lets every transition end.
    explicit Stage(const Arrange& arrange, Display display = {});

    /// Shows the moment at which `elapsed` has passed since the change.
    void change(const Arrange& arrange, Duration elapsed = std::chrono::seconds(1));

    /// Moves the pointer to the middle of the control.
    void hover(std::string_view label);

    /// The topmost control that sends a message of this kind.
    template <typename Kind>
    std::optional<Control> find_kind() {
        return find_sending([](const Message& message) { return message.is<Kind>(); });
    }

    /// Presses the control, and gives the message of this kind that has come of it.
    template <typename Kind, typename LabelOrControl>
    std::optional<Kind> press_for(const LabelOrControl& control) {
        take_messages();
        press(control);
        for (const toolkit::Envelope& message : take_messages()) {
            if (const Kind* kind = message->get_if<Kind>()) return *kind;
        }
        return std::nullopt;
    }
};

} // namespace torvyn::test
