#include "formats/art_files.h"

#include "formats/ansi_reader.h"
#include "formats/ansi_source.h"
#include "formats/ansi_utf8_writer.h"
#include "formats/ansi_writer.h"
#include "formats/bin.h"
#include "formats/streamed_write.h"
#include "formats/xbin.h"

namespace pcs {
namespace {

Diagnostic notHere(FileFormat format) {
    return {.message = std::string(formatName(format)) + " is not read or written as art here"};
}

}  // namespace

bool holdsArt(FileFormat format) {
    return format == FileFormat::Ansi || format == FileFormat::AnsiUtf8 || format == FileFormat::Bin ||
           format == FileFormat::XBin;
}

ArtRead readArtBytes(FileFormat format, std::string_view bytes, const AnsiReadOptions& ansi) {
    switch (format) {
    case FileFormat::Ansi: {
        ArtRead read = readAnsi(bytes, ansi);
        if (!read.error) read.art.ansiSource = std::make_shared<const AnsiSource>(AnsiSource{std::string(bytes), ansi});
        return read;
    }
    case FileFormat::AnsiUtf8: {
        AnsiReadOptions terminal = ansi;
        terminal.layout = AnsiLayout::Terminal;
        if (terminal.encoding == AnsiEncoding::Detect) terminal.encoding = AnsiEncoding::Utf8;
        return readAnsi(bytes, terminal);
    }
    case FileFormat::Bin: return readBin(bytes, ansi.defaultWidth);
    case FileFormat::XBin: return readXBin(bytes);
    default: return {.error = notHere(format)};
    }
}

ArtWrite writeArtBytes(FileFormat format, const ArtView& view, AnsiFile file) {
    return writtenInMemory([&](SinkBuffer& out) { return writeArtBytes(format, view, out, file); });
}

ArtWrite writeArtBytes(FileFormat format, const ArtView& view, SinkBuffer& out, AnsiFile file) {
    switch (format) {
    case FileFormat::Ansi: return writeAnsi(view, out, file);
    case FileFormat::AnsiUtf8: writeAnsiUtf8(view.art, out); return {};
    case FileFormat::Bin: return writeBin(view, out);
    case FileFormat::XBin: return writeXBin(view, out);
    default: return {.error = notHere(format)};
    }
}

}  // namespace pcs
