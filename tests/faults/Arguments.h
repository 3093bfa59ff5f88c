#pragma once

#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace faults {

// The "--name value" pairs of a fault program's command line; a name outside `known` or a name
// without its value is an error.
inline std::map<std::string, std::string> optionPairs(int argc, char** argv, std::initializer_list<const char*> known) {
    std::map<std::string, std::string> pairs;
    for (int i = 1; i < argc; i += 2) {
        std::string name = argv[i];
        bool isKnown = false;
        for (const char* option : known) {
            isKnown = isKnown || name == option;
        }
        if (!isKnown || i + 1 >= argc) {
            throw std::invalid_argument(isKnown ? name + " needs a value" : "unknown option " + name);
        }
        pairs[name] = argv[i + 1];
    }
    return pairs;
}

// What `parse` makes of the command line, or nothing after one line on stderr naming `program`.
template <class Parse>
auto parsedOrSaid(const char* program, Parse parse) -> std::optional<decltype(parse())> {
    try {
        return parse();
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return std::nullopt;
    }
}

} // namespace faults
