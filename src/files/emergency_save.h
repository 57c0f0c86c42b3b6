// Never lose a design: when the program is killed or crashes, the design is
// written to an emergency file. The design and the names to try are copied into
// ready buffers at every idle point, so the signal handler only calls open(),
// write() and close() on memory that nothing else touches at that moment.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "files/screen_file.h"

namespace pcs {

struct Editor;

class EmergencySave {
public:
    // Called at idle points (the editor is between keys, its state consistent).
    void refresh(const Editor& editor);
    // Async-signal-safe. Writes the design when it changed since the last save or
    // load; returns the path written, or nullptr (nothing to save, or no place).
    const char* writeNow() noexcept;

private:
    static constexpr std::size_t PathLimit = 4096;
    static constexpr int NumberedTries = 100;

    bool tryDirectory(const char* base) noexcept;
    bool holds(const Editor& editor) const;  // the image is the design as it is now

    std::array<char, ScreenFileSize> image_{};
    std::array<char, PathLimit> localBase_{};  // "name.save" in the current directory
    std::array<char, PathLimit> homeBase_{};   // the same name in $HOME
    std::array<char, PathLimit + 16> written_{};
    std::optional<std::string> namedAfter_;    // the file name the paths were made from
    volatile bool changed_ = false;
};

}  // namespace pcs
