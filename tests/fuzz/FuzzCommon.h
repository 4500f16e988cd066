// Shared by the fuzz targets: a private scratch folder, quiet libxml2 and prompts, and the
// sealed parameter map the configuration readers need. Every target is a libFuzzer entry
// point (LLVMFuzzerTestOneInput); Replay.cpp runs the same entry over files when the
// program is built without libFuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Once per process: the scratch folder, silenced libxml2 errors and a prompt that answers
// the first choice without recording anything.
void Prepare();

// Writes the bytes as the file `nom` of the scratch folder and answers its path.
std::string Ecrit(const std::string& nom, std::string_view octets);

// The shipped parameter map, copied from the sources into the scratch folder and sealed.
const std::string& Parametres();

// Stops the run: a property that must hold for every input did not.
[[noreturn]] void Echec(const char* quoi);

inline std::string_view Octets(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
