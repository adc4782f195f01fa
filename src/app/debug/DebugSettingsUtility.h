#pragma once

#include <map>
#include <string>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"

namespace pawlora {

/// Switches that a developer can set in one place and ask for in another, for the length of the run.
class DebugSettingsUtility {
public:
    static void SetDebugSetting(const std::string& id, std::string value) { Values()[id] = std::move(value); }

    static bool GetBoolSettingById(const std::string& id) {
        return Values().contains(id) && engine::EqualsIgnoringCase(engine::Trim(Values()[id]), "true");
    }

private:
    static std::map<std::string, std::string>& Values() { return engine::PerRun<DebugSettingsUtility>()._values; }

    std::map<std::string, std::string> _values;
};

}  // namespace pawlora
