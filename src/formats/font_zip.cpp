/*
 * Gets the first member out of a ZIP archive held in memory. readFirstZipMember reads the local
 * header and asks the central directory for the sizes only when that header cannot give them; a
 * stored member is copied, a deflated one goes through zlib. zlib is loaded at run time on first
 * need, so a machine without it can still read stored members. The caller's `largest` bounds the
 * result, both by the size the archive states and by what inflating really yields. Failures come
 * back as text in ZipMember::error.
 */
#include "formats/font_zip.h"

#include <dlfcn.h>
#include <zlib.h>  // the types only: the functions come from dlopen

#include <cstdint>
#include <optional>

#include "formats/little_endian.h"

namespace pcs {
namespace {

constexpr std::string_view LocalHeader = "PK\x03\x04";
constexpr std::string_view CentralHeader = "PK\x01\x02";
constexpr std::string_view EndOfDirectory = "PK\x05\x06";
// The fixed parts only: names, extra fields and comments of varying length follow them.
constexpr std::size_t LocalHeaderSize = 30;
constexpr std::size_t CentralHeaderSize = 46;
constexpr std::size_t EndOfDirectorySize = 22;
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;

// A 32-bit size with this value says that the real one is in the ZIP64 extra field, whose id is
// the next constant.
constexpr std::uint64_t Zip64Mark = 0xFFFFFFFF;
constexpr std::uint16_t Zip64Field = 0x0001;

struct MemberSizes {
    std::uint64_t packed = 0, unpacked = 0;
};

// The first member's sizes as the central directory gives them, from its
// ZIP64 field where the 32-bit ones are marked.
std::optional<MemberSizes> centralSizes(std::string_view archive) {
    // Searched from the back, since the record is at the end of the archive with at most a comment
    // after it.
    std::size_t end = archive.rfind(EndOfDirectory);
    if (end == std::string_view::npos || archive.size() - end < EndOfDirectorySize) return std::nullopt;
    std::size_t directory = littleEndian(archive, end + 16, 4);
    // The size is compared before the subtraction, which would wrap if the offset were past the
    // end.
    if (directory > archive.size() || archive.size() - directory < CentralHeaderSize ||
        archive.substr(directory, CentralHeader.size()) != CentralHeader)
        return std::nullopt;
    MemberSizes sizes{.packed = littleEndian(archive, directory + 20, 4),
                      .unpacked = littleEndian(archive, directory + 24, 4)};
    if (sizes.packed != Zip64Mark && sizes.unpacked != Zip64Mark) return sizes;
    // Extra fields start after the fixed header and the name, whose length is at 28; the length of
    // all of them is at 30.
    std::size_t field = directory + CentralHeaderSize + littleEndian(archive, directory + 28, 2);
    std::size_t fieldsEnd = field + littleEndian(archive, directory + 30, 2);
    if (fieldsEnd > archive.size()) return std::nullopt;
    while (field + 4 <= fieldsEnd) {
        // Each field is a two-byte id, a two-byte size and that many bytes, so the next one starts
        // 4 + size further on.
        std::size_t size = littleEndian(archive, field + 2, 2);
        if (littleEndian(archive, field, 2) == Zip64Field) {
            // The 64-bit sizes that are marked, unpacked first.
            std::size_t at = field + 4;
            for (std::uint64_t* value : {&sizes.unpacked, &sizes.packed}) {
                if (*value != Zip64Mark) continue;
                // The value must lie within its own field and within the extra fields as a whole.
                if (at + 8 > field + 4 + size || at + 8 > fieldsEnd) return std::nullopt;
                *value = static_cast<std::uint64_t>(littleEndian(archive, at, 4)) |
                         static_cast<std::uint64_t>(littleEndian(archive, at + 4, 4)) << 32;
                at += 8;
            }
            return sizes;
        }
        field += 4 + size;
    }
    // A size was marked but no ZIP64 field was found, so the real size is unknown.
    return std::nullopt;
}

// Either `error` is empty and all four pointers are set, or `error` says why they must not be
// called.
struct Zlib {
    decltype(&::inflateInit2_) start = nullptr;
    decltype(&::inflate) step = nullptr;
    decltype(&::inflateEnd) finish = nullptr;
    decltype(&::zlibVersion) version = nullptr;
    std::string error;
};

// Loaded once, on the first call, and a failure is remembered as well. The library is never
// closed, so the pointers stay valid.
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

ZipMember inflateRaw(std::string_view packed, std::uint64_t expected, std::size_t largest) {
    const Zlib& z = zlib();
    if (!z.error.empty()) return {.error = z.error};
    z_stream stream{};
    // Negative window bits mean raw deflate data with no zlib header, as ZIP holds it. The version
    // and struct size are passed by hand because inflateInit2 is a macro that would call the
    // linked function.
    if (z.start(&stream, -MAX_WBITS, z.version(), static_cast<int>(sizeof(z_stream))) != Z_OK)
        return {.error = "zlib cannot start inflating"};
    ZipMember member;
    // The stated size is only a first guess, capped by `largest`: for 100 bytes the buffer starts
    // at 101.
    member.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(expected, largest)) +
                        1);  // one more, to see a member that grows past its size
    // zlib declares its input pointer non-const but does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::size_t produced = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        // The buffer is full but the stream has not ended: it doubles, up to one byte past
        // `largest`. If it already has that size, the member is too big and the loop stops.
        if (produced == member.bytes.size()) {
            if (member.bytes.size() > largest) break;
            member.bytes.resize(std::min(member.bytes.size() * 2, largest + 1));
        }
        stream.next_out = reinterpret_cast<Bytef*>(member.bytes.data() + produced);
        stream.avail_out = static_cast<uInt>(member.bytes.size() - produced);
        status = z.step(&stream, Z_NO_FLUSH);
        produced = member.bytes.size() - stream.avail_out;
        // With no input left this means the data is cut short. With input left only room was
        // lacking, so the status is reset and the loop goes on.
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
        if (status == Z_BUF_ERROR) status = Z_OK;
    }
    z.finish(&stream);
    // Tested before the status, because a member stopped for its size has not reached its end
    // either and would be called damaged.
    if (produced > largest) return {.error = "its member inflates past " + std::to_string(largest >> 20) + " MB"};
    if (status != Z_STREAM_END) return {.error = "its member's deflated data is damaged or cut short"};
    member.bytes.resize(produced);
    return member;
}

}  // namespace

