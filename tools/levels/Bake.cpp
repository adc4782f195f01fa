/*
 * Bakes one level sketch into a design file, exiting with 2 for wrong arguments and with 1 when
 * reading, baking or writing throws.
 */
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "levels/sketch/LevelSketch.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: pawlora-bake-level SKETCH DESIGN\n");
        return 2;
    }
    try {
        std::ifstream input(argv[1]);
        if (!input) throw std::runtime_error("cannot be read");
        std::ostringstream sketch;
        sketch << input.rdbuf();
        const std::string design = pawlora::BakeLevel(sketch.str());
        // Opened only after baking, so a bad sketch leaves an earlier design as it was. The flush
        // lets this test catch write errors.
        if (!(std::ofstream(argv[2]) << design << std::flush))
            throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
