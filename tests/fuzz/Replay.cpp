// Without libFuzzer: runs the target's entry point once over every file named on the
// command line, folders taken recursively, so the normal test run replays each corpus.
#include "FuzzCommon.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::vector<fs::path> fichiers;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            for (const auto& e : fs::recursive_directory_iterator(p, ec))
                if (e.is_regular_file())
                    fichiers.push_back(e.path());
        } else if (fs::is_regular_file(p, ec)) {
            fichiers.push_back(p);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
    }
    std::sort(fichiers.begin(), fichiers.end());
    for (const fs::path& f : fichiers) {
        std::ifstream in(f, std::ios::binary);
        const std::string octets{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    }
    std::printf("%zu inputs replayed\n", fichiers.size());
    return fichiers.empty() ? 1 : 0;
}
