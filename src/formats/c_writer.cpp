#include "formats/c_writer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "formats/pc_colours.h"
#include "formats/text_writer.h"

namespace pcs {
namespace {

// C11 and C++20 keywords (C++20's cover C++17's), the alternative tokens, and
// main, which -Wall expects to be a function.
// clang-format off
constexpr auto Keywords = std::to_array<std::string_view>({
    "_Alignas", "_Alignof", "_Atomic", "_Bool", "_Complex", "_Generic", "_Imaginary", "_Noreturn",
    "_Static_assert", "_Thread_local", "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor",
    "bool", "break", "case", "catch", "char", "char16_t", "char32_t", "char8_t", "class", "co_await",
    "co_return", "co_yield", "compl", "concept", "const", "const_cast", "consteval", "constexpr", "constinit",
    "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit",
    "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
    "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
    "protected", "public", "register", "reinterpret_cast", "requires", "restrict", "return", "short", "signed",
    "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void",
    "volatile", "wchar_t", "while", "xor", "xor_eq", "main",
});
// clang-format on

bool isIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isKeyword(std::string_view name) { return std::find(Keywords.begin(), Keywords.end(), name) != Keywords.end(); }

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string literal(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Every '?' escaped: no "??" can become a trigraph in C.
        if (c == '"' || c == '\\' || c == '?') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Eight cells a line, in hexadecimal.
void writeCellArray(const Art& art, std::string_view name, SinkBuffer& out) {
    out += "/* Each cell as character | attribute << 8, row after row. */\n";
    out += "static const uint16_t " + std::string(name) + "_cells[" + std::to_string(art.height) + " * " +
           std::to_string(art.width) + "] = {";
    constexpr std::string_view Digits = "0123456789ABCDEF";
    for (std::size_t i = 0; i < art.cells.size() && out.error() == 0; ++i) {
        out += i % 8 == 0 ? "\n    " : " ";
        unsigned value = art.cells[i].character | (art.cells[i].attribute << 8);
        out += "0x";
        for (int shift = 12; shift >= 0; shift -= 4) out += Digits[(value >> shift) & 0x0F];
        out += ',';
    }
    out += "\n};\n\n";
}

}  // namespace

bool isUsableIdentifier(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    if (!std::all_of(name.begin(), name.end(), isIdentifierCharacter)) return false;
    if (name[0] == '_') return false;                             // reserved at file scope
    if (name.find("__") != std::string_view::npos) return false;  // reserved in C++
    return !isKeyword(name);
}

std::string identifierFromFileName(std::string_view path) {
    std::string_view base = path.substr(path.find_last_of('/') + 1);
    base = base.substr(0, base.find_last_of('.'));
    std::string name;
    for (char c : base) {
        char kept = isIdentifierCharacter(c) ? c : '_';
        if (kept == '_' && name.ends_with('_')) continue;  // no "__"
        name += kept;
    }
    if (isUsableIdentifier(name)) return name;
    name.erase(0, name.find_first_not_of('_'));
    if (!name.empty() && isUsableIdentifier("design_" + name)) return "design_" + name;
    return "design";
}

std::string writeCHeader(const Art& art, std::string_view name) {
    return collectedBytes([&](SinkBuffer& out) { writeCHeader(art, name, out); });
}

void writeCHeader(const Art& art, std::string_view name, SinkBuffer& out) {
    std::string upper = upperCase(name);
    std::string rows = std::to_string(art.height);
    out += "/* " + std::string(name) + ": a design of " + rows + " rows of " + std::to_string(art.width) +
           " columns as UTF-8 text;\n"
           "   puts() of each row prints it. */\n";
    out += "#ifndef " + upper + "_ROWS\n";
    out += "#define " + upper + "_ROWS " + rows + "\n";
    out += "#define " + upper + "_COLUMNS " + std::to_string(art.width) + "\n\n";
    bool attributes = std::any_of(art.cells.begin(), art.cells.end(),
                                  [](const Cell& cell) { return cell.attribute != PlainAttribute; });
    if (attributes) out += "#include <stdint.h>\n\n";
    out += "static const char *const " + std::string(name) + "[" + rows + "] = {\n";
    for (int row = 1; row <= art.height && out.error() == 0; ++row) out += "    " + literal(rowText(art, row)) + ",\n";
    out += "};\n\n";
    if (attributes) writeCellArray(art, name, out);
    out += "#endif\n";
}

}  // namespace pcs
