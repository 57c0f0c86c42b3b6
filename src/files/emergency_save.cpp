#include "files/emergency_save.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "disk/safe_file_write.h"
#include "formats/art_files.h"
#include "formats/screen_rows.h"
#include "model/editor.h"
#include "platform/visible_text.h"

namespace pcs {
namespace {

constexpr const char* FallbackName = "panelcraftsmith";
constexpr const char* SaveSuffix = ".save";
constexpr const char* PartialSuffix = ".partial";
constexpr const char* ReopenHint =
    "panelcraftsmith: it opens as any design: name it on the command line, or load it with F2 F3\n";

// Copies a string into a fixed buffer; too long a path is dropped, not cut.
template <std::size_t N>
void storePath(std::array<char, N>& target, const std::string& path) {
    if (path.size() >= N - 16) {
        target[0] = '\0';
        return;
    }
    std::memcpy(target.data(), path.c_str(), path.size() + 1);
}

// Appends text to a C string in a fixed buffer, without allocating; false when it does not fit.
bool append(char* out, std::size_t size, const char* text) noexcept {
    std::size_t length = std::strlen(out);
    std::size_t more = std::strlen(text);
    if (length + more + 1 > size) return false;
    std::memcpy(out + length, text, more + 1);
    return true;
}

// Appends outside text as visibleText shows it, without allocating; false when
// it does not fit (nothing is appended then).
bool appendVisible(char* out, std::size_t size, const char* text) noexcept {
    std::size_t length = std::strlen(out);
    std::size_t room = size - length - 1;
    std::size_t needed = visibleTextInto(text, {out + length, room});
    out[needed <= room ? length + needed : length] = '\0';
    return needed <= room;
}

// "base", or "base.N" for N > 0, with a suffix before the number.
bool numberedPath(char* out, std::size_t size, const char* base, const char* suffix, int number) noexcept {
    out[0] = '\0';
    if (!append(out, size, base) || !append(out, size, suffix)) return false;
    if (number == 0) return true;
    char digits[16] = {'.'};
    char reversed[12];
    int count = 0;
    for (int n = number; n > 0; n /= 10) reversed[count++] = static_cast<char>('0' + n % 10);
    for (int i = 0; i < count; ++i) digits[i + 1] = reversed[count - 1 - i];
    digits[count + 1] = '\0';
    return append(out, size, digits);
}

// Where the copy of a design called `current` goes, beside it: "name.save"; a
// name that is only a directory ("adir/") gets a visible name inside it.
std::string saveNameBeside(const std::string& current) {
    if (current.empty() || current.back() == '/') return current + FallbackName + SaveSuffix;
    return current + SaveSuffix;
}

std::string temporaryDirectory() {
    const char* directory = std::getenv("TMPDIR");
    return directory && *directory ? directory : "/tmp";
}

// Gives the complete copy its own name without ever replacing a file: link()
// fails on any existing name, a planted link included. A file system without
// hard links gets a rename onto a name that was free a moment before.
bool publish(const char* partial, const char* final) noexcept {
    if (::link(partial, final) == 0) return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return false;
    struct stat existing {};
    if (::lstat(final, &existing) == 0 || errno != ENOENT) {
        errno = EEXIST;
        return false;
    }
    return ::rename(partial, final) == 0;
}

// XBin without a SAUCE record (the size is in its header), uncompressed, so
// that a cell's place is known: every cell of the art, then the bytes the art
// kept after them.
struct CopyImage {
    std::string bytes;
    std::size_t cellsOffset = 0;
};
CopyImage xbinImage(const Design& design) {
    const Art& art = design.canvas().art;
    const std::optional<Sauce> noRecord;
    const ArtView plain(art, noRecord, XBinCells::Plain);
    // Counted first, so that the image is made at its size and never grows past it.
    const ByteSink nowhere = [](std::string_view) { return 0; };
    SinkBuffer counted(nowhere);
    writeArtBytes(FileFormat::XBin, plain, counted);
    CopyImage image{.bytes = collectedBytes([&plain](SinkBuffer& out) { writeArtBytes(FileFormat::XBin, plain, out); },
                                            counted.size())};
    image.cellsOffset = image.bytes.size() - 2 * art.cells.size() - bytesAfterCells(art, FileFormat::XBin).size();
    return image;
}

}  // namespace

EmergencySave::ImageShape EmergencySave::shapeOf(const Editor& editor) {
    const Design& design = editor.design;
    const ArtSize size = design.canvas().size();
    if (!design.hasColour() && size == NewDesignSize) return {};
    return {.xbin = true, .width = size.width, .height = size.height, .iceColours = design.iceColours()};
}

std::size_t EmergencySave::rowOffset(int r) const {
    const auto row = static_cast<std::size_t>(r - 1);
    if (!shape_.xbin) return row * (ScreenFileColumns + 2);
    return cellsOffset_ + 2 * row * static_cast<std::size_t>(shape_.width);
}

// Row r as the image holds it: the characters of a screen file's row, or
// XBin's character and attribute pairs of the art's cells.
void EmergencySave::writeRow(const Design& design, int r) {
    char* out = image_.data() + rowOffset(r);
    if (!shape_.xbin) {
        const std::string characters = design.row(r);
        std::copy(characters.begin(), characters.end(), out);
        return;
    }
    for (int c = 1; c <= shape_.width; ++c) {
        const Cell cell = design.cell(r, c);
        *out++ = static_cast<char>(cell.character);
        *out++ = static_cast<char>(cell.attribute);
    }
}

void EmergencySave::refresh(const Editor& editor) {
    const Design& design = editor.design;
    bool changed = design.changedSinceSave;
    const std::string& current = editor.files.CurrentFileName;
    bool renamed = !namedAfter_ || *namedAfter_ != current;
    // Called at every frame and key: most calls find nothing new, and cost a
    // look at the rows changed since the last.
    ImageShape shape = changed ? shapeOf(editor) : ImageShape{};
    const std::optional<std::vector<int>> rows = design.changedRows().since(rowsSeen_);
    bool sameShape = changed_ && shape == shape_ && rows.has_value();
    if (changed == changed_ && (!changed || (!renamed && sameShape && rows->empty()))) return;
    // A new shape is a new image, made before the handler is held off; in the
    // same one only the changed rows are written.
    CopyImage image;
    if (changed && !sameShape)
        image = shape.xbin ? xbinImage(design) : CopyImage{writeScreenFile(screenRowsFromArt(design.canvas().art))};
    std::array<std::string, Places> places;
    if (changed && renamed) {
        places[0] = saveNameBeside(current);
        std::string base = places[0].substr(places[0].find_last_of('/') + 1);  // elsewhere the bare name
        const char* homeDirectory = std::getenv("HOME");
        if (homeDirectory && *homeDirectory) places[1] = std::string(homeDirectory) + "/" + base;
        places[2] = temporaryDirectory() + "/" + base;
    }
    // A fatal signal must never see half a copy: it waits while the buffers change.
    sigset_t fatal, previous;
    sigfillset(&fatal);
    pthread_sigmask(SIG_BLOCK, &fatal, &previous);
    if (changed) {
        if (sameShape) {
            const int height = shape_.xbin ? shape_.height : ScreenFileLineCount;
            for (int r : *rows)
                if (r <= height) writeRow(design, r);
        } else {
            image_.swap(image.bytes);
            cellsOffset_ = image.cellsOffset;
            shape_ = shape;
        }
        rowsSeen_ = design.changedRows().count();
        imageSize_ = image_.size();
        imageIsXBin_ = shape_.xbin;
        if (renamed) {
            for (std::size_t place = 0; place < places.size(); ++place) storePath(bases_[place], places[place]);
            namedAfter_ = current;
        }
    }
    changed_ = changed;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

EmergencySave::Outcome EmergencySave::tryDirectory(const char* base) noexcept {
    if (base[0] == '\0') return Outcome::NoPlace;
    int fd = -1;
    for (int number = 0; number < NumberedTries && fd < 0; ++number) {
        if (!numberedPath(partial_.data(), partial_.size(), base, PartialSuffix, number)) return Outcome::NoPlace;
        // O_EXCL: never overwrite, never follow a planted symlink.
        fd = ::open(partial_.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return Outcome::NoPlace;
    }
    if (fd < 0) return Outcome::NoPlace;
    bool complete = writeAll(fd, {image_.data(), imageSize_}, FileSystemCalls{}) == 0;
    complete = ::fsync(fd) == 0 && complete;
    complete = ::close(fd) == 0 && complete;
    if (!complete) {
        ::unlink(partial_.data());
        return Outcome::Short;
    }
    for (int number = 0; number < NumberedTries; ++number) {
        if (!numberedPath(written_.data(), written_.size(), base, "", number)) break;
        if (publish(partial_.data(), written_.data())) {
            ::unlink(partial_.data());  // after a rename it is gone already
            return Outcome::Saved;
        }
        if (errno != EEXIST) break;
    }
    ::unlink(partial_.data());
    return Outcome::NoPlace;
}

const char* EmergencySave::writeNow() noexcept {
    if (!changed_) return nullptr;
    int savedErrno = errno;
    removeTemporaryFileInAnEmergency();  // a save that was under way never finishes now
    shortCopyRemoved_ = false;
    bool saved = false;
    for (const auto& base : bases_) {
        Outcome outcome = tryDirectory(base.data());
        if (outcome == Outcome::Short) shortCopyRemoved_ = true;
        if ((saved = outcome == Outcome::Saved)) break;
    }
    errno = savedErrno;
    return saved ? written_.data() : nullptr;
}

const char* EmergencySave::keepAtExit(const Editor& editor) {
    refresh(editor);
    return changed_ ? writeAndReport() : nullptr;
}

const char* EmergencySave::writeAndReport() noexcept {
    char* report = report_.data();
    report[0] = '\0';
    append(report, report_.size(), "panelcraftsmith: ");
    if (!changed_) {
        removeTemporaryFileInAnEmergency();
        append(report, report_.size(), "the design had no unsaved changes\n");
        return report;
    }
    if (const char* path = writeNow()) {
        append(report, report_.size(), "the design was saved in ");
        appendVisible(report, report_.size(), path);  // a name's escape bytes must not reach the terminal
        append(report, report_.size(), imageIsXBin_ ? " (as XBin, with its colours and size)\n" : "\n");
        append(report, report_.size(), ReopenHint);
        return report;
    }
    append(report, report_.size(), "the design could not be kept: ");
    append(report, report_.size(),
           shortCopyRemoved_ ? "no copy could be written in full (the short one was removed)\n"
                             : "no directory would take a copy\n");
    return report;
}

}  // namespace pcs
