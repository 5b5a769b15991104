/*
 * Checks that normalised settings survive saving and reading unchanged, and that normalising them
 * again has no effect.
 */
#include "fuzz_target.h"
#include "settings/settings_json.h"

namespace torvyn::test {

void fuzz(std::string_view input) {
    auto settings = deserialize_settings(input);
    if (!settings) return;
    normalise_settings(*settings);

    const auto saved = serialize_settings(*settings);
    auto again = saved ? deserialize_settings(*saved) : std::nullopt;
    require(again == settings, "what was read can be saved without loss");
    // There is a value here, since an empty result would have differed from settings.
    normalise_settings(*again);
    require(again == settings, "normalising twice changes nothing");
}

} // namespace torvyn::test
