// The one reader and the one writer of files: what is not a regular file is
// refused at once, a link is replaced and never written through, and what a
// cut-off write leaves is cleared away.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "design/disk_files.h"

using namespace mavrel;
namespace fs = std::filesystem;

namespace {

// A scratch folder that lives as long as the object. The process number in its name keeps test
// programs running at the same time apart.
struct Folder {
    fs::path path;
    explicit Folder(const char* name) {
        path = fs::temp_directory_path() / (std::string("mavrel-") + name + "-" + std::to_string(::getpid()));
        // Process numbers are used again, so a folder left by an earlier run that was cut short
        // may already have this name.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    // Takes a C string only, so names put together at run time are passed with c_str().
    fs::path operator/(const char* name) const { return path / name; }
};

// The stream is a temporary, closed at the end of the statement, so the bytes can be read back on
// the next line. Binary mode keeps the line ends as given.
void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// the same here.
std::string bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Uses the steady clock, so a change of the system time during a test cannot distort the result.
template <typename F>
long long milliseconds_of(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(DiskFiles, ReadsRegularFilesOnlyAndNeverPastTheLimit) {
    Folder dir("read");
    put(dir / "file", "line 1\r\nline 2\r\n");
    put(dir / "large", std::string(2000, 'x'));
    // Nobody writes to this FIFO, so a plain blocking open for reading would wait for ever.
    // /dev/zero further down is the opposite case: it opens at once and never ends.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "file", dir / "link to file");
    fs::create_symlink(dir / "fifo", dir / "link to fifo");
    fs::create_symlink("/dev/zero", dir / "link to device");
    fs::create_symlink(dir / "gone", dir / "dangling link");

    struct Case {
        const char* name;
        fs::path path;
        std::string expected_problem;  // empty: read
    } cases[] = {
        {"regular file", dir / "file", ""},
        {"link to a regular file", dir / "link to file", ""},
        {"FIFO", dir / "fifo", "is a FIFO (a named pipe), not a regular file"},
        {"link to a FIFO", dir / "link to fifo", "is a FIFO (a named pipe), not a regular file"},
        {"link to a device", dir / "link to device", "is a device, not a regular file"},
        {"device", "/dev/zero", "is a device, not a regular file"},
        {"dangling link", dir / "dangling link", "is a link to nothing"},
        {"folder", dir / "folder", "is a folder, not a file"},
        {"missing", dir / "missing", "does not exist"},
        {"larger than the limit", dir / "large", "is larger than 1 KB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with old content to show that a refused read empties the string and does not
        // leave the bytes of an earlier file in it.
        std::string bytes = "old";
        std::string problem;
        EXPECT_LT(milliseconds_of([&] { problem = read_regular_file(c.path, 1024, bytes); }), 1000);
        EXPECT_EQ(problem, c.expected_problem);
        EXPECT_EQ(bytes, c.expected_problem.empty() ? "line 1\r\nline 2\r\n" : "");
    }

    // A file whose size the system gives as 0 is read for what it holds,
    // up to the limit; a longer one may also be taken cut.
    std::string bytes;
    // Files under /proc report a size of 0 although they have content, so the reader cannot rely
    // on the reported size, either for the amount to read or for the limit.
    EXPECT_EQ(read_regular_file("/proc/self/status", 1 << 20, bytes), "");
    EXPECT_NE(bytes.find("Pid:"), std::string::npos);
    EXPECT_EQ(read_regular_file("/proc/self/status", 10, bytes), "is larger than 10 bytes");
    bool cut = false;
    // With the fourth argument a file over the limit is no longer a problem: the first 1024 bytes
    // are returned and the flag tells that the rest is missing.
    EXPECT_EQ(read_regular_file(dir / "large", 1024, bytes, &cut), "");
    EXPECT_TRUE(cut);
    EXPECT_EQ(bytes, std::string(1024, 'x'));
    // The flag is still true from the call before, so this also shows that it is cleared for a
    // file that fits.
    EXPECT_EQ(read_regular_file(dir / "file", 1024, bytes, &cut), "");
    EXPECT_FALSE(cut);
}

TEST(DiskFiles, ReplacesWhatStandsAtTheNameAndWritesNowhereElse) {
    Folder dir("write");
    // Holds the targets of the links, so that a write through a link shows up as a change in this
    // folder.
    Folder outside("outside");
    put(outside / "kept", "outside\r\n");
    ASSERT_EQ(::mkfifo((outside / "fifo").c_str(), 0600), 0);

    put(dir / "regular", "old\r\n");
    ::chmod((dir / "regular").c_str(), 0640);
    fs::create_symlink(outside / "kept", dir / "link out");
    // The target does not exist. Writing through the link would create it, which is checked after
    // the loop.
    fs::create_symlink(outside / "new", dir / "dangling link");
    fs::create_symlink(outside / "fifo", dir / "link to fifo");
    fs::create_symlink("/dev/null", dir / "link to device");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");

    struct Case {
        const char* name;
        std::string expected_problem;
    } cases[] = {
        {"regular", ""},   {"link out", ""}, {"dangling link", ""},
        {"link to fifo", ""}, {"link to device", ""}, {"fifo", ""},
        {"folder", "is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir / c.name;
        std::string problem;
        // Opening a FIFO for writing also waits until a reader comes, hence the time limit here
        // too.
        EXPECT_LT(milliseconds_of([&] { problem = replace_file(path, "new\r\n", Sync::Yes); }), 1000);
        if (c.expected_problem.empty()) {
            EXPECT_EQ(problem, "");
            // symlink_status does not follow links, so a link left in place fails here even if its
            // target is a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            EXPECT_EQ(bytes_of(path), "new\r\n");
        } else {
            // The writer puts the path in front of its message, while read_regular_file gives the
            // bare reason.
            EXPECT_EQ(problem, path.string() + " " + c.expected_problem);
        }
    }
    // The old file's permissions stay; the links' targets are as they were.
    EXPECT_EQ(fs::status(dir / "regular").permissions(), fs::perms(0640));
    EXPECT_EQ(bytes_of(outside / "kept"), "outside\r\n");
    EXPECT_FALSE(fs::exists(outside / "new"));
    EXPECT_TRUE(fs::is_fifo(outside / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));

    // A read-only file is refused as the save of a locked file is.
    put(dir / "read-only", "kept\r\n");
    ::chmod((dir / "read-only").c_str(), 0444);
    // Permission bits do not hold back the superuser, so the refusal is checked only for other
    // users.
    if (::geteuid() != 0) {
        EXPECT_EQ(replace_file(dir / "read-only", "new\r\n"), (dir / "read-only").string() + " is read-only");
        EXPECT_EQ(bytes_of(dir / "read-only"), "kept\r\n");
    }

    // Nothing else was made: no temporary left behind, nothing beside the targets.
    int entries = 0;
    // A temporary counts as 100, so a single one spoils the total of 8: the seven names of the
    // table and the read-only file.
    for (const auto& e : fs::directory_iterator(dir.path)) entries += e.path().extension() == ".tmp" ? 100 : 1;
    EXPECT_EQ(entries, 8);
    entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(outside.path)) ++entries;
    EXPECT_EQ(entries, 2);
}

// A working file rewritten at every run is left alone while it holds the
// bytes already; any other file or difference is a whole replacement.
TEST(DiskFiles, UpdateLeavesAFileThatHoldsTheBytesAlready) {
    Folder dir("update");
    Folder outside("update-outside");
    // lstat looks at the link itself and not at its target. A name that does not exist gives 0, so
    // the file made for "missing" counts as changed.
    const auto inode = [](const fs::path& p) {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    put(dir / "same", "lines\r\n");
    put(dir / "other", "lines\r\nmore\r\n");
    put(dir / "longer", "lines\r\n\r\n");
    put(outside / "target", "lines\r\n");
    fs::create_symlink(outside / "target", dir / "link");
    // "other" and "longer" both begin with the wanted bytes, so comparing only as many bytes as
    // are to be written would wrongly leave them alone. "link" leads to the right bytes, but is
    // not itself a regular file.
    struct Case {
        const char* name;
        bool kept;
    } cases[] = {{"same", true}, {"other", false}, {"longer", false}, {"link", false}, {"missing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir / c.name;
        const auto before = inode(path);
        EXPECT_EQ(update_file(path, "lines\r\n"), "");
        // An unchanged inode number shows that the file was left in place. Comparing the bytes
        // alone could not tell that from a rewrite with the same content.
        EXPECT_EQ(inode(path) == before, c.kept);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(bytes_of(path), "lines\r\n");
    }
    EXPECT_EQ(bytes_of(outside / "target"), "lines\r\n");
    EXPECT_EQ(update_file(dir.path, "lines\r\n"), dir.path.string() + " is a folder, not a file");
}

TEST(DiskFiles, TemporariesOfEndedWritesAreRemoved) {
    Folder dir("stale");
    // A process number that has certainly ended: a child that has been waited for.
    const pid_t child = ::fork();
    // _exit leaves without running the exit handlers or flushing the output buffers that the child
    // has inherited from the test program.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The test's own process number stands for a write that is still going on, whose temporary
    // must stay.
    const std::string ended = std::to_string(child), running = std::to_string(::getpid());

    const auto hours_old = [&](const char* name, int hours) {
        put(dir / name, "x");
        fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(hours));
    };
    put(dir / ("b.jzq." + ended + "-0123456789ab.tmp").c_str(), "cut");
    put(dir / ("b.jzq." + running + "-0123456789ab.tmp").c_str(), "being written");
    put(dir / ("data.inf." + ended + "-aaaaaaaaaaaa.tmp").c_str(), "cut");
    hours_old("buffer.prt.0123456789abcdef.tmp", 2);   // the older naming, stale
    hours_old("stud.arr.0123456789abcdef.tmp", 0);     // the older naming, maybe still written
    hours_old("notes.tmp", 48);                        // not of our naming
    hours_old("b.jzq.backup", 48);
    hours_old("b.jzq.123-xyz.tmp", 48);

    // With a name given, only that file's temporaries are cleared: the one of the ended process
    // goes, while the one of the running process and data.inf's stay.
    EXPECT_EQ(remove_stale_temporaries(dir.path, "b.jzq"), 1);
    EXPECT_TRUE(fs::exists(dir / ("data.inf." + ended + "-aaaaaaaaaaaa.tmp").c_str()));
    // Without a name the whole folder is cleared: data.inf's temporary and the two-hour-old one of
    // buffer.prt.
    EXPECT_EQ(remove_stale_temporaries(dir.path), 2);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    std::vector<std::string> kept = {"b.jzq." + running + "-0123456789ab.tmp", "b.jzq.123-xyz.tmp", "b.jzq.backup",
                                     "notes.tmp", "stud.arr.0123456789abcdef.tmp"};
    // Where the running process number sorts against "123-xyz" differs from run to run, so both
    // lists are sorted.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);

    // A write killed part-way leaves the old file whole and no temporary.
    put(dir / "big.jzq", "old\r\n");
    // Large enough, at 256 MB, that the kill after 20 ms is likely to hit the write before it is
    // complete.
    const std::string big(256 << 20, 'x');
    const pid_t writer = ::fork();
    if (writer == 0) {
        replace_file(dir / "big.jzq", big, Sync::Yes);
        ::_exit(0);
    }
    ::usleep(20000);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    const std::string after = bytes_of(dir / "big.jzq");
    // Either outcome is right, depending on when the kill arrives. What must not appear is a part
    // of the new content.
    EXPECT_TRUE(after == "old\r\n" || after.size() == (256u << 20));
    int temporaries = 0;
    // The dot at the end of the prefix keeps big.jzq itself out of the count.
    for (const auto& e : fs::directory_iterator(dir.path)) temporaries += e.path().filename().string().starts_with("big.jzq.");
    // Where the system has no unnamed files the next write clears it.
    if (temporaries > 0) {
        EXPECT_EQ(replace_file(dir / "big.jzq", "new\r\n"), "");
    }
    temporaries = 0;
    for (const auto& e : fs::directory_iterator(dir.path)) temporaries += e.path().filename().string().starts_with("big.jzq.");
    EXPECT_EQ(temporaries, 0);
}
