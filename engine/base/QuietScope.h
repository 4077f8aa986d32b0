#pragma once

namespace engine {

/// Discards standard error while it lives. Sound and window libraries list every back-end that they try and fail to
/// open, where the player needs one line.
class QuietScope {
public:
    QuietScope();
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;
    ~QuietScope();

private:
    int standardError;
};

}  // namespace engine
