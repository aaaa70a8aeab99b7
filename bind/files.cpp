/*
 * Reads a file up to a limit, and replaces a file as a whole. New contents go to a draft beside
 * the target, which is renamed over it only once it is completely written. Failures end in a
 * Refusal that begins with the path.
 */
#include "bind/files.h"

#include "bind/refusal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace binder {

namespace fs = std::filesystem;

std::string readFile(const std::string& path, size_t limit) {
    std::ifstream file(path, std::ios::binary);
    std::string contents(limit, '\0');
    file.read(contents.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit sets the end and fail flags, which is the usual case; only the
    // bad flag means a read error.
    if (!file.is_open() || file.bad())
        throw Refusal(path + ": cannot read: " + std::strerror(errno));
    contents.resize(file.gcount());
    return contents;
}

void replaceFile(const std::string& path, std::string_view contents, bool executable) {
    const auto refusal = [&](const char* reason) {
        return Refusal(path + ": cannot write: " + reason);
    };

    // A rename would replace a link, a device or a write-protected file without a word.
    fs::path target = path;
    // symlink_status does not follow a link, so a dangling one counts as existing; canonical then
    // fails on it and the write is refused.
    if (std::error_code error; fs::exists(fs::symlink_status(path, error))) {
        target = fs::canonical(path, error);
        if (error || !fs::is_regular_file(target))
            throw refusal("not a regular file");
        if (access(target.c_str(), W_OK) != 0)
            throw refusal(std::strerror(errno));
    }

    // The draft shares the target's directory because a rename cannot cross file systems.
    const fs::path draft = target.parent_path() / (".bind-" + std::to_string(getpid()));
    // O_EXCL makes this fail if the draft's name is taken, so no other file is overwritten. The
    // umask still narrows the mode.
    const int descriptor =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL, executable ? 0777 : 0666);
    std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "w");
    if (file == nullptr)
        throw refusal(std::strerror(errno));
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    // fclose stands first so that it runs even after a short write. It also flushes the buffer, so
    // a full disk may show only here, and the rename must wait for it.
    if (std::fclose(file) != 0 || !written || std::rename(draft.c_str(), target.c_str()) != 0) {
        // Taken before unlink, which may change errno.
        const char* reason = std::strerror(errno);
        unlink(draft.c_str());
        throw refusal(reason);
    }
}

} // namespace binder
