/*
 * Gives the device a lasting id by reading a one-line file and, when that holds no valid UUID,
 * writing a fresh one in its place. DeviceId::get takes the string from a runtime service whose
 * constructor calls loadOrCreate, while loadOrCreate itself also works without a runtime. Storage
 * trouble never leaves the caller without an id: the paths that fail to read or keep one still
 * return a usable UUID and log an error.
 */
#include "engine/platform/DeviceId.h"

#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::string randomUuid4() {
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        // Each draw fills four bytes, lowest first: 0x44332211 becomes 11, 22, 33, 44, so four
        // draws fill all sixteen.
        std::uint32_t word = entropy();
        for (std::size_t j = 0; j < 4; ++j) {
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    return formatUuid4(bytes);
}

// The id kept in `file`, if it holds one.
std::optional<std::string> storedId(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Extraction stops at whitespace, which drops the newline that keep() writes. A missing or
    // empty file leaves the string empty, and the length check in isUuid4 then rejects it.
    std::string stored;
    in >> stored;
    return isUuid4(stored) ? std::optional{stored} : std::nullopt;
}

std::string systemError(int code) {
    return std::system_category().message(code);
}

// So a rename survives a power cut, not only a killed process.
void syncDirectory(const std::filesystem::path& directory) {
    // Best effort: by now the id file is already in place under its final name, so a failure here
    // is not reported.
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes `id` to a file of its own, syncs it and renames it to `file`, so a crash never leaves
// half an id behind. Unless `replace`, an id another instance has just kept there wins and is
// returned instead of ours: two instances started at once agree on one id.
std::string keep(const std::filesystem::path& file, const std::string& id, bool replace, std::string& problem) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        problem = error.message();
        return id;
    }
    // The temporary file sits in the same directory because a rename cannot cross filesystems.
    // mkstemp replaces the X's in place, so afterwards `partial` is the real name.
    std::string partial = file.string() + ".XXXXXX";
    int fd = ::mkstemp(partial.data());
    if (fd < 0) {
        problem = "cannot make a temporary file beside it: " + systemError(errno);
        return id;
    }
    const std::string line = id + "\n";
    // The data is synced before the rename, so the final name never points at content that has not
    // reached the disk. A short write counts as a failure.
    bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    // Saved at once, since close and unlink may change errno.
    int writeError = errno;
    // close comes first in the expression so that the descriptor is released even when the write
    // failed.
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(partial.c_str());
        problem = "cannot write " + partial + ": " + systemError(writeError);
        return id;
    }
    // A plain rename overwrites the old file in one step; with RENAME_NOREPLACE an existing file
    // makes the call fail with EEXIST instead.
    int renamed = replace ? ::rename(partial.c_str(), file.c_str())
                          : ::renameat2(AT_FDCWD, partial.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE);
    int renameError = errno;
    if (renamed != 0) {
        ::unlink(partial.c_str());
        if (renameError == EEXIST) {
            // The other instance also renamed a finished file, so its id can be read straight
            // away. If no valid id is found there, the rename failure is reported below.
            if (std::optional<std::string> theirs = storedId(file)) {
                return *theirs;
            }
        }
        problem = "cannot rename " + partial + " to it: " + systemError(renameError);
        return id;
    }
    syncDirectory(file.parent_path());
    return id;
}

struct DeviceIdService {
    DeviceIdService() : id(DeviceId::loadOrCreate(Application::dataDirectory())) {}
    std::string id;
};

} // namespace

std::string DeviceId::loadOrCreate(const std::filesystem::path& directory) {
    // With no directory there is nowhere to keep an id, so this one lasts only as long as the
    // caller holds it.
    if (directory.empty()) {
        return randomUuid4();
    }
    std::filesystem::path file = directory / DeviceId::FileName;
    std::error_code error;
    // With the error_code form a failed check gives false instead of throwing, and the write then
    // goes the way that does not overwrite.
    bool replace = std::filesystem::exists(file, error);
    if (replace) {
        // An unreadable file may still hold a good id, so it must not reach keep(), which would
        // replace it.
        if (::access(file.c_str(), R_OK) != 0) {
            Diagnostics::error("cannot read the device id file " + file.string() +
                               "; this run uses a new id and the file is left as it is");
            return randomUuid4();
        }
        if (std::optional<std::string> stored = storedId(file)) {
            return *stored;
        }
        Diagnostics::warning("the device id file " + file.string() + " does not hold a device id; made a new one");
    }
    std::string problem;
    std::string id = keep(file, randomUuid4(), replace, problem);
    if (!problem.empty()) {
        Diagnostics::error("cannot keep the device id in " + file.string() + " (" + problem +
                           "); this run uses an id the next run will not have");
    }
    return id;
}

const std::string& DeviceId::get() {
    return Runtime::current().service<DeviceIdService>().id;
}

std::string formatUuid4(std::array<std::uint8_t, 16> bytes) {
    // The top four bits become 0100 for version 4 and, in byte 8, the top two become 10 for the
    // variant: 0xff turns into 0x4f and 0xbf.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 group the digits 8-4-4-4-12: 32 digits and 4 dashes
        // make 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += Hex[bytes[i] >> 4];
        text += Hex[bytes[i] & 0x0f];
    }
    return text;
}

bool isUuid4(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    // Character 14 is the high digit of byte 6 and character 19 that of byte 8, the two places
    // where formatUuid4 sets its bits; 10xx in binary is 8, 9, a or b.
    char variant = static_cast<char>(std::tolower(static_cast<unsigned char>(text[19])));
    return text[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

} // namespace engine
