/*
 * Writes the open calculation to disk as a calculation file and reads such a file back as a
 * checked value. A save turns the state into a CalcFile, then into bytes, and parses those bytes
 * again before the disk is touched; only then are folders made and files replaced. Reading runs
 * the other way and stops at the parsed value, so applying it to the state is left to the caller.
 * Most helpers report failure as a text, where an empty string means success.
 */
#include "calc_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "design/cp1252.h"
#include "design/design.h"
#include "design/disk_files.h"
#include "design/number_format.h"
#include "files/calc_state.h"

namespace mavrel::files {

namespace {

QString q(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string s(const QString& text) { return text.toStdString(); }

// The file name less its extension (the last "." and what follows it).
QString stem_of(const QString& path) {
    // Only a dot after the first character counts: "B1.rev2.txt" gives "B1.rev2", while ".txt"
    // stays whole, so the stem is not emptied.
    QString name = QFileInfo(path).fileName();
    const auto dot = name.lastIndexOf('.');
    if (dot > 0) name.truncate(dot);
    return name;
}

// The conversion relies on calc_file_fault having passed the value first, which rules out
// characters that Windows-1252 lacks and line breaks that would add lines.
std::string data_inf_bytes(const ProjectStrings& p) {
    std::string out;
    for (const std::string* line : {&p.project_reference, &p.project_name, &p.project_name_2}) {
        out += utf8_to_cp1252(*line);
        out += "\r\n";
    }
    return out;
}

SaveResult failed(std::string why) {
    SaveResult r;
    r.outcome = SaveResult::Outcome::Failed;
    r.failure = std::move(why);
    return r;
}

}  // namespace

// Makes one level only, so the parent must already exist. `path` is set before any check and
// therefore holds the intended folder even when a reason is returned.
std::string ensure_folder(const QString& parent, const std::string& name, QString& path) {
    path = QDir(parent).filePath(q(name));
    const QFileInfo info(path);
    if (info.isDir()) return {};
    if (info.exists()) return s(path) + " exists and is not a folder";
    if (!QDir(parent).mkdir(q(name))) return "cannot create the folder " + s(path);
    return {};
}

// Only builds the names; neither file need exist. "job/B1.jzq" gives "job/B1.asr" and
// "job/B1.arr".
CompanionFiles companions_of(const QString& calc_file) {
    const QFileInfo info(calc_file);
    const QDir dir = info.dir();
    const QString stem = stem_of(calc_file);
    return {dir.filePath(stem + ".asr"), dir.filePath(stem + ".arr")};
}

std::string write_file_atomically(const QString& path, std::string_view bytes) {
    return replace_file(local_path(path), bytes, Sync::Yes);
}

QString batch_output_path(const QString& batch_file) {
    const QFileInfo info(batch_file);
    return info.dir().filePath(stem_of(batch_file) + ".jzq");
}

// The mode picks one of three behaviours: silent writes beside the batch file and skips the folder
// tree, ".jzq" shows messages and asks before overwriting, and another extension uses the tree but
// overwrites without asking.
SaveResult save_calculation(const SaveSetup& setup, DesignState& state, const MainInputs& inputs,
                            const Settings& settings, ProjectStrings& project, MessageSink& messages) {
    const bool silent = setup.mode == kSilentMode;
    const bool interactive = setup.mode == ".jzq";
    auto fail = [&](std::string why) {
        if (interactive) messages.show("I/O Error", "Calculation not saved...\n\r" + why, MessageIcon::Error);
        return failed(std::move(why));
    };

    QString folder, job_folder;
    QString file_name;
    CompanionFiles companions;
    if (silent) {
        const QString target = batch_output_path(setup.batch_file);
        // A batch file that itself ends in ".jzq" yields its own path as the target, and saving
        // would destroy the input.
        if (QFileInfo(target).absoluteFilePath() == QFileInfo(setup.batch_file).absoluteFilePath())
            return fail("the calculation file would replace the batch input file " + s(setup.batch_file));
        // This overwrites the caller's project, not a copy. The replaced fields name no folder,
        // which is why the name check is off for silent runs below.
        project = not_applicable_project();
        folder = QFileInfo(target).absolutePath();
        file_name = QFileInfo(target).fileName();
    } else {
        // The mode is used as the end of the file name, so a path separator in it would lead into
        // another folder.
        if (setup.mode.empty() || setup.mode.find_first_of("/\\") != std::string::npos)
            return fail("no file extension \"" + setup.mode + "\"");
        if (project.column_reference.empty()) return fail("the column reference is empty");
        if (std::string fault = project_path_fault(project); !fault.empty()) return fail(fault);
    }

    // The whole file is made, and read back, before anything is written.
    result_status_code(state);
    const CalcFile file = calc_file_from_state(state, inputs, settings, project, setup.program_version);
    if (std::string fault = calc_file_fault(file, !silent); !fault.empty()) return fail(fault);
    const std::string bytes = write_calc_file(file);
    // Proves that the reader accepts these bytes; the parsed value is not compared with the
    // original.
    if (const CalcFileParse back = parse_calc_file(bytes); !back.file)
        return fail("the calculation would not read back: line " + fmt_int(back.problem.line) + ", " +
                    back.problem.reason);

    if (!silent) {
        const QString root = setup.projects_root;
        if (root.isEmpty() || !QFileInfo(root).isDir())
            return fail("the projects folder " + s(root) + " does not exist");
        if (std::string why = ensure_folder(root, job_folder_name(project), folder); !why.empty()) return fail(why);
        if (std::string why = write_file_atomically(QDir(folder).filePath("data.inf"), data_inf_bytes(project));
            !why.empty())
            return fail(why);
        // Kept because `folder` moves down the tree from here, while the clean-up at the end still
        // needs the job's own folder.
        job_folder = folder;
        if (!project.building.empty()) {
            QString next;
            if (std::string why = ensure_folder(folder, building_folder_name(project), next); !why.empty())
                return fail(why);
            folder = next;
        }
        // Either level may be missing: with no building, the floor folder sits directly in the job
        // folder.
        if (!project.floor.empty()) {
            QString next;
            if (std::string why = ensure_folder(folder, floor_folder_name(project), next); !why.empty()) return fail(why);
            folder = next;
        }
        file_name = q(calc_file_name(project, setup.mode));
        // By now the folders exist and data.inf is written, so declining leaves those in place and
        // keeps only the old calculation file.
        if (interactive && QFileInfo::exists(QDir(folder).filePath(file_name))) {
            const auto answer = messages.ask("Calculation file exists",
                                             "Calculation file already exists.\n\rDo you want to overwrite file ?", false);
            if (answer != MessageSink::Answer::Yes) {
                SaveResult r;
                r.outcome = SaveResult::Outcome::Cancelled;
                return r;
            }
        }
        companions = companions_of(QDir(folder).filePath(file_name));
    }

    if (std::string why = write_file_atomically(QDir(folder).filePath(file_name), bytes); !why.empty())
        return fail(why);
    // What a save of the job cut off by a kill left beside its files goes at
    // the next save (folders of the tree, never a batch run's own folder).
    if (!silent) {
        remove_stale_temporaries(local_path(job_folder));
        // With neither building nor floor the two folders are the same, and one pass is enough.
        if (folder != job_folder) remove_stale_temporaries(local_path(folder));
    }

    if (interactive) messages.show("Success", "Calculation saved...", MessageIcon::Information);
    SaveResult r;
    r.outcome = SaveResult::Outcome::Saved;
    r.folder = folder;
    r.file_name = file_name;
    r.companions = companions;
    return r;
}

std::string corrupted_file_message(const QString& path, const FileProblem& problem) {
    std::string text = "Calculation file corrupted...\n\r" + s(path);
    if (problem.line > 0) text += ", line " + fmt_int(problem.line);
    text += ": " + problem.reason + ".";
    return text;
}

std::filesystem::path local_path(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

// `limit` must not be negative, because the cast to an unsigned type would make it huge. On
// failure `bytes` is emptied, and `why` may be null.
bool read_small_file(const QString& path, qint64 limit, QByteArray& bytes, QString* why) {
    std::string data;
    const std::string problem = read_regular_file(local_path(path), static_cast<std::size_t>(limit), data);
    if (!problem.empty()) {
        if (why) *why = QString::fromStdString(problem);
        bytes.clear();
        return false;
    }
    bytes = QByteArray(data.data(), static_cast<qsizetype>(data.size()));
    return true;
}

// The companion paths are filled in even when reading fails; `file` is set only on success, and
// `message` only on failure.
OpenResult read_calculation_file(const QString& path) {
    OpenResult out;
    out.companions = companions_of(path);
    std::string bytes;
    if (const std::string why = read_regular_file(local_path(path), kMaxFileBytes, bytes); !why.empty()) {
        out.message = corrupted_file_message(path, {0, "the file " + why});
        return out;
    }
    CalcFileParse parsed = parse_calc_file(bytes);
    if (!parsed.file) {
        out.message = corrupted_file_message(path, parsed.problem);
        return out;
    }
    out.file = std::move(parsed.file);
    return out;
}

}  // namespace mavrel::files
