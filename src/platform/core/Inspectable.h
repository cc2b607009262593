#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A value as a tool reads it; numbers keep their kind so they can be compared as numbers.
using PropertyValue = std::variant<int, float, std::string>;

// A component that lets tools and test scripts read a few of its fields by name.
class Inspectable {
public:
    virtual ~Inspectable() = default;

    // nullopt when the component has no property of that name.
    virtual std::optional<PropertyValue> property(std::string_view name) const = 0;
};

} // namespace engine
