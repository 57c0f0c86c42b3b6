// Writes the ANSI art of the comparison with the art viewer
// (tests/convert/viewer_art.h) into a directory, for bench/ansi_viewer_bench.sh.
#include <cstdio>
#include <fstream>
#include <string>

#include "convert/viewer_art.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: panelcraftsmith_viewer_art DIRECTORY\n", stderr);
        return 2;
    }
    for (const pcs::testing::ViewerCase& art : pcs::testing::viewerCases()) {
        std::ofstream file(std::string(argv[1]) + "/" + art.name, std::ios::binary);
        file << art.bytes;
        if (!file) return 1;
    }
    return 0;
}
