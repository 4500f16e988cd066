// Build tool: seals the maker's INI files (interlock definitions, pad list) in place, so
// the program's origin check accepts the shipped copies. Usage: qtrorigin-tool FILE...
#include "OriginCheck.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    TOriginCheck origine;
    int echecs = 0;
    for (int i = 1; i < argc; ++i)
        if (!origine.Lock_KorvaneFile(argv[i])) {
            std::fprintf(stderr, "%s: cannot seal %s\n", argv[0], argv[i]);
            ++echecs;
        }
    return echecs == 0 ? 0 : 1;
}
