#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace torvyn {

/// Each program defines its own. The toolkit only carries messages, and never looks inside one.
struct Message;

} // namespace torvyn

namespace torvyn::toolkit {

/// One message of the program, or none. Whatever converts to a `Message` converts to an envelope,
/// and nothing else does.
class Envelope {
public:
    Envelope() = default;
    Envelope(std::nullopt_t) {}

    // `Complete` puts off the use of `Message` to the place where an envelope is filled.
    template <typename Content, typename Complete = Message>
    requires(!std::same_as<Content, Envelope> && std::is_convertible_v<Content, Complete>)
        Envelope(Content content)
        : message_(std::make_shared<const Complete>(std::move(content))) {}

    template <typename Content>
    requires std::is_convertible_v<Content, Envelope> Envelope(std::optional<Content> content)
        : Envelope(content ? Envelope(std::move(*content)) : Envelope()) {}

    explicit operator bool() const { return message_ != nullptr; }
    const Message& operator*() const { return *message_; }
    const Message* operator->() const { return message_.get(); }

private:
    std::shared_ptr<const Message> message_;
};

/// The message while `condition` holds, else none: `.on_press = only_if(!busy, Message::Save{})`.
inline Envelope only_if(bool condition, Envelope message) {
    return condition ? std::move(message) : Envelope();
}

/// Makes the message that reports a value.
template <typename Value>
using Reporter = std::function<Envelope(Value)>;

/// The reporter for a message whose only member is the value: `.on_input = as<Message::Typed>`.
template <typename Content>
inline constexpr auto as = [](auto value) { return Envelope(Content{std::move(value)}); };

} // namespace torvyn::toolkit
