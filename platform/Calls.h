#pragma once

// The one seam through which the game calls the application around it.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace platform {

/// A static method of the platform side. The descriptor is in the Java notation, such as "(IF)V".
struct Method {
    const char* className;
    const char* name;
    const char* descriptor;
};

/// An argument or a result. Texts are UTF-8; std::monostate is the result of a void method, and a null text.
using Value = std::variant<std::monostate, bool, int, float, std::string>;
using Arguments = std::span<const Value>;

/// Whatever carries the calls out: a Java runtime, or the host itself.
class Side {
public:
    virtual ~Side() = default;

    /// Nothing when the class or the method is not there.
    virtual std::optional<Value> call(const Method& method, Arguments arguments) = 0;
};

/// The side is not owned; null takes it away.
void installSide(Side* side);

/// A method that cannot be found is logged, does nothing and gives std::monostate.
Value callStatic(const Method& method, std::initializer_list<Value> arguments = {});

}  // namespace platform
