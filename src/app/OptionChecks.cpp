/*
 * Vets command-line input and keeps no state between calls. The file checks only look at a path
 * and create nothing; an empty string means no problem. The validator's message reaches the user
 * as a CLI11 parse error, which parseArguments turns into an exit code.
 */
#include "app/OptionChecks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace app {

std::string checkWritableFile(const std::filesystem::path& file, const std::string& what) {
    // A bare name such as "out.csv" has no parent path, so the current directory stands in for it.
    std::filesystem::path parent = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (std::filesystem::is_directory(file)) {
        return what + " " + file.string() + " is a directory";
    }
    // Creating a file takes write and search permission on its directory; the file's own
    // permission counts only once it exists.
    if (!std::filesystem::is_directory(parent) || ::access(parent.c_str(), W_OK | X_OK) != 0 ||
        (std::filesystem::exists(file) && ::access(file.c_str(), W_OK) != 0)) {
        return "cannot write " + what + " " + file.string();
    }
    return {};
}

bool isPng(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

CLI::Validator wholeNumberAtLeastOne() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            long long value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // Comparing `end` refuses trailing text such as "3x" or "2.5"; `error` catches an
            // empty string or a number too large for long long.
            return error == std::errc{} && end == text.data() + text.size() && value >= 1
                       ? ""
                       : "must be a whole number of at least 1";
        },
        "N >= 1");
}

std::optional<int> parseArguments(CLI::App& cli, const std::vector<std::string>& arguments,
                                  const std::string& name) {
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // CallForHelp derives from ParseError, so it is caught first; the other way round --help would
    // end with 2.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 2;
    }
    return std::nullopt;
}

} // namespace app
