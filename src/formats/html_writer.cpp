#include "formats/html_writer.h"

#include <array>

#include "formats/pc_colours.h"
#include "formats/text_writer.h"
#include "platform/cp437.h"

namespace pcs {
namespace {

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Box glyphs join only when lines are as tall as the font's cells.
constexpr std::string_view Style =
    "html{background:#000}"
    "body{margin:0}"
    "pre{margin:0;padding:1em;color:#aaa;background:#000;"
    "font-family:\"DejaVu Sans Mono\",\"Liberation Mono\",monospace;line-height:1.15}";

std::string hexColour(const Rgb& colour) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text = "#";
    for (std::uint8_t level : {colour.red, colour.green, colour.blue}) {
        text += Digits[level >> 4];
        text += Digits[level & 0x0F];
    }
    return text;
}

// .fN and .bN for the 16 colours, .k for blinking.
std::string colourClasses() {
    std::string style;
    for (std::size_t i = 0; i < VgaColours.size(); ++i) {
        style += ".f" + std::to_string(i) + "{color:" + hexColour(VgaColours[i]) + "}";
        style += ".b" + std::to_string(i) + "{background:" + hexColour(VgaColours[i]) + "}";
    }
    return style + ".k{animation:k 1s step-end infinite}@keyframes k{50%{color:transparent}}";
}

// The attribute a cell is drawn in: a blank on black shows no colour at all.
std::uint8_t shownAttribute(const Cell& cell) { return showsColour(cell) ? cell.attribute : PlainAttribute; }

std::string spanStart(std::uint8_t attribute, bool iceColours) {
    std::string classes = "f" + std::to_string(foregroundOf(attribute)) + " b" +
                          std::to_string(backgroundOf(attribute, iceColours));
    if (blinks(attribute, iceColours)) classes += " k";
    return "<span class=\"" + classes + "\">";
}

void writeColouredRows(const Art& art, SinkBuffer& out) {
    for (int row = 1; row <= art.height && out.error() == 0; ++row) {
        int width = art.width;
        while (width > 0 && shownAttribute(art.at(row, width)) == PlainAttribute &&
               showsBlank(art.at(row, width).character))
            --width;
        std::uint8_t open = PlainAttribute;
        for (int column = 1; column <= width; ++column) {
            const Cell& cell = art.at(row, column);
            std::uint8_t attribute = shownAttribute(cell);
            if (attribute != open) {
                if (open != PlainAttribute) out += "</span>";
                if (attribute != PlainAttribute) out += spanStart(attribute, art.iceColours);
                open = attribute;
            }
            out += escaped(cp437Glyph(cell.character));
        }
        if (open != PlainAttribute) out += "</span>";
        out += '\n';
    }
}

void writePlainRows(const Art& art, SinkBuffer& out) {
    for (int row = 1; row <= art.height && out.error() == 0; ++row) {
        out += escaped(rowText(art, row));
        out += '\n';
    }
}

}  // namespace

std::string writeHtml(const Art& art, std::string_view title) {
    return collectedBytes([&](SinkBuffer& out) { writeHtml(art, title, out); });
}

void writeHtml(const Art& art, std::string_view title, SinkBuffer& out) {
    bool colour = showsAnyColour(art);
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    out += escaped(title);
    out += "</title>\n<style>";
    out += Style;
    if (colour) out += colourClasses();
    // The line end right after <pre> is dropped by every parser: it keeps a
    // blank first row.
    out += "</style>\n</head>\n<body>\n<pre>\n";
    if (colour) writeColouredRows(art, out);
    else writePlainRows(art, out);
    out += "</pre>\n</body>\n</html>\n";
}

}  // namespace pcs
