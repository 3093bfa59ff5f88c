#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Checks the command lines share.
namespace app {

// Whether `file` can be written (created in an existing directory, or overwritten); an empty
// string when it can, else the reason, naming the file as `what` ("the trace file").
std::string checkWritableFile(const std::filesystem::path& file, const std::string& what);

// Whether the file's name ends in ".png", in any case.
bool isPng(const std::filesystem::path& file);

// A whole number of at least 1.
CLI::Validator wholeNumberAtLeastOne();

// Parses `arguments` with `cli`. Nothing when the command goes on; otherwise the exit code it
// stops with: 0 after --help (printed on stdout), 2 after one line on stderr, "`name`: what is
// wrong", for bad input.
std::optional<int> parseArguments(CLI::App& cli, const std::vector<std::string>& arguments,
                                  const std::string& name);

} // namespace app
