/*
 * Converts each page line from UTF-8 to code page 437 and writes it as cells of one colour.
 */
#include "console/page.h"

#include "platform/cp437.h"

namespace pcs {

void printPageLines(Screen& screen, std::span<const PageLine> lines, int column) {
    const std::uint8_t attribute = colorAttribute(PageForeground, PageBackground);
    for (const PageLine& line : lines) screen.fastPrint(utf8ToCp437(line.text), line.row, column, attribute);
}

}  // namespace pcs
