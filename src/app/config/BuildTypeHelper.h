#pragma once

#include <string>

/// Which kind of build is running. It decides the backend's address, the trackers and whether there are debug tools.
namespace pawlora::BuildTypeHelper {

inline constexpr const char* BUILD_TYPE_PRODUCTION = "production";
inline constexpr const char* BUILD_TYPE_RELEASE = "release";
inline constexpr const char* BUILD_TYPE_DEBUG = "debug";

/// "production" unless the settings, or the debug tools, say otherwise.
const std::string& BUILD_TYPE();
void SetBuildType(std::string type);

inline bool IsProduction() {
    return BUILD_TYPE() == BUILD_TYPE_PRODUCTION;
}
inline bool IsDebug() {
    return BUILD_TYPE() == BUILD_TYPE_DEBUG;
}

/// As "2026-12-26_13:05:09".
const char* BUILD_DATE();

}  // namespace pawlora::BuildTypeHelper
