/*
 * Holds the build type of the current run, production until SetBuildType replaces it, and returns
 * the build date fixed at compile time.
 */
#include "app/config/BuildTypeHelper.h"

#include "engine/core/PerRun.h"

namespace pawlora::BuildTypeHelper {

namespace {

struct Current {
    std::string Type = BUILD_TYPE_PRODUCTION;
};

}  // namespace

const std::string& BUILD_TYPE() {
    return engine::PerRun<Current>().Type;
}

void SetBuildType(std::string type) {
    engine::PerRun<Current>().Type = std::move(type);
}

const char* BUILD_DATE() {
    return PAWLORA_BUILD_DATE;
}

}  // namespace pawlora::BuildTypeHelper
