#include "disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>

namespace mavrel {

namespace {

std::string error_text(int err) { return std::strerror(err); }

std::string size_text(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a FIFO (a named pipe), not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now; false when the close reports an error (a delayed write failure).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

std::string read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& bytes, bool* cut) {
    bytes.clear();
    if (cut) *cut = false;
    const char* const name = path.c_str();
    // Looked at before it is opened: opening a FIFO waits for a writer, and
    // opening some devices does something.
    struct stat st {};
    if (::stat(name, &st) != 0) {
        const int err = errno;
        struct stat link {};
        if (err == ENOENT && ::lstat(name, &link) == 0 && S_ISLNK(link.st_mode)) return "is a link to nothing";
        if (err == ENOENT) return "does not exist";
        return "cannot be read (" + error_text(err) + ")";
    }
    if (!S_ISREG(st.st_mode)) return kind_of(st.st_mode);
    // Non-blocking in case it was swapped for a FIFO since; checked again below.
    Descriptor fd(::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return "cannot be read (" + error_text(errno) + ")";
    if (::fstat(fd.get(), &st) != 0) return "cannot be read (" + error_text(errno) + ")";
    if (!S_ISREG(st.st_mode)) return kind_of(st.st_mode);
    if (!cut && st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > limit)
        return "is larger than " + size_text(limit);

    // The size said is only a hint (files of /proc say 0): the bytes read decide.
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(std::max<off_t>(st.st_size, 4096)), limit) + 1);
    std::size_t got = 0;
    while (got <= limit) {
        if (got == bytes.size()) bytes.resize(std::min(bytes.size() * 2, limit + 1));
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            bytes.clear();
            return "cannot be read (" + error_text(err) + ")";
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) {
        if (!cut) {
            bytes.clear();
            return "is larger than " + size_text(limit);
        }
        *cut = true;
        got = limit;
    }
    bytes.resize(got);
    return {};
}

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

// "<name>.<pid>-<12 hex digits>.tmp" beside the target.
std::filesystem::path temporary_beside(const std::filesystem::path& path) {
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        static_cast<std::uint64_t>(
                                            std::chrono::steady_clock::now().time_since_epoch().count())};
    char tail[40];
    std::snprintf(tail, sizeof tail, ".%ld-%012llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFULL));
    std::filesystem::path tmp = path;
    tmp += tail;
    tmp += kTemporarySuffix;
    return tmp;
}

bool write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file of temporary_beside's naming, open for writing; -1 (errno set) when none could be made.
int create_temporary(const std::filesystem::path& path, std::filesystem::path& tmp) {
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tmp = temporary_beside(path);
        // Never an existing name, never through a link.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    return fd;
}

// A file without a name in `folder`, where the system has them: a write cut
// off before it is named leaves nothing behind. -1 where there are none.
int create_unnamed(const std::filesystem::path& folder) {
#ifdef O_TMPFILE
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    (void)folder;
    return -1;
#endif
}

// Gives the unnamed file `fd` the temporary name `tmp`; false where the
// system cannot.
bool name_unnamed(int fd, const std::filesystem::path& tmp) {
    char self[40];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, self, AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

std::string write_once(const std::filesystem::path& path, std::string_view bytes, Sync sync, bool& named_before) {
    mode_t mode = 0666;  // less the umask, as any new file
    bool keep_mode = false;
    struct stat st {};
    // The name itself, not what a link there points at: a link is replaced.
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return path.string() + " is a folder, not a file";
        if (S_ISREG(st.st_mode)) {
            if (::access(path.c_str(), W_OK) != 0 && errno == EACCES) return path.string() + " is read-only";
            mode = st.st_mode & 07777;
            keep_mode = true;
        }
    }

    // The bytes go into a file without a name where the system has them, so
    // that a kill during the write leaves nothing; it is named just before the
    // rename. Elsewhere the temporary has its name from the start.
    std::filesystem::path tmp = temporary_beside(path);
    int raw = create_unnamed(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    named_before = raw < 0;
    if (named_before) raw = create_temporary(path, tmp);
    if (raw < 0) return "cannot write " + tmp.string() + ": " + error_text(errno);
    Descriptor fd(raw);
    bool named = named_before;
    std::error_code ignored;
    const auto give_up = [&](const std::string& what) {
        const std::string why = what + ": " + error_text(errno);
        if (named) std::filesystem::remove(tmp, ignored);
        return why;
    };
    if (keep_mode && ::fchmod(fd.get(), mode) != 0) return give_up("cannot write " + tmp.string());
    if (!write_all(fd.get(), bytes)) return give_up("cannot write " + tmp.string());
    if (sync == Sync::Yes && ::fsync(fd.get()) != 0) return give_up("cannot write " + tmp.string());
    if (!named) {
        if (!name_unnamed(fd.get(), tmp)) return give_up("cannot write " + tmp.string());
        named = true;
    }
    if (!fd.close()) return give_up("cannot write " + tmp.string());
    if (::rename(tmp.c_str(), path.c_str()) != 0) return give_up("cannot replace " + path.string());
    return {};
}

bool all_of(std::string_view text, bool (*test)(char)) {
    if (text.empty()) return false;
    for (char c : text)
        if (!test(c)) return false;
    return true;
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f'); }

struct Temporary {
    std::string_view target;  // the file it was to become
    long pid = 0;              // 0: the older naming, without one
};

// A name of temporary_beside's, or of the older "<name>.<16 hex digits>.tmp".
std::optional<Temporary> temporary_name(std::string_view file) {
    if (!file.ends_with(kTemporarySuffix)) return std::nullopt;
    file.remove_suffix(kTemporarySuffix.size());
    const auto dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view tail = file.substr(dot + 1);
    Temporary t{file.substr(0, dot), 0};
    const auto dash = tail.find('-');
    if (dash == std::string_view::npos) {
        if (tail.size() != 16 || !all_of(tail, is_hex)) return std::nullopt;
        return t;
    }
    const std::string_view pid = tail.substr(0, dash), random = tail.substr(dash + 1);
    if (pid.size() > 9 || !all_of(pid, is_digit) || random.size() != 12 || !all_of(random, is_hex)) return std::nullopt;
    t.pid = std::stol(std::string(pid));
    return t.pid > 0 ? std::optional<Temporary>(t) : std::nullopt;
}

bool process_runs(long pid) {
    if (pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::string replace_file(const std::filesystem::path& path, std::string_view bytes, Sync sync) {
    bool named_before = false;
    std::string why = write_once(path, bytes, sync, named_before);
    if (!why.empty()) why = write_once(path, bytes, sync, named_before);
    // Where temporaries have their names from the start, a kill may leave
    // one: the next write of the file clears what ended writers left of it.
    if (why.empty() && named_before)
        remove_stale_temporaries(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."),
                                 path.filename().native());
    return why;
}

std::string update_file(const std::filesystem::path& path, std::string_view bytes, Sync sync) {
    // The name itself must be the file: a link there is replaced, as always.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) == bytes.size()) {
        std::string current;
        if (read_regular_file(path, bytes.size(), current).empty() && current == bytes) return {};
    }
    return replace_file(path, bytes, sync);
}

std::string make_temporary_beside(const std::filesystem::path& path, std::filesystem::path& temporary) {
    Descriptor fd(create_temporary(path, temporary));
    if (fd.get() < 0) return "cannot write " + temporary.string() + ": " + error_text(errno);
    return {};
}

int remove_stale_temporaries(const std::filesystem::path& folder, std::string_view name) {
    // Plain readdir, and only the names of ours looked at further: a folder
    // of many thousand files costs little.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view file(entry->d_name);
        if (!file.ends_with(kTemporarySuffix) || (!name.empty() && !file.starts_with(name))) continue;
        const std::optional<Temporary> t = temporary_name(file);
        if (!t || (!name.empty() && t->target != name)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        const double hours = std::difftime(now, st.st_mtime) / 3600;
        // A process number comes round again: a day-old one is stale whoever has it now.
        const bool stale = t->pid ? (!process_runs(t->pid) || hours > 24) : hours > 1;
        if (stale && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace mavrel
