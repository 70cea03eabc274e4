#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace mavrel {

// Every file the program reads and writes goes through these two, so that no
// file that is not what it seems (a FIFO, a device, a folder, a link to
// either or to nothing) makes it wait, read without end or write elsewhere.

// Reads a regular file of at most `limit` bytes whole. Anything else is
// refused at once, never opened in a way that waits and never read past
// `limit`, whatever the file system says of its size. With `cut` set a
// longer file gives its first `limit` bytes and *cut true instead. Empty on
// success, else why not ("is a FIFO (a named pipe), not a regular file").
std::string read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                              bool* cut = nullptr);

// Whether the bytes reach the disk before the rename: a power cut may lose
// the new file but never leave it empty. Working files rewritten at every
// design go without.
enum class Sync { No, Yes };

// Writes `bytes` to `path` whole or not at all: into a temporary file of its
// own beside it, then one rename over `path`. The temporary has no name
// until just before the rename where the system allows it (so a kill during
// the write leaves nothing); elsewhere it is named after the file and this
// process, so that runs sharing a folder never meet, and the next write of
// the file clears what ended runs left. A link at `path` is replaced by the
// file itself, never written through; a folder or a read-only file there is
// refused. A first failure is tried once more. Empty on success, else why not.
std::string replace_file(const std::filesystem::path& path, std::string_view bytes, Sync sync = Sync::No);

// As replace_file, but a regular file that holds `bytes` already is left as
// it is: no write, no rename (for files rewritten at every run that seldom
// change). Empty when the file holds the bytes afterwards, else why not.
std::string update_file(const std::filesystem::path& path, std::string_view bytes, Sync sync = Sync::No);

// For a file that another writer fills (a PDF of the printing system): a new,
// empty temporary of replace_file's naming beside `path`, made so that
// nothing already there (a link, a FIFO) is opened. It then replaces `path`
// in one rename, or is removed. Empty on success, else why not.
std::string make_temporary_beside(const std::filesystem::path& path, std::filesystem::path& temporary);

// Removes what writes of this program left in `folder` when they were cut
// off before their rename: temporaries whose process has ended (or, named
// as older versions named them, an hour old). `name`: only those of that
// file. Returns how many were removed.
int remove_stale_temporaries(const std::filesystem::path& folder, std::string_view name = {});

}  // namespace mavrel
