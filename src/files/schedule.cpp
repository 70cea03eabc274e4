/*
 * Turns a folder of calculation files into schedule rows, a take-off summed by rail code and the
 * text of an export file. Paths from collect_calculation_files go to read_schedule_rows, whose
 * rows feed build_take_off and schedule_export_text; write_schedule_export then puts the finished
 * text on disk. Text is UTF-8 in memory, converted from Windows-1252 on reading and back on
 * writing. A file that fails still yields a row, with the reason in `problem`, so later steps test
 * `read` and has_quantity() instead of expecting an error.
 */
#include "files/schedule.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <thread>
#include <map>

#include "design/cp1252.h"
#include "design/disk_files.h"
#include "design/field_values.h"
#include "design/text_number.h"
#include "files/calc_io.h"
#include "files/text_lines.h"

namespace mavrel::files {

namespace {

std::string trimmed(std::string_view text) {
    std::size_t from = 0, to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t')) --to;
    return std::string(text.substr(from, to - from));
}

// Only A to Z are folded, whatever the locale. std::equal gets both ends, so texts of different
// length are unequal and neither is read past its end.
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

// Strips ".job" from a folder name of the tree.
std::string without_job_extension(const QString& name) {
    QString n = name;
    if (n.endsWith(".job", Qt::CaseInsensitive)) n.chop(4);
    return n.toStdString();
}

}  // namespace

// The status is compared as text, so it must come without blanks, as read_schedule_row leaves it.
std::string schedule_status_text(const std::string& status) {
    if (status == "0") return "No Corvane\xc2\xae required";
    if (status == "1") return "Corvane\xc2\xae required";
    if (status == "2" || status == "9") return "Fail at column face";
    if (status == "3") return "Fail at first perimeter";
    if (status == "4") return "Fail (more that 8 perimeters)";
    if (status == "5") return "Fail (rail spacing too small)";
    return "";
}

QStringList collect_calculation_files(const QString& folder) {
    // What QDir lists of "*.jzq" (case ignored) with files, hidden and
    // system entries: every entry of that name but a folder, a link
    // followed; in name order. Read straight from the directory, as an
    // object an entry costs more than the reading in a folder of thousands.
    QStringList names;
    // A folder that cannot be opened gives an empty list, the same as a folder without
    // calculations.
    if (DIR* dir = ::opendir(local_path(folder).c_str())) {
        const int dir_fd = ::dirfd(dir);
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            // The length test comes first because size() - 4 would wrap round for a shorter name
            // and substr would throw.
            if (name.size() < 4 || !equal_ignoring_ascii_case(name.substr(name.size() - 4), ".jzq")) continue;
            bool folder_entry = entry->d_type == DT_DIR;
            // The entry type spares a stat for plain files and folders. Links, and entries on file
            // systems that report no type, are looked up with flags 0, which follows a link. If
            // that fails, as for a link to nothing, the name stays in the list.
            if (entry->d_type != DT_REG && entry->d_type != DT_DIR) {
                struct stat st {};
                folder_entry = ::fstatat(dir_fd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
            }
            if (!folder_entry) names << QFile::decodeName(entry->d_name);
        }
        ::closedir(dir);
    }
    // readdir promises no order. The comparison is case-sensitive, so "B.jzq" comes before
    // "a.jzq".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    const QDir dir(folder);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names) paths << dir.filePath(name);
    return paths;
}

ScheduleRow read_schedule_row(const QString& path) {
    ScheduleRow row;
    row.path = path;
    // The lines split from `bytes` are views into it, so it has to live as long as they are used.
    std::string bytes;
    if (const std::string why = read_regular_file(local_path(path), kMaxFileBytes, bytes); !why.empty()) {
        row.problem = "the file " + why;
        return row;
    }
    // Lines 1 to 13 are all the schedule reads.
    const TextLines text = split_lines(bytes, 13);
    // The count is tested before any line is taken, which keeps lines[0] here and line(13) below
    // within range.
    if (text.lines.size() < 13 || text.lines[0] != "*** Project information ***") {
        row.problem = "not a calculation file";
        return row;
    }
    // Takes the line number as counted in the file, from 1, and copies the line out as UTF-8.
    const auto line = [&](std::size_t number) { return cp1252_to_utf8(text.lines[number - 1]); };
    // Set before the counts are parsed: a row with a bad count keeps its texts for display and
    // export and only lacks a quantity.
    row.read = true;
    // build_take_off compares the status with exactly "1", so blanks round it would drop the row
    // from the printed take-off.
    row.status = trimmed(line(2));
    row.project_reference = line(3);
    row.project_name = line(4);
    row.project_name_2 = line(5);
    row.column_reference = line(6);
    row.rails_text = line(10);
    row.rail_code = line(11);
    row.spacing_text = line(12);
    row.locations_text = line(13);
    // A count the program never writes is no count: the row adds nothing.
    const auto count = [&](const std::string& text, const ValueRange& range, const char* what) -> std::optional<int> {
        const std::optional<int> v = parse_whole_number(text);
        if (!v) row.problem = std::string(what) + " is no whole number";
        else if (!within(range, *v)) row.problem = std::string(what) + " must lie " + range_text(range) + ", not " + text;
        else return v;
        return std::nullopt;
    };
    row.rails_per_location = count(row.rails_text, kRailsPerLocationRange, "line 10 (rails per location)");
    // The second count is tried only after a good first one, so `problem` keeps the first reason
    // instead of being overwritten.
    if (row.rails_per_location)
        row.number_of_locations = count(row.locations_text, kLocationsRange, "line 13 (number of locations)");
    return row;
}

// Row i belongs to files[i] whichever thread reads it: the vector has its full size before any
// thread starts, and no two threads write the same element.
std::vector<ScheduleRow> read_schedule_rows(const QStringList& files) {
    const std::size_t count = static_cast<std::size_t>(files.size());
    std::vector<ScheduleRow> rows(count);
    // A file costs the system an open, a read and a close, which a few
    // threads share when a folder holds thousands; each row is its own file's.
    constexpr std::size_t kBatch = 64;
    // fetch_add hands each batch to one thread only. With 130 files the batches start at 0, 64 and
    // 128, the last one ends at 130, and a thread that draws 192 or more stops.
    std::atomic<std::size_t> next{0};
    const auto read_some = [&] {
        for (std::size_t from; (from = next.fetch_add(kBatch)) < count;)
            for (std::size_t i = from; i < std::min(count, from + kBatch); ++i)
                rows[i] = read_schedule_row(files[static_cast<qsizetype>(i)]);
    };
    // Below 256 files the caller reads alone. hardware_concurrency may return 0 when the number is
    // unknown, which also gives no helpers.
    const std::size_t helpers = count < 4 * kBatch ? 0 : std::min<std::size_t>(3, std::thread::hardware_concurrency() / 2);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(read_some);
    // The calling thread takes batches too, so all the files are read even without helpers.
    read_some();
    // The helpers use `rows`, `next` and `files` by reference, so they must end before this
    // function returns.
    for (std::thread& t : threads) t.join();
    return rows;
}

FolderPlace building_and_floor(const QString& folder, const QString& projects_folder) {
    FolderPlace place;
    const QString relative = QDir(projects_folder).relativeFilePath(folder);
    // A folder outside the projects folder comes back as a path that climbs with ".." or stays
    // absolute; its names say nothing about a building, so the place stays empty.
    if (projects_folder.isEmpty() || relative.startsWith("..") || QDir::isAbsolutePath(relative)) return place;
    for (const QString& part : relative.split('/', Qt::SkipEmptyParts)) {
        // mid(9) skips "Building " and mid(6) skips "Floor ": "Building A.job" gives "A" and
        // "Floor 3.job" gives "3". The prefixes are case-sensitive, and a deeper folder of the
        // same kind replaces the one above it.
        if (part.startsWith("Building ")) place.building = without_job_extension(part.mid(9));
        else if (part.startsWith("Floor ")) place.floor = without_job_extension(part.mid(6));
    }
    return place;
}

std::vector<TakeOffLine> build_take_off(const std::vector<ScheduleRow>& rows, bool rail_rows_only) {
    // Keyed as the rail lines sort: the code, then the "*" that ends it.
    std::map<std::string, long long> sums;
    for (const ScheduleRow& r : rows) {
        if (!r.read || !r.has_quantity() || (rail_rows_only && r.status != "1")) continue;
        // The "*" changes the order when one code begins another: a blank sorts before "*", so "R1
        // x" comes ahead of "R1", where the bare codes would sort the other way.
        sums[r.rail_code + "*"] += r.quantity();
    }
    std::vector<TakeOffLine> lines;
    lines.reserve(sums.size());
    for (const auto& [key, quantity] : sums) lines.push_back({key.substr(0, key.size() - 1), quantity});
    return lines;
}

long long take_off_total(const std::vector<TakeOffLine>& lines) {
    long long total = 0;
    for (const TakeOffLine& l : lines) total += l.quantity;
    return total;
}

int sheets_for(long long rows, int rows_per_sheet) {
    if (rows <= 0) return 0;
    // Adding one less than a full sheet rounds up: 51 rows at 50 a sheet give 100 / 50 = 2, and 50
    // rows give 99 / 50 = 1. `rows_per_sheet` must be above 0.
    return static_cast<int>((rows + rows_per_sheet - 1) / rows_per_sheet);
}

std::string csv_field(const std::string& text) {
    // A spreadsheet takes a field that starts as a formula does for one
    // ("=HYPERLINK(...)"); a leading apostrophe keeps it text.
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    std::string out = formula ? "\"'" : "\"";
    for (char c : text) {
        // A quote within the field is written twice, so a"b becomes "a""b" and does not end the
        // field early.
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

ScheduleExport schedule_export_text(const std::vector<ScheduleRow>& rows, const FolderPlace& place) {
    ScheduleExport e;
    const auto record = [&e](std::initializer_list<std::string> fields) {
        bool first = true;
        for (const std::string& f : fields) {
            if (!first) e.text += ',';
            e.text += csv_field(f);
            first = false;
        }
        e.text += "\r\n";
    };
    for (const ScheduleRow& r : rows) {
        if (!r.read) continue;
        // Seven fields, as many as the separator record has. A row without a quantity leaves the
        // last one empty instead of writing 0.
        record({r.status, r.column_reference, r.rails_text, r.rail_code, r.spacing_text, r.locations_text,
                r.has_quantity() ? std::to_string(r.quantity()) : std::string()});
        // Each row read overwrites these, so the project line carries the texts of the last
        // readable file; with none they stay empty.
        e.project_reference = r.project_reference;
        e.project_name = r.project_name;
        e.project_name_2 = r.project_name_2;
    }
    record({"#", "#", "#", "#", "#", "#", "#"});
    record({e.project_reference, e.project_name, e.project_name_2, place.building, place.floor});
    for (const TakeOffLine& l : build_take_off(rows, false)) record({l.rail_code, std::to_string(l.quantity)});
    return e;
}

std::string write_schedule_export(const QString& folder, const std::string& text) {
    return write_file_atomically(QDir(folder).filePath(kScheduleExportFileName), utf8_to_cp1252(text));
}

}  // namespace mavrel::files
