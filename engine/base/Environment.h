#pragma once

#include <cstdint>

namespace engine {

/// Seconds since 1970, as the host tells them.
std::int64_t calendarTime();

/// 32 random bits, from a sequence apart from that of std::rand(). The host seeds both.
std::uint32_t randomWord();

}  // namespace engine
