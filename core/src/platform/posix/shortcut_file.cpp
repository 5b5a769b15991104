#include "platform/shortcut_file.h"

#include <fmt/core.h>

#include "base/text.h"
#include "platform/shortcuts.h"

namespace torvyn {
namespace {

std::string escape_value(std::string_view text) {
    return replace_all(replace_all(text, "\\", "\\\\"), "\n", "\\n");
}

std::string quote_program(const Path& program) {
    std::string quoted = "\"";
    for (const char c : to_text(program)) {
        if (contains("\"`$\\", {&c, 1})) quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

const std::string_view SHORTCUT_EXTENSION = ".desktop";

std::optional<std::string> encode_shortcut(std::string_view description, const Path& target) {
    return fmt::format(
        "[Desktop Entry]\nType=Application\nName={}\nExec={}\nPath={}\n", escape_value(description),
        escape_value(quote_program(target)), escape_value(to_text(target.parent_path())));
}

} // namespace torvyn
