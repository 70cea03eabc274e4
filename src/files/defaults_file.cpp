/*
 * Converts the default values between a struct and the fixed-order lines of defaults.cfg, and
 * passes them on to the design settings and the project tree. A value is known only by its line
 * number, so defaults_bytes and defaults_from_bytes must keep the same order. Reading falls back
 * to the built-in values with a message, and writing replaces the file as a whole. Nothing is kept
 * between calls: read_defaults and projects_folder read the file again each time.
 */
#include "defaults_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "design/cp1252.h"
#include "design/text_number.h"
#include "files/calc_io.h"
#include "files/text_lines.h"

namespace mavrel::files {

namespace {

// The file holds 22 short lines; anything far larger is not it.
constexpr qint64 kMaxDefaultsBytes = 64 * 1024;

const char* flag(bool on) { return on ? "1" : "0"; }

}  // namespace

std::string defaults_bytes(const Defaults& d) {
    std::string out;
    const auto line = [&out](std::string_view text) {
        append_cp1252(out, text);
        out += "\r\n";
    };
    for (bool on : d.allowed_diameter) line(flag(on));
    line(flag(d.show_help_panel));
    line(flag(d.no_distance_limit_for_cantilevers));
    line(d.projects_folder);
    line(d.fyv);
    line(d.access_code);
    for (const std::string& c : d.company) line(c);
    line(d.logo_file);
    line(flag(d.date_hidden));
    line(flag(d.ribbed));
    line(flag(d.limit_wall_return));
    return out;
}

Defaults defaults_from_bytes(std::string_view bytes) {
    const TextLines text = split_lines(bytes);
    // `n` counts from 1, as the line numbers in the header do. A line past the end reads as empty
    // text, so a file of 12 lines gives an empty logo_file, not the built-in "#".
    const auto line = [&](std::size_t n) {
        return n <= text.lines.size() ? cp1252_to_utf8(text.lines[n - 1]) : std::string();
    };
    Defaults d;
    for (std::size_t i = 0; i < 7; ++i) d.allowed_diameter[i] = line(i + 1) == "1";
    d.show_help_panel = line(8) == "1";
    d.no_distance_limit_for_cantilevers = line(9) == "1";
    d.projects_folder = line(10);
    d.fyv = line(11);
    d.access_code = line(12);
    for (std::size_t i = 0; i < 6; ++i) d.company[i] = line(13 + i);
    d.logo_file = line(19);
    d.date_hidden = line(20) == "1";
    d.ribbed = line(21) != "0";
    d.limit_wall_return = line(22) != "0";
    return d;
}

DefaultsRead read_defaults(const QString& data_folder) {
    DefaultsRead r;
    const QString path = QDir(data_folder).filePath(kDefaultsFileName);
    // Puts the built-in values back, so a caller can use `values` without looking at `problem`
    // first.
    const auto fail = [&](const QString& why) {
        r.values = Defaults{};
        r.problem = "defaults.cfg file corrupted...\n\r" + path.toStdString() + ": " + why.toStdString() +
                    ".\n\rThe built-in default values are used.";
        return r;
    };
    QByteArray bytes;
    QString why;
    if (!read_small_file(path, kMaxDefaultsBytes, bytes, &why)) return fail(why);
    r.values = defaults_from_bytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return r;
}

std::string write_defaults(const QString& data_folder, const Defaults& d) {
    const std::string why = write_file_atomically(QDir(data_folder).filePath(kDefaultsFileName), defaults_bytes(d));
    if (why.empty()) return {};
    return "Default values not saved correctly...\n\r" + why;
}

QString projects_folder(const QString& data_folder) {
    const DefaultsRead r = read_defaults(data_folder);
    if (!r.problem.empty() || r.values.projects_folder == kNoProjectsFolder) return {};
    return QString::fromStdString(r.values.projects_folder);
}

ProjectsRoot prepare_projects_root(const std::string& line) {
    ProjectsRoot root;
    root.folder = QString::fromStdString(line);
    // The state stays NotDefined, which tells "nothing chosen" apart from a chosen folder that is
    // gone (Missing).
    if (line.empty() || line == kNoProjectsFolder) return root;
    const QDir folder(root.folder);
    if (!QFileInfo(root.folder).isDir()) {
        root.state = ProjectsRoot::State::Missing;
        return root;
    }
    // mkdir also returns false when the folder is already there, so its result says nothing
    // useful. The isDir test below decides, and it looks at "Calcs" only, because the project tree
    // lives there.
    folder.mkdir(kCalcsFolderName);
    folder.mkdir(kDxfFolderName);
    if (!QFileInfo(folder.filePath(kCalcsFolderName)).isDir()) {
        // A projects folder we cannot write into has no tree to show.
        root.state = ProjectsRoot::State::Missing;
        return root;
    }
    root.state = ProjectsRoot::State::Ready;
    root.calcs = folder.filePath(kCalcsFolderName);
    return root;
}

// `fyv_problem` is written only on a bad line and never cleared here, so the caller passes it in
// empty. With a null pointer a bad line is passed over without a message.
void apply_defaults(const Defaults& d, Settings& settings, std::string* fyv_problem) {
    settings.allowed_diameter = d.allowed_diameter;
    settings.show_help_panel = d.show_help_panel;
    settings.no_distance_limit_for_cantilevers = d.no_distance_limit_for_cantilevers;
    // Zero and negative numbers are refused like text: "500" sets 500, while "0" keeps the fyv
    // already in `settings`, which is the number the message quotes.
    if (const auto fyv = parse_whole_number(d.fyv); fyv && *fyv > 0) {
        settings.fyv = *fyv;
    } else if (fyv_problem) {
        *fyv_problem = "defaults.cfg: fyv \"" + d.fyv + "\" is not a whole number; fyv = " +
                       std::to_string(settings.fyv) + " N/mm\xC2\xB2 is used until the default values are saved.";
    }
    settings.stud_surface = d.ribbed ? StudSurface::Ribbed : StudSurface::Smooth;
    settings.limit_wall_return = d.limit_wall_return;
}

}  // namespace mavrel::files