bool isZipArchive(std::string_view bytes) { return bytes.substr(0, LocalHeader.size()) == LocalHeader; }

ZipMember readFirstZipMember(std::string_view archive, std::size_t largest) {
    if (!isZipArchive(archive) || archive.size() < LocalHeaderSize) return {.error = "not a ZIP archive"};
    std::uint16_t flags = static_cast<std::uint16_t>(littleEndian(archive, 6, 2));
    std::uint16_t method = static_cast<std::uint16_t>(littleEndian(archive, 8, 2));
    MemberSizes sizes{.packed = littleEndian(archive, 18, 4), .unpacked = littleEndian(archive, 22, 4)};
    // The data follows the fixed header, the name and the extra field, whose lengths are at 26 and
    // 28.
    std::size_t data = LocalHeaderSize + littleEndian(archive, 26, 2) + littleEndian(archive, 28, 2);
    if (flags & 0x01) return {.error = "its member is encrypted"};
    if ((flags & 0x08) || sizes.packed == Zip64Mark || sizes.unpacked == Zip64Mark) {
        // The sizes follow the data, or are in a ZIP64 field: the central directory has them.
        std::optional<MemberSizes> central = centralSizes(archive);
        if (!central) return {.error = "its central directory is missing or out of place"};
        sizes = *central;
    }
    // Written as a subtraction so that a huge packed size cannot overflow a sum and slip through.
    if (data > archive.size() || archive.size() - data < sizes.packed)
        return {.error = "its member runs past the end of the archive"};
    std::string_view packed = archive.substr(data, sizes.packed);
    // Refuses by the stated size before anything is copied or inflated; inflateRaw checks the real
    // size again.
    if (sizes.unpacked > largest)
        return {.error = "its member is " + std::to_string(sizes.unpacked) + " bytes, past the bound"};
    if (method == Stored) {
        if (sizes.packed != sizes.unpacked) return {.error = "its stored member's sizes differ"};
        return {.bytes = std::string(packed)};
    }
    if (method != Deflated)
        return {.error = "its member is packed by method " + std::to_string(method) + ", not deflate"};
    return inflateRaw(packed, sizes.unpacked, largest);
}

}  // namespace pcs
