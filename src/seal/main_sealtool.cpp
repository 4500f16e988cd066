// Seals the XML files named on the command line in place; used by the build for the
// shipped data files. Exits non-zero when any file could not be sealed.
#include "XmlSeal.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.xml...\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        TGestionSignXml seal;
        if (seal.Lock_XML_KorvaneFile(argv[i]) != 1) {
            std::fprintf(stderr, "%s: cannot seal %s\n", argv[0], argv[i]);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
