/*
 * Locks a data folder, reads its save through a function of the caller and replaces it by way of
 * renames, so that a whole copy remains at each step. Read tries save.json and then
 * save.previous.json, renaming whichever is damaged. Write first lets KeepCopy preserve a file
 * with unreadable values, then has Replace write a new file and swap it in. Both leave the reason
 * for a failure in errno, which Write logs, so nothing in between may overwrite it.
 */
#include "engine/platform/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A real save is a few kilobytes.
constexpr std::uintmax_t MaxFileBytes = 16 << 20;

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> ReadWhole(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > MaxFileBytes) return std::nullopt;
    std::string contents(size, '\0');
    // A file that cannot be opened, or that has shrunk since its size was taken, fails this read.
    // An empty file succeeds and gives an empty text.
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents))) return std::nullopt;
    return contents;
}

// Leaves the reason for a failure in errno.
bool WriteAndSync(const std::string& path, std::string_view contents) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    while (!contents.empty()) {
        // One call may write only part of the text, so the loop offers the rest again.
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written <= 0) break;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    // The data must be on disk before Replace renames the file, or a crash could leave the name on
    // a file without its contents.
    const bool synced = contents.empty() && fsync(file) == 0;
    return close(file) == 0 && synced;
}

std::string UnusedDamagedName(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = path + ".damaged-" + std::to_string(number);
        if (!Exists(name)) return name;
    }
}

}  // namespace

SaveFile::SaveFile(const std::string& folder) : path(folder + "/save.json"), sparePath(folder + "/save.previous.json") {
    // A folder that cannot be made is reported by the first write.
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    // Locking the folder itself works on a read-only disk, and the lock ends with the process however that ends.
    folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB answers at once instead of waiting for the other game. Only EWOULDBLOCK means that
    // the lock is held; a folder that cannot be opened, or a file system without locks, goes on
    // unlocked.
    if (folderDescriptor >= 0 && flock(folderDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folderDescriptor);
        throw Error("another game is already running on the data folder {}", folder);
    }
}

SaveFile::~SaveFile() {
    if (folderDescriptor >= 0) close(folderDescriptor);
}

void SaveFile::Read(const Reader& reader) {
    if (ReadOrSetAside(path, reader)) return;
    if (ReadOrSetAside(sparePath, reader)) Log::Warning("using the last good copy of the saved data, {}", sparePath);
}

bool SaveFile::ReadOrSetAside(const std::string& file, const Reader& reader) {
    if (!Exists(file)) return false;
    if (const auto contents = ReadWhole(file); contents && reader(*contents, file)) {
        current = file;
        return true;
    }

    const std::string aside = UnusedDamagedName(file);
    if (rename(file.c_str(), aside.c_str()) == 0) {
        Log::Warning("{} is damaged and has been set aside as {}", file, aside);
    } else {
        Log::Warning("{} is damaged and cannot be set aside ({}); nothing will be saved", file, std::strerror(errno));
        // A later Replace would move this file over the spare copy, or overwrite it if it is the
        // spare, so this SaveFile writes nothing more.
        mayWrite = false;
    }
    return false;
}

bool SaveFile::Write(std::string_view contents) {
    if (!mayWrite) return false;
    const bool written = KeepCopy() && Replace(contents);
    if (!written && !failureLogged) Log::Error("cannot save to {}: {}", path, std::strerror(errno));
    failureLogged = !written;
    if (written) current = path;
    return written;
}

// Leaves the reason for a failure in errno. A file that has gone meanwhile leaves nothing to keep.
bool SaveFile::KeepCopy() {
    if (!copyWanted || copyKept || current.empty() || !Exists(current)) return true;
    errno = 0;
    const auto contents = ReadWhole(current);
    if (!contents) {
        // A file over the size limit is refused without errno being set, and Write would then have
        // no reason to log.
        if (errno == 0) errno = EIO;
        return false;
    }
    const std::string copy = UnusedDamagedName(current);
    if (!WriteAndSync(copy, *contents)) {
        // Removing the unfinished copy may change errno, which Write still needs.
        const int reason = errno;
        unlink(copy.c_str());
        errno = reason;
        return false;
    }
    fsync(folderDescriptor);
    Log::Warning("{} holds saved values that cannot be read, and is kept as it was in {}", current, copy);
    copyKept = true;
    return true;
}

// A crash between the two renames leaves only the spare copy, which Read then falls back on.
bool SaveFile::Replace(std::string_view contents) const {
    const std::string temporary = path + ".new";
    if (!WriteAndSync(temporary, contents)) return false;
    // ENOENT means that there is no file to turn into the spare: on the first save, or after an
    // earlier try ended between the two renames. The spare then stays as it is.
    if (rename(path.c_str(), sparePath.c_str()) != 0 && errno != ENOENT) return false;
    if (rename(temporary.c_str(), path.c_str()) != 0) return false;
    // The new names are kept in the folder and not in the files, so the folder is synced as well.
    fsync(folderDescriptor);
    return true;
}

}  // namespace engine
