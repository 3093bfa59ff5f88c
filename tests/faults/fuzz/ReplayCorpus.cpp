// Runs a fuzz target over every file of the corpus directories given, as an ordinary test: the
// sanitizers of the build catch what the target does wrong. Fails when a directory holds no
// input, so a lost corpus cannot pass unseen.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> inputs;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], error)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
        if (inputs.empty()) {
            std::cerr << "no inputs in " << argv[i] << '\n';
            return 1;
        }
        std::sort(inputs.begin(), inputs.end());
        for (const std::filesystem::path& input : inputs) {
            std::ifstream in(input, std::ios::binary);
            std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
        std::cout << "replayed " << inputs.size() << " inputs from " << argv[i] << '\n';
    }
    return 0;
}
