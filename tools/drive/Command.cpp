/*
 * Takes command lines apart and finds the command that a name stands for. A command enters itself
 * in the table when it is constructed, and a driver later takes the first word as the name and
 * leaves the other words to the handler.
 */
#include "drive/Command.h"

#include "engine/core/Strings.h"

namespace pawlora::drive {

namespace {

std::map<std::string_view, const Command*>& Table() {
    // Built on first use, so commands in other source files can register during static
    // initialisation, whichever file comes first.
    static std::map<std::string_view, const Command*> table;
    return table;
}

template <class T>
T Required(std::optional<T> number, std::string_view word) {
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not the kind of number needed here", word));
    return *number;
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trim(line)) {}

std::string_view Arguments::Word() {
    const std::string_view rest = Rest();
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
    // `Rest` has emptied `_rest`, so the remainder is put back: "tap 10 20" yields "tap" and
    // leaves "10 20".
    _rest = Trim(rest.substr(word.size()));
    return word;
}

double Arguments::Number() {
    const std::string_view word = Word();
    return Required(ParseDouble(word), word);
}

int Arguments::Integer() {
    const std::string_view word = Word();
    return Required(ParseInt(word), word);
}

std::string_view Arguments::Rest() {
    if (_rest.empty()) throw std::invalid_argument("a word is missing");
    return std::exchange(_rest, {});
}

const Command& Command::Named(std::string_view name) {
    const auto found = Table().find(name);
    if (found == Table().end()) throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
    return *found->second;
}

void Command::Register(std::string_view name) const {
    // The table keeps a pointer and a view, so the command and its name must outlive it. A name
    // registered again replaces the earlier entry.
    Table()[name] = this;
}

}  // namespace pawlora::drive
