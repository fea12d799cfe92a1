#pragma once

#include "platform/aspl/Driver.h"

// The Audio Server plug-in type; the entry point builds the driver only for it.
inline constexpr const char *kAudioServerPlugInTypeUUID = "443ABAB8-E7B3-491A-B985-BEB9187030DB";

// The plug-in's factory: the driver's reference (the same on every call) for the
// plug-in type, null for any other type. The allocator is not used.
extern "C" void *KUDriverEntryPoint(void *allocator, const char *requestedTypeUUID);
