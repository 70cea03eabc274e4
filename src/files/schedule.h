#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace mavrel::files {

// One calculation file of a schedule: the lines the schedules read of it
// (2 status, 3 to 5 project, 6 column, 10 rails per location, 11 rail code,
// 12 spacing text, 13 locations), as text in UTF-8.
struct ScheduleRow {
    QString path;
    bool read = false;  // the file could be read as far as line 13
    std::string status, project_reference, project_name, project_name_2, column_reference;
    std::string rails_text, rail_code, spacing_text, locations_text;
    std::optional<int> rails_per_location, number_of_locations;
    std::string problem;  // why the row has no quantity

    // A row whose rails and locations are whole numbers.
    bool has_quantity() const { return rails_per_location.has_value() && number_of_locations.has_value(); }
    long long quantity() const {
        return has_quantity() ? static_cast<long long>(*rails_per_location) * *number_of_locations : 0;
    }
};

// Status texts of the overview ("" for a status without one).
std::string schedule_status_text(const std::string& status);

// The calculation files ("*.jzq", any case) lying directly in `folder`,
// sorted by name; sub-folders are not searched.
QStringList collect_calculation_files(const QString& folder);

// Lines 1 to 13 of one calculation file; a row that cannot be read, or whose
// line 10 or 13 is no whole number, says why in `problem`.
ScheduleRow read_schedule_row(const QString& path);
std::vector<ScheduleRow> read_schedule_rows(const QStringList& files);

// Building and floor of a folder of the project tree, from the folder names
// below the projects folder ("Building A.job", "Floor 3.job"); empty where
// the path has none.
struct FolderPlace {
    std::string building, floor;
};
FolderPlace building_and_floor(const QString& folder, const QString& projects_folder);

// One line of the take-off: a rail code and the rails of that code.
struct TakeOffLine {
    std::string rail_code;
    long long quantity = 0;
    bool operator==(const TakeOffLine&) const = default;
};
// The rows' quantities summed by rail code, in the order the schedules sort
// their rail lines. `rail_rows_only`: only columns that need rails (status
// "1") count, as on the printed take-off; else every row with a quantity.
std::vector<TakeOffLine> build_take_off(const std::vector<ScheduleRow>& rows, bool rail_rows_only);
long long take_off_total(const std::vector<TakeOffLine>& lines);

// Sheets of the printed schedule.
inline constexpr int kOverviewRowsPerSheet = 50;
inline constexpr int kTakeOffRowsPerSheet = 45;
int sheets_for(long long rows, int rows_per_sheet);  // rounded up

// One field of the export file: in double quotes, an embedded quote doubled.
std::string csv_field(const std::string& text);

// The schedule export file "schedule.sch" (UTF-8 here; written in
// Windows-1252, CR LF): one record per file, the separator, the project
// line, one line per rail code.
struct ScheduleExport {
    std::string text;
    std::string project_reference, project_name, project_name_2;
};
ScheduleExport schedule_export_text(const std::vector<ScheduleRow>& rows, const FolderPlace& place);

inline constexpr const char* kScheduleExportFileName = "schedule.sch";

// Writes "schedule.sch" into the folder, whole or not at all; empty on
// success, else why not.
std::string write_schedule_export(const QString& folder, const std::string& text);

}  // namespace mavrel::files
