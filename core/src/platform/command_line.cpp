#include "platform/command_line.h"

namespace torvyn {
namespace {

// Backslashes mean something only before a double quote, the closing one included.
std::string quote_argument(std::string_view argument) {
    std::string text;
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '"') text.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        text += c;
    }
    const bool needs_quotes = text.empty() || text.find_first_of(" \t") != std::string::npos;
    return needs_quotes ? '"' + text.append(backslashes, '\\') + '"' : text;
}

} // namespace

std::string build_command_line(const Command& command) {
    std::string line = '"' + to_text(command.program) + '"';
    for (const std::string& argument : command.arguments) {
        line += ' ' + quote_argument(argument);
    }
    if (command.raw_argument) line += ' ' + *command.raw_argument;
    return line;
}

} // namespace torvyn
