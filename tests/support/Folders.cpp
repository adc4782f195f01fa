/*
 * Both paths are fixed at compile time by macros from the build.
 */
#include "support/Folders.h"

std::filesystem::path SourceFolder() {
    return PAWLORA_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return PAWLORA_BINARY_DIR;
}
