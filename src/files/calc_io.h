#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "design/inputs.h"
#include "design/messages.h"
#include "design/settings.h"
#include "design/state.h"
#include "files/calc_file.h"
#include "files/project.h"

namespace mavrel::files {

// The stud and rail record files of a calculation: the layout drawn after a
// save or a load records its studs in the first and its rails in the second.
struct CompanionFiles {
    QString stud_records;  // ".asr"
    QString rail_records;  // ".arr"
    bool operator==(const CompanionFiles&) const = default;
};
// Beside a calculation file, saved or opened: its own name with the
// extension replaced, so that two revisions of a column keep their own.
CompanionFiles companions_of(const QString& calc_file);

// The folder `name` (UTF-8) inside `parent`, made when missing; empty on
// success, else why not.
std::string ensure_folder(const QString& parent, const std::string& name, QString& path);

// A file written whole or not at all, and on the disk before it replaces the
// old one (replace_file of disk_files.h: a link there is replaced, never
// written through). Empty on success, else why not.
std::string write_file_atomically(const QString& path, std::string_view bytes);

inline constexpr std::string_view kSilentMode = "silent_mode";

struct SaveSetup {
    std::string mode;         // ".jzq" (save window), ".prn" (print, DXF) or "silent_mode" (batch run)
    QString projects_root;    // the projects folder's "Calcs" folder (".jzq", ".prn")
    QString batch_file;       // the batch input file ("silent_mode")
    double program_version = 0;
};

struct SaveResult {
    enum class Outcome { Saved, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    QString folder;             // where the file is (calc_file_path after a save)
    QString file_name;          // calc_file_name
    CompanionFiles companions;  // the record files to bind from now on; empty in "silent_mode"
    std::string failure;        // why it failed (also shown in mode ".jzq")
};

// Saves the open calculation. Runs result_status_code, then: ".jzq" and
// ".prn" file it in the project folders (job, building, floor; each made
// when missing, below an existing projects root) after rewriting the job's
// data.inf, and in ".jzq" ask before overwriting and report "Calculation
// saved..." or "Calculation not saved..."; "silent_mode" writes the file
// beside the batch input file, the project fields set to "N/A". Every file
// is written atomically, so a failed save leaves the old file whole. The
// caller then clears its modified mark (on Saved), refreshes the project
// page and rebuilds the project index.
SaveResult save_calculation(const SaveSetup& setup, DesignState& state, const MainInputs& inputs,
                            const Settings& settings, ProjectStrings& project, MessageSink& messages);

// The calculation file a batch run writes: beside the batch input file,
// its name with ".jzq" for its extension.
QString batch_output_path(const QString& batch_file);

// Calculation files are a few kilobytes; anything far larger is not one.
inline constexpr qint64 kMaxFileBytes = 1 << 20;

// A path as the system's file functions take it.
std::filesystem::path local_path(const QString& path);

// The whole file when it is a regular file of at most `limit` bytes; false
// (and why, when asked) when it cannot be read, is larger or is no regular
// file (read_regular_file of disk_files.h).
bool read_small_file(const QString& path, qint64 limit, QByteArray& bytes, QString* why = nullptr);

struct OpenResult {
    std::optional<CalcFile> file;  // set when the whole file is sound
    std::string message;           // else the "I/O Error" text, naming the file and the line
    CompanionFiles companions;     // the record files of this calculation
};
// Reads and checks the whole file; nothing of the open calculation is
// touched, whatever the file holds.
OpenResult read_calculation_file(const QString& path);

// "Calculation file corrupted..." with the file and the line.
std::string corrupted_file_message(const QString& path, const FileProblem& problem);

}  // namespace mavrel::files
