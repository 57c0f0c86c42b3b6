// The lines of the programmer export as pure functions: the seven
// pieces of a line, the "^" rule, the 16-bit numbering and the BBS screen's
// dropped bottom rows. programmer_export.* asks the questions and writes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "disk/sink_buffer.h"
#include "model/design.h"
#include "model/export_settings.h"

namespace pcs {

// " 7", " 120", "-5": one leading blank for 0 and up, "-" below.
std::string numberText(std::int16_t n);

// The text before the first "^", numberText(value), the text after it;
// a text without "^" unchanged.
std::string replaceFirstCaret(std::string_view text, std::int16_t value);

// Sets BeginHasCaret and EndHasCaret from the strings, once the strings are asked.
void noteCarets(ExportSettings& settings);

// Line `row` (1-24) of the export, numbered `lineNumber`: line number, begin,
// quote, row text, BBS blank, quote, end, as the settings say. A BBS screen is
// the trimmed row and one blank: no line number, no quotes, and no begin or end
// string either (those of an earlier program export are program text, which a
// BBS screen must not carry; they stay kept for the next program export).
// A trim takes off blank cells only: `attributes` (none: all 07h) keeps a blank
// on a colour, since the export carries no colours but the row its shape.
std::string buildExportLine(const ExportSettings& settings, std::string_view rowText, int row, std::int16_t lineNumber,
                            std::span<const std::uint8_t> attributes = {});

// All lines that are written: one per row, LineNumber advanced by LineStep
// after every row (wrapping within 16 bits, also in `settings`), and for a BBS
// screen without the rows at the bottom that give a line of one blank.
std::vector<std::string> buildExportLines(ExportSettings& settings, std::span<const std::string> rows,
                                          std::span<const std::vector<std::uint8_t>> attributes = {});
// A row of the export: its characters and their attributes (none: all 07h).
struct ExportRow {
    std::string_view text;
    std::span<const std::uint8_t> attributes;
};
// The same with the rows handed over one at a time, `rowAt(row)` for row 1 to
// `rowCount`, read before the next is asked for: the design's rows are not
// copied whole for an export.
std::vector<std::string> buildExportLines(ExportSettings& settings, int rowCount,
                                          const std::function<ExportRow(int row)>& rowAt);

// On a canvas taller than 24 rows the line numbers and the line counter may
// not pass the 16 bits they are written in (24 rows wrap, as ever): what the
// prompt box says of an export that would, naming the limit; nothing when it
// stays within.
std::optional<std::string> exportPastItsLimit(const ExportSettings& settings, int rows);

// Lines joined, each followed by CR LF.
std::string exportFileBytes(std::span<const std::string> lines);
// The same handed to `out` as they are written.
void appendExportFile(std::span<const std::string> lines, SinkBuffer& out);

}  // namespace pcs
