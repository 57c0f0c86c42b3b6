#include "formats/font_zip.h"

#include <dlfcn.h>
#include <zlib.h>  // the types only: the functions come from dlopen

#include <cstdint>

namespace pcs {
namespace {

constexpr std::string_view LocalHeader = "PK\x03\x04";
constexpr std::string_view CentralHeader = "PK\x01\x02";
constexpr std::string_view EndOfDirectory = "PK\x05\x06";
constexpr std::size_t LocalHeaderSize = 30;
constexpr std::size_t CentralHeaderSize = 46;
constexpr std::size_t EndOfDirectorySize = 22;
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;

std::uint32_t little(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(byte)]);
    return value;
}

struct Zlib {
    decltype(&::inflateInit2_) start = nullptr;
    decltype(&::inflate) step = nullptr;
    decltype(&::inflateEnd) finish = nullptr;
    decltype(&::zlibVersion) version = nullptr;
    std::string error;
};

const Zlib& zlib() {
    static const Zlib loaded = [] {
        Zlib functions;
        void* library = ::dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = ::dlerror();
            functions.error = std::string("cannot load zlib to inflate it: ") + (why ? why : "not found");
            return functions;
        }
        functions.start = reinterpret_cast<decltype(&::inflateInit2_)>(::dlsym(library, "inflateInit2_"));
        functions.step = reinterpret_cast<decltype(&::inflate)>(::dlsym(library, "inflate"));
        functions.finish = reinterpret_cast<decltype(&::inflateEnd)>(::dlsym(library, "inflateEnd"));
        functions.version = reinterpret_cast<decltype(&::zlibVersion)>(::dlsym(library, "zlibVersion"));
        if (!functions.start || !functions.step || !functions.finish || !functions.version)
            functions.error = "the zlib found lacks inflate";
        return functions;
    }();
    return loaded;
}

ZipMember inflateRaw(std::string_view packed, std::size_t expected, std::size_t largest) {
    const Zlib& z = zlib();
    if (!z.error.empty()) return {.error = z.error};
    z_stream stream{};
    if (z.start(&stream, -MAX_WBITS, z.version(), static_cast<int>(sizeof(z_stream))) != Z_OK)
        return {.error = "zlib cannot start inflating"};
    ZipMember member;
    member.bytes.resize(std::min(expected, largest) + 1);  // one more, to see a member that grows past its size
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::size_t produced = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        if (produced == member.bytes.size()) {
            if (member.bytes.size() > largest) break;
            member.bytes.resize(std::min(member.bytes.size() * 2, largest + 1));
        }
        stream.next_out = reinterpret_cast<Bytef*>(member.bytes.data() + produced);
        stream.avail_out = static_cast<uInt>(member.bytes.size() - produced);
        status = z.step(&stream, Z_NO_FLUSH);
        produced = member.bytes.size() - stream.avail_out;
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
        if (status == Z_BUF_ERROR) status = Z_OK;
    }
    z.finish(&stream);
    if (produced > largest)
        return {.error = "its member inflates past " + std::to_string(largest >> 20) + " MB"};
    if (status != Z_STREAM_END) return {.error = "its member's deflated data is damaged or cut short"};
    member.bytes.resize(produced);
    return member;
}

}  // namespace

bool isZipArchive(std::string_view bytes) { return bytes.substr(0, LocalHeader.size()) == LocalHeader; }

ZipMember readFirstZipMember(std::string_view archive, std::size_t largest) {
    if (!isZipArchive(archive) || archive.size() < LocalHeaderSize) return {.error = "not a ZIP archive"};
    std::uint16_t flags = static_cast<std::uint16_t>(little(archive, 6, 2));
    std::uint16_t method = static_cast<std::uint16_t>(little(archive, 8, 2));
    std::size_t packedSize = little(archive, 18, 4);
    std::size_t size = little(archive, 22, 4);
    std::size_t data = LocalHeaderSize + little(archive, 26, 2) + little(archive, 28, 2);
    if (flags & 0x01) return {.error = "its member is encrypted"};
    if (flags & 0x08) {
        // The sizes follow the data: the central directory has them.
        std::size_t end = archive.size() >= EndOfDirectorySize ? archive.rfind(EndOfDirectory) : std::string_view::npos;
        if (end == std::string_view::npos || archive.size() - end < EndOfDirectorySize)
            return {.error = "it has no central directory"};
        std::size_t directory = little(archive, end + 16, 4);
        if (directory > archive.size() || archive.size() - directory < CentralHeaderSize ||
            archive.substr(directory, CentralHeader.size()) != CentralHeader)
            return {.error = "its central directory is out of place"};
        packedSize = little(archive, directory + 20, 4);
        size = little(archive, directory + 24, 4);
    }
    if (data > archive.size() || archive.size() - data < packedSize)
        return {.error = "its member runs past the end of the archive"};
    std::string_view packed = archive.substr(data, packedSize);
    if (size > largest) return {.error = "its member is " + std::to_string(size) + " bytes, past the bound"};
    if (method == Stored) return {.bytes = std::string(packed.substr(0, size))};
    if (method != Deflated) return {.error = "its member is packed by method " + std::to_string(method) + ", not deflate"};
    return inflateRaw(packed, size, largest);
}

}  // namespace pcs
