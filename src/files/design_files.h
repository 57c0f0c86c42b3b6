// Which format the file menu reads and writes a design in, and the bytes both
// ways. A save goes by the one table of endings (formats/art.h): .ans,
// .utf8.ans, .bin and .xb hold art, every other name a screen file. A load goes
// by the name and the bytes (formats/format_detection.h), and reads a screen
// file where they say no art. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "disk/sink_buffer.h"
#include "formats/ansi_writer.h"
#include "formats/art.h"
#include "formats/art_columns.h"
#include "model/design.h"

namespace pcs {

// FileFormat::Ansi, AnsiUtf8, Bin or XBin, or Screen for every other name.
FileFormat designFileFormat(std::string_view path);
// The same for a file to load, its first and last bytes seen (detectFileFormat).
FileFormat loadedFileFormat(std::string_view path, std::string_view head, std::string_view tail);

// What the prompt box says of a save, besides its bytes.
struct DesignWrite {
    std::optional<std::string> refusal;  // nothing is to be written: what the prompt box says
    // What the format left out, for the prompt box: a screen file the colours,
    // every format but XBin the art's font and palette. The design is not on
    // disk as it is.
    std::optional<std::string> leftOut;
    // Written whole, but not as it is: a screen file of a smaller canvas, padded.
    std::optional<std::string> note;
};
struct DesignBytes : DesignWrite {
    std::string bytes;
};
// `date` (CCYYMMDD) goes into the SAUCE record of an art file. Art read without
// a record gets none where the file says all without one: XBin, BIN 80 columns
// wide without iCE colours, ANSI that reads back as it is; `file` says whether
// ANSI is art or a text file (.asc, .nfo, .diz), which gets no record. A screen
// file holds 80 x 24: a larger canvas is refused (nothing is dropped unsaid), a
// smaller one padded.
DesignBytes designFileBytes(const Design& design, FileFormat format, const std::string& date,
                            AnsiFile file = AnsiFile::Art);
// The same handed to `out` as they are made, from the design's cells (a save
// never copies them); nothing is appended when refused.
DesignWrite writeDesignFile(const Design& design, FileFormat format, const std::string& date, SinkBuffer& out,
                            AnsiFile file = AnsiFile::Art);

// The art in the bytes of a file of an art format (as loadedFileFormat found
// it), or what the prompt box says when it is refused; `columns` wide where
// SAUCE gives no width (BIN, ANSI); no wider than its text when `narrowToArt`
// (a FILE_ID.DIZ).
struct DesignFileRead {
    Art art;
    std::optional<std::string> refusal;
};
DesignFileRead readDesignFile(FileFormat format, std::string_view bytes, int columns = ColumnsWithoutSauce,
                              bool narrowToArt = false);

// The messages of the colour formats, for the prompt box.
std::string ansiCannotHoldMessage(int row, int column);

}  // namespace pcs
