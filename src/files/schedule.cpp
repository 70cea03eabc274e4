#include "files/schedule.h"

#include <QDir>
#include <algorithm>
#include <map>

#include "design/cp1252.h"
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

// Strips ".job" from a folder name of the tree.
std::string without_job_extension(const QString& name) {
    QString n = name;
    if (n.endsWith(".job", Qt::CaseInsensitive)) n.chop(4);
    return n.toStdString();
}

}  // namespace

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
    QDir dir(folder);
    QStringList names = dir.entryList({"*.jzq"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names) paths << dir.filePath(name);
    return paths;
}

ScheduleRow read_schedule_row(const QString& path) {
    ScheduleRow row;
    row.path = path;
    QByteArray bytes;
    QString why;
    if (!read_small_file(path, kMaxFileBytes, bytes, &why)) {
        row.problem = "the file " + why.toStdString();
        return row;
    }
    const TextLines text = split_lines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (text.lines.size() < 13 || text.lines[0] != "*** Project information ***") {
        row.problem = "not a calculation file";
        return row;
    }
    const auto line = [&](std::size_t number) { return cp1252_to_utf8(text.lines[number - 1]); };
    row.read = true;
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
    if (row.rails_per_location)
        row.number_of_locations = count(row.locations_text, kLocationsRange, "line 13 (number of locations)");
    return row;
}

std::vector<ScheduleRow> read_schedule_rows(const QStringList& files) {
    std::vector<ScheduleRow> rows;
    rows.reserve(static_cast<std::size_t>(files.size()));
    for (const QString& f : files) rows.push_back(read_schedule_row(f));
    return rows;
}

FolderPlace building_and_floor(const QString& folder, const QString& projects_folder) {
    FolderPlace place;
    const QString relative = QDir(projects_folder).relativeFilePath(folder);
    if (projects_folder.isEmpty() || relative.startsWith("..") || QDir::isAbsolutePath(relative)) return place;
    for (const QString& part : relative.split('/', Qt::SkipEmptyParts)) {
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
    return static_cast<int>((rows + rows_per_sheet - 1) / rows_per_sheet);
}

std::string csv_field(const std::string& text) {
    // A spreadsheet takes a field that starts as a formula does for one
    // ("=HYPERLINK(...)"); a leading apostrophe keeps it text.
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    std::string out = formula ? "\"'" : "\"";
    for (char c : text) {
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
        record({r.status, r.column_reference, r.rails_text, r.rail_code, r.spacing_text, r.locations_text,
                r.has_quantity() ? std::to_string(r.quantity()) : std::string()});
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
