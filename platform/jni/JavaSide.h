#pragma once

#include <jni.h>

#include "platform/Calls.h"

namespace platform {

/// Carries calls out through the Java Native Interface, on the calling thread. It keeps no reference between calls
/// and leaves no exception pending. Loading the library into a Java runtime installs one.
class JavaSide : public Side {
public:
    explicit JavaSide(JavaVM& runtime) : machine(runtime) {}

    std::optional<Value> call(const Method& method, Arguments arguments) override;

private:
    JavaVM& machine;
};

}  // namespace platform
