#include "platform/registry.h"

#include <mutex>

#include "base/json_record.h"
#include "platform/files.h"
#include "platform/posix/system.h"

namespace torvyn {
namespace {

constexpr std::string_view REGISTRY_FILE = "registry.json";

using Values = std::map<std::string, json::Value>;
using Keys = std::map<std::string, Values>;

Keys load_keys() {
    const auto path = locate_state_file(REGISTRY_FILE);
    if (!path) return {};
    return json::from_text<Keys>(system_files().read(*path).value_or("")).value_or(Keys());
}

bool change_keys(const std::function<void(Keys&)>& change) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    Keys keys = load_keys();
    change(keys);
    const auto path = locate_state_file(REGISTRY_FILE);
    const auto text = json::to_pretty_text(keys);
    return path && text && system_files().replace(*path, *text);
}

bool set_value(std::string_view key, std::string_view name, const json::Value& value) {
    return change_keys([&](Keys& keys) { keys[std::string(key)][std::string(name)] = value; });
}

template <typename T>
std::optional<T> get_value(std::string_view key, std::string_view name) {
    return json::from_value<T>(load_keys()[std::string(key)][std::string(name)]);
}

/// The test for an entry of `Keys` that is the key itself or lies below it.
auto lies_in(std::string_view key) {
    return [prefix = std::string(key) + '\\'](const Keys::value_type& entry) {
        return (entry.first + '\\').starts_with(prefix);
    };
}

} // namespace

bool set_registry_text(std::string_view key, std::string_view name, std::string_view text) {
    return set_value(key, name, text);
}

bool set_registry_number(std::string_view key, std::string_view name, std::uint32_t number) {
    return set_value(key, name, std::uint64_t{number});
}

std::optional<std::string> get_registry_text(std::string_view key, std::string_view name) {
    return get_value<std::string>(key, name);
}

std::optional<std::uint32_t> get_registry_number(std::string_view key, std::string_view name) {
    return get_value<std::uint32_t>(key, name);
}

bool has_registry_key(std::string_view key) {
    return std::ranges::any_of(load_keys(), lies_in(key));
}

bool delete_registry_value(std::string_view key, std::string_view name) {
    return change_keys([&](Keys& keys) {
        const auto found = keys.find(std::string(key));
        if (found != keys.end()) found->second.erase(std::string(name));
    });
}

bool delete_registry_tree(std::string_view key) {
    return change_keys([&](Keys& keys) { std::erase_if(keys, lies_in(key)); });
}

} // namespace torvyn
