/*
 * Keeps one table of names that a read or a write must refuse, each row with the expected error,
 * the prompt's message and a function that sets up the condition on disk. The query functions hand
 * out copies of the rows in table order, so a caller may change what it gets without touching the
 * table. A row's prepare has to run on a directory before the typed name is tried there. Full-disk
 * rows leave a mount behind, which the directory's destructor takes away.
 */
#include "support/file_faults.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "disk/file_errors.h"

namespace pcs::testing {
namespace {

namespace fs = std::filesystem;
using fs::perms;

bool nothing(const fs::path&) { return true; }

bool folder(const fs::path& d) {
    fs::create_directory(d / "folder");
    return true;
}

bool linkLoop(const fs::path& d) {
    // A link stores its target as plain text, resolved from the link's own folder, so loop1 can
    // name loop2 before that exists. Following either one goes round until the kernel gives up
    // with ELOOP.
    fs::create_symlink("loop2", d / "loop1");
    fs::create_symlink("loop1", d / "loop2");
    return true;
}

bool keptFile(const fs::path& d) {
    makeFile(d / "keep.scr", "precious");
    return true;
}

// A 16 KiB disk in "d", filled to the last byte, with an old file on it.
bool fullDisk(const fs::path& d) {
    fs::create_directory(d / "d");
    // Mounting needs privilege and a kernel with tmpfs; without them the row answers false and
    // nothing is mounted.
    if (::mount("tmpfs", (d / "d").c_str(), "tmpfs", 0, "size=16k") != 0) return false;
    // The old file is made while there is still room: after the filler no page would be left for
    // its bytes.
    makeFile(d / "d" / "old.scr", "the old file");
    int fd = ::open((d / "d" / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
    std::string block(4096, 'f');
    // With 4 KiB pages the old file holds one of the four, so three blocks fit and the next write
    // fails, which ends the loop.
    while (::write(fd, block.data(), block.size()) > 0) {}
    while (::write(fd, block.data(), 1) > 0) {  // the last bytes of the last page
    }
    ::close(fd);
    return true;
}

// The error field mixes errno values with NotRegularFile and BrokenLink, because opening a device
// such as /dev/zero succeeds and sets no errno to expect.
const FileFault Faults[] = {
    {"Missing", FileUse::Read, "absent.scr", ENOENT, "Non-Existant File", nothing},
    {"Directory", FileUse::Read, "folder", EISDIR, "Cannot read: a directory", folder},
    {"Fifo", FileUse::Read, "pipe", NotRegularFile, "Cannot read: not a file",
     [](const fs::path& d) { return ::mkfifo((d / "pipe").c_str(), 0666) == 0; }},  // no writer: it would wait
    {"DevZero", FileUse::Read, "/dev/zero", NotRegularFile, "Cannot read: not a file", nothing},
    {"DevUrandom", FileUse::Read, "/dev/urandom", NotRegularFile, "Cannot read: not a file", nothing},
    {"LinkLoop", FileUse::Read, "loop1", ELOOP, "Cannot read: link loop", linkLoop},
    {"DanglingLink", FileUse::Read, "gone", BrokenLink, "Cannot read: broken link",
     [](const fs::path& d) {
         // The link exists but its target does not. A plain open reports ENOENT for that, as for
         // the Missing row, so a code of its own keeps the two messages apart.
         fs::create_symlink("nowhere", d / "gone");
         return true;
     }},
    {"Unreadable", FileUse::Read, "secret.scr", EACCES, "Cannot read: no permission",
     [](const fs::path& d) {
         makeFile(d / "secret.scr", "hidden");
         fs::permissions(d / "secret.scr", perms::owner_write);
         return true;
     },
     true},

    {"FullDisk", FileUse::Write, "d/old.scr", ENOSPC, "Cannot write: disk full", fullDisk},
    {"ReadOnlyDirectory", FileUse::Write, "x.scr", EACCES, "Cannot write: no permission",
     [](const fs::path& d) {
         // Mode 0755 lets group and others enter and list the directory but not create x.scr in
         // it. The owner keeps the right to write, so the row needs a user who is not the owner.
         fs::permissions(
             d, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
         return true;
     },
     true},
    // The rename alone would be allowed: a file the user may not write is not replaced.
    {"ReadOnlyFile", FileUse::Write, "ro.scr", EACCES, "Cannot write: no permission",
     [](const fs::path& d) {
         makeFile(d / "ro.scr", "read only");
         fs::permissions(d / "ro.scr", perms::owner_read | perms::group_read | perms::others_read);
         return true;
     },
     true},
    {"NoSuchDirectory", FileUse::Write, "nodir/x.scr", ENOENT, "Cannot write: no directory", nothing},
    {"UnderAFile", FileUse::Write, "keep.scr/x", ENOTDIR, "Cannot write: file in path", keptFile},
    {"ADirectory", FileUse::Write, "folder", EISDIR, "Cannot write: a directory", folder},
    {"ADirectoryWithASlash", FileUse::Write, "folder/", EISDIR, "Cannot write: a directory", folder},
    {"TheCurrentDirectory", FileUse::Write, ".", EISDIR, "Cannot write: a directory", nothing},
    {"WriteLinkLoop", FileUse::Write, "loop1", ELOOP, "Cannot write: link loop", linkLoop},
    {"DevNull", FileUse::Write, "/dev/null", NotRegularFile, "Cannot write: not a file", nothing},
    {"LinkToDevFull", FileUse::Write, "full.scr", NotRegularFile, "Cannot write: not a file",
     [](const fs::path& d) {
         // The name looks like an ordinary screen file, but the refusal must come from the device
         // the link leads to.
         fs::create_symlink("/dev/full", d / "full.scr");
         return true;
     }},
};

}  // namespace

std::vector<FileFault> fileFaults() { return {std::begin(Faults), std::end(Faults)}; }

std::vector<FileFault> fileFaults(FileUse use) {
    std::vector<FileFault> chosen;
    for (const FileFault& fault : Faults)
        if (fault.use == use) chosen.push_back(fault);
    return chosen;
}

std::vector<FileFault> fileFaultsForRoot() {
    std::vector<FileFault> chosen;
    // Root passes the mode checks, so the permission rows would not be refused for it and are left
    // out.
    for (const FileFault& fault : Faults)
        if (!fault.asNobody) chosen.push_back(fault);
    return chosen;
}

// MNT_DETACH unhooks the mount at once, even with a file on it still open. The result is ignored,
// so a directory without a mount is fine.
void unmountFaultDisk(const fs::path& directory) { ::umount2((directory / "d").c_str(), MNT_DETACH); }

// mkdtemp makes the folder for its owner alone, so without this a process running as nobody could
// not enter it.
FaultDirectory::FaultDirectory() { fs::permissions(path, perms::all); }

// This runs before the base destructor, whose remove_all could not delete a folder that is still a
// mount point.
FaultDirectory::~FaultDirectory() { unmountFaultDisk(path); }

}  // namespace pcs::testing
