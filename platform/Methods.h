#pragma once

#include "platform/Calls.h"

/// Everything that an application around the library should offer.
namespace platform::method {

inline constexpr const char* kGameClass = "com/zandovix/dreadhauler/KRV";
inline constexpr const char* kHelperClass = "com/zandovix/dreadhauler/EngineHelper";

/// The message, the delay in seconds, the id.
inline constexpr Method showLocalNotification{kGameClass, "showLocalNotification", "(Ljava/lang/String;II)V"};
inline constexpr Method cancelLocalNotification{kGameClass, "cancelLocalNotification", "(I)V"};
inline constexpr Method showExitMessageBox{kGameClass, "showExitMessageBox", "()V"};

inline constexpr Method getDeviceModel{kHelperClass, "getDeviceModel", "()Ljava/lang/String;"};
inline constexpr Method preloadMotorEffect{kHelperClass, "preloadMotorEffect", "(Ljava/lang/String;)V"};
inline constexpr Method unloadMotorEffect{kHelperClass, "unloadMotorEffect", "(Ljava/lang/String;)V"};
/// The path and whether it loops; gives the id for the methods below.
inline constexpr Method playMotorEffect{kHelperClass, "playMotorEffect", "(Ljava/lang/String;Z)I"};
inline constexpr Method stopMotorEffect{kHelperClass, "stopMotorEffect", "(I)V"};
inline constexpr Method pauseMotorEffect{kHelperClass, "pauseMotorEffect", "(I)V"};
inline constexpr Method resumeMotorEffect{kHelperClass, "resumeMotorEffect", "(I)V"};
/// The id, the pitch, the pan, the gain.
inline constexpr Method setMotorEffectOptions{kHelperClass, "setMotorEffectOptions", "(IFFF)V"};

}  // namespace platform::method
