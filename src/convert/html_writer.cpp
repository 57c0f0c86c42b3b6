#include "convert/html_writer.h"

#include "convert/text_writer.h"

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

}  // namespace

std::string designToHtml(const ScreenFileRows& rows, std::string_view title) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    page += escaped(title);
    page += "</title>\n<style>";
    page += Style;
    // The line end right after <pre> is dropped by every parser: it keeps a
    // blank first row.
    page += "</style>\n</head>\n<body>\n<pre>\n";
    page += escaped(designToText(rows, LineEnd::Lf));
    page += "</pre>\n</body>\n</html>\n";
    return page;
}

}  // namespace pcs
