// pawlora-fuzz --TARGET CORPUS [libFuzzer's options], or with files in place of the corpus to run just those.

#include <cstring>
#include <fstream>

#include "endurance/trials/FuzzTarget.h"
#include "endurance/trials/Player.h"

using namespace pawlora::endurance;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

namespace {

constexpr const char* Numbers[] = {"0",  "1",   "2",    "3",     "5",          "8",           "9",    "-1", "-7",
                                   "12", "100", "1000", "65536", "2147483647", "-2147483648", "1e39", "nan"};

/// Never freed: libFuzzer leaves by exit, when it is too late to end a world.
FuzzTarget* target = nullptr;

/// Byte by byte, nearly every change to XML or JSON is a syntax error. These keep the syntax and change the sense.
void ChangeAValue(std::string& text, Random& dice) {
    const auto somewhere = [&] { return static_cast<size_t>(dice.Range(0, static_cast<int>(text.size()))); };
    const auto span = [&](const char* opening, const char* closing) {
        const size_t begin = std::min(text.find_first_of(opening, somewhere()), text.size());
        return std::pair(begin, std::min(text.find_first_not_of(closing, begin), text.size()) - begin);
    };
    const bool isNumber = dice.Range(0, 3) > 0;
    const auto word = [&] {
        return isNumber ? span("0123456789", "0123456789")
                        : span("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    };
    const auto [from, length] = word();
    const std::string replacement = isNumber ? Pick(dice, Numbers) : text.substr(from, length);
    const auto [at, replaced] = word();
    text.replace(at, replaced, replacement);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 3 || !std::string_view((*argv)[1]).starts_with("--")) {
        fmt::print(stderr, "usage: pawlora-fuzz --frames|--level|--session|--gamestate|--config|--text CORPUS\n");
        std::exit(EXIT_FAILURE);
    }
    Log::SetThreshold(Log::Level::Error);
    target = FuzzTarget::Named((*argv)[1] + 2).release();
    if (const std::filesystem::path corpus = (*argv)[2]; std::filesystem::is_directory(corpus)) {
        for (int number = 0; const std::string& example : target->Examples())
            std::ofstream(corpus / fmt::format("example-{}", ++number)) << example;
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
    Random dice(seed);
    if (size == 0 || dice.Range(0, 2) == 0) return LLVMFuzzerMutate(data, size, capacity);
    std::string text(reinterpret_cast<const char*>(data), size);
    ChangeAValue(text, dice);
    return text.copy(reinterpret_cast<char*>(data), capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Accepts(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
