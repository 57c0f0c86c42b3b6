// Never lose a design: when the program is killed or crashes, the design is
// written to an emergency file. The design and the names to try are copied into
// ready buffers at every idle point, so the signal handler only calls open(),
// write(), link() and unlink() on memory that nothing else touches at that moment.
//
// A design in colours, or art of another size than 80 x 24 (all its cells), is
// written as XBin, under the same names, and the report
// says so. An emergency file is complete or absent: it is written under a temporary name
// and linked to its own name only once every byte is on disk (a short one is
// removed). The places tried: beside the design's file (or the current
// directory), $HOME, then $TMPDIR or /tmp; never over an existing file, never
// through a link.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "disk/screen_file.h"
#include "model/design.h"
#include "platform/visible_text.h"

namespace pcs {

struct Editor;

class EmergencySave {
public:
    // Called at idle points (the editor is between keys, its state consistent).
    void refresh(const Editor& editor);
    // Async-signal-safe. Writes the design when it changed since the last save or
    // load; returns the path written, or nullptr (nothing to save, or no place).
    const char* writeNow() noexcept;
    // Async-signal-safe. writeNow, then the lines for stderr that say where the
    // design is and how to open it, or that it could not be kept.
    const char* writeAndReport() noexcept;
    // The user quit with changes never saved (the exit question takes the user's
    // word for it): the copy is written all the same. The line for stderr, or
    // nullptr when nothing needed keeping.
    const char* keepAtExit(const Editor& editor);

private:
    static constexpr std::size_t PathLimit = 4096;
    static constexpr int NumberedTries = 100;
    static constexpr int Places = 3;  // beside the file, $HOME, the temporary directory
    static constexpr std::size_t ReportLimit = VisibleBytesPerByte * (PathLimit + 16) + 256;  // its path shown visibly

    enum class Outcome { Saved, Short, NoPlace };
    Outcome tryDirectory(const char* base) noexcept;

    // What the image is made from besides the cells: while it stays, a changed
    // row of the design is written into the image where its cells are.
    struct ImageShape {
        bool xbin = false;
        int width = 0, height = 0;
        bool iceColours = false;
        bool operator==(const ImageShape&) const = default;
    };
    static ImageShape shapeOf(const Editor& editor);
    // Where row r begins in the image, and its bytes written there.
    std::size_t rowOffset(int r) const;
    void writeRow(const Design& design, int r);

    // The design's file: a screen file, or XBin without a SAUCE record.
    std::string image_;
    std::size_t cellsOffset_ = 0;  // where XBin's cells begin: after the header, palette and font
    ImageShape shape_;
    std::uint64_t rowsSeen_ = 0;  // the design's change count the image holds
    volatile std::size_t imageSize_ = 0;
    volatile bool imageIsXBin_ = false;
    std::array<std::array<char, PathLimit>, Places> bases_{};  // "name.save" in each place, in order
    std::array<char, PathLimit + 16> written_{};
    std::array<char, PathLimit + 16> partial_{};
    std::array<char, ReportLimit> report_{};
    std::optional<std::string> namedAfter_;  // the file name the paths were made from
    volatile bool changed_ = false;
    volatile bool shortCopyRemoved_ = false;
};

}  // namespace pcs
