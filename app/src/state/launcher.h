#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "state/app_state.h"
#include "state/launch_options.h"
#include "toolkit/program.h"

namespace torvyn {

/// The launcher as the toolkit runs it: the one state, with the functions that go round it.
class Launcher final : public toolkit::Program {
public:
    using View = std::function<toolkit::Element(const AppState&)>;

    /// `site` is the https root of the account service's host.
    Launcher(LaunchOptions options, View root_view, std::string_view site = GAME_SITE);

    Task start() override;
    Task update(const Message& message) override;
    toolkit::Element view() const override;
    toolkit::Subscription subscription() const override;
    toolkit::Appearance appearance() const override;
    void finish() override;

    AppState& state() { return state_; }

private:
    LaunchOptions options_;
    View root_view_;
    std::string site_;
    AppState state_;
};

} // namespace torvyn
