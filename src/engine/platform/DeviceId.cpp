#include "engine/platform/DeviceId.h"

#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/storage/PersistedFiles.h"

#include <cctype>
#include <fstream>
#include <random>
#include <system_error>

namespace engine {
namespace {

std::string randomUuid4() {
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t word = entropy();
        for (std::size_t j = 0; j < 4; ++j) {
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    return formatUuid4(bytes);
}

// Written under a temporary name and renamed, so a crash never leaves half an id behind.
std::string keep(const std::filesystem::path& file, const std::string& id) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        return error.message();
    }
    std::filesystem::path partial = file.string() + ".part";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) {
            std::filesystem::remove(partial, error);
            return "cannot write " + partial.string();
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return error.message();
    }
    persistDataFiles();
    return {};
}

std::string readOrMake(const std::filesystem::path& directory) {
    if (directory.empty()) {
        return randomUuid4();
    }
    std::filesystem::path file = directory / DeviceId::FileName;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file);
        if (!in.is_open()) {
            Diagnostics::error("cannot read the device id file " + file.string() +
                               "; this run uses a new id and the file is left as it is");
            return randomUuid4();
        }
        std::string stored;
        in >> stored;
        if (isUuid4(stored)) {
            return stored;
        }
        Diagnostics::warning("the device id file " + file.string() +
                             " does not hold a device id; made a new one");
    }
    std::string id = randomUuid4();
    if (std::string problem = keep(file, id); !problem.empty()) {
        Diagnostics::error("cannot keep the device id in " + file.string() + " (" + problem +
                           "); this run uses an id the next run will not have");
    }
    return id;
}

struct DeviceIdService {
    DeviceIdService() : id(readOrMake(Application::dataDirectory())) {}
    std::string id;
};

} // namespace

const std::string& DeviceId::get() {
    return Runtime::current().service<DeviceIdService>().id;
}

std::string formatUuid4(std::array<std::uint8_t, 16> bytes) {
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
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
    char variant = static_cast<char>(std::tolower(static_cast<unsigned char>(text[19])));
    return text[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

} // namespace engine
