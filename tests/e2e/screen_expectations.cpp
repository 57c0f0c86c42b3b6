/*
 * Checks what an emulated terminal shows, cell by cell, and gives tests a scratch directory and a
 * way to read files back. The label line's expected text is built once from the ten labels, and
 * both the immediate check and the waiting one compare row 25 with it. Colours are checked
 * separately, since the row's text carries none.
 */
#include "e2e/screen_expectations.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace pcs::testing {
namespace {

constexpr int CellsPerKey = 8;

// Number, label and gap fill the eight cells: 1 + 6 + 1 for keys 1 to 9, 2 + 5 + 1 for key 10.
int labelWidth(int key) { return key == 10 ? 5 : 6; }

// The first `width` glyphs of UTF-8 text, padded with blanks to that many.
std::string padded(std::string_view text, int width) {
    std::string out;
    int glyphs = 0;
    for (std::size_t i = 0; i < text.size() && glyphs < width; ++glyphs) {
        // Bytes of the form 10xxxxxx continue a glyph, so "é" is copied as two bytes but counts
        // once towards the width.
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        out += text.substr(i, length);
        i += length;
    }
    return out + std::string(static_cast<std::size_t>(width - glyphs), ' ');
}

// Row 25 as a user reads it: number, label padded to its width, a gap.
std::string labelLineText(const LabelTexts& labels) {
    std::string text;
    for (int key = 1; key <= 10; ++key) {
        text += std::to_string(key) + padded(labels[key - 1], labelWidth(key)) + ' ';
    }
    return text;
}

}  // namespace

void expectLabelLine(const PtySession& session, const LabelTexts& labels) {
    EXPECT_EQ(session.rowText(25), labelLineText(labels));
    for (int key = 1; key <= 10; ++key) {
        SCOPED_TRACE("F" + std::to_string(key));
        // Key 2 starts at column 9: its digit there, its label on 10-15. The gap in column 16 gets
        // no colour check.
        int first = (key - 1) * CellsPerKey + 1;
        int digits = key == 10 ? 2 : 1;
        expectColours(session, 25, first, 25, first + digits - 1, LightGrey, Black);
        int labelColumn = first + digits;
        if (labels[key - 1].empty())
            expectColours(session, 25, labelColumn, 25, labelColumn + labelWidth(key) - 1, LightGrey, Black);
        else
            expectColours(session, 25, labelColumn, 25, labelColumn + labelWidth(key) - 1, Black, LightGrey);
    }
}

void waitForLabelLine(PtySession& session, const LabelTexts& labels) {
    std::string wanted = labelLineText(labels);
    // A timeout ends only this function; the calling test runs on unless it checks for fatal
    // failures.
    ASSERT_TRUE(session.waitFor([&] { return session.rowText(25) == wanted; })) << session.screenText();
    expectLabelLine(session, labels);
}

void expectColours(const PtySession& session, int top, int left, int bottom, int right, int foreground,
                   int background) {
    int wrong = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            VtermCell cell = session.cell(row, col);
            bool foregroundShows = cell.glyph != " ";
            if (cell.background == background && (!foregroundShows || cell.foreground == foreground)) continue;
            // Only the first three bad cells are described; the final check reports the full
            // count.
            if (++wrong <= 3)
                ADD_FAILURE() << "cell (" << row << ", " << col << ") '" << cell.glyph << "' is " << cell.foreground
                              << " on " << cell.background << ", not " << foreground << " on " << background;
        }
    }
    EXPECT_EQ(wrong, 0) << "cells in the wrong colours";
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pcs-e2e-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
    path = mkdtemp(pattern.data());
}

TemporaryDirectory::~TemporaryDirectory() { std::filesystem::remove_all(path); }

std::string fileContents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    // A file that cannot be opened yields an empty string, just as an empty one does.
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace pcs::testing
