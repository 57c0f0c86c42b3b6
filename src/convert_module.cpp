// The converter as a module the program loads for `convert` and `letter` alone: the libraries
// only it needs (zlib) are then never loaded for the editor.
#include <string_view>
#include <vector>

#include "convert/convert_command.h"
#include "convert/letter_command.h"

extern "C" __attribute__((visibility("default"))) int panelcraftsmithConvert(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv, argv + argc);
    return pcs::runConvertCommand(arguments);
}

extern "C" __attribute__((visibility("default"))) int panelcraftsmithLetter(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv, argv + argc);
    return pcs::runLetterCommand(arguments);
}
