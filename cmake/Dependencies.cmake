# Each package becomes a target Package::<name>. Its headers count as system headers, so our warnings stay ours.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(pawlora_package name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(Package::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(Package::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(Package::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

pawlora_package(curl libcurl)
pawlora_package(fmt fmt)
pawlora_package(gtest gtest gmock)
pawlora_package(httplib cpp-httplib)
pawlora_package(icu icu-uc icu-i18n)
pawlora_package(imgui imgui)
pawlora_package(notify libnotify)
pawlora_package(pugixml pugixml)
pawlora_package(rsvg librsvg-2.0)
pawlora_package(sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pawlora_package(sodium libsodium)
pawlora_package(spdlog spdlog)
pawlora_package(x11 x11)
pawlora_package(zlib zlib)

# These two are built with options that change their headers.
target_compile_options(Package::httplib INTERFACE ${httplib_CFLAGS_OTHER})
target_compile_options(Package::spdlog INTERFACE ${spdlog_CFLAGS_OTHER})
