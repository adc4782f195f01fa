#pragma once

#include <functional>
#include <string_view>

#include "drive/Driver.h"

namespace pawlora::drive {

/// The words of a command line, taken from the left. Asking for one that is not there throws.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    std::string_view Word();
    double Number();
    int Integer();
    /// All that is left, spaces included.
    std::string_view Rest();
    std::string_view Peek() const { return _rest; }

private:
    std::string_view _rest;
};

/// One entry of the driver's table. A file under commands/ adds its own by defining them:
///     const Command back{"back", [](Driver& driver, Arguments&) { ... }};
/// The handler returns nothing or the members of its answer, and fails by throwing.
class Command {
public:
    template <class Handler>
    Command(std::string_view name, Handler handler)
        : Run([handler](Driver& driver, Arguments& arguments) -> Json {
              if constexpr (std::is_void_v<std::invoke_result_t<Handler, Driver&, Arguments&>>) {
                  handler(driver, arguments);
                  return Json::Object();
              } else {
                  return handler(driver, arguments);
              }
          }) {
        Register(name);
    }

    /// Throws for an unknown name.
    static const Command& Named(std::string_view name);

    const std::function<Json(Driver&, Arguments&)> Run;

private:
    void Register(std::string_view name) const;
};

}  // namespace pawlora::drive
