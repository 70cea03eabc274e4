#pragma once

#include <QDateTime>
#include <QImage>
#include <string>
#include <vector>

#include "files/schedule.h"
#include "report/page_canvas.h"
#include "report/report_driver.h"

namespace mavrel::report {

// The choices of the schedule print settings window.
struct ScheduleOptions {
    bool overview = true;             // "Print overview of all the RC columns"
    bool ignore_failed = false;       // " Ignore RC columns which fail"
    bool ignore_not_required = false; // " Ignore RC columns where no Corvane® is required"
    bool take_off = true;             // "Print take-off"
    bool standard_rail_code = false;  // "Print 'standard' rail code"
    int copies = 1;
};

// Everything a schedule prints, gathered before the first sheet is drawn.
// Nothing here belongs to the open calculation: the folder's own values.
struct ScheduleSource {
    std::vector<files::ScheduleRow> rows;  // every calculation file of the folder, in list order
    std::string project_reference, project_name, project_name_2;
    files::FolderPlace place;
    ScheduleOptions options;
    bool master_copy_mode = false;
    bool plain_rail_code = false;  // the access code asks for the standard rail code
    std::string version_text;
    QDateTime printed_at;
    QImage logo;
};

// The project lines of the last calculation file that could be read.
void take_project_from_rows(ScheduleSource& source);

// Whether a row's values are printed under the ignore options.
bool schedule_row_wanted(const ScheduleOptions& options, const std::string& status);

// The rail code as a schedule shows it: decoded to the standard code when
// the access code or the master copy's tick asks for it (a code that does
// not decode is shown as stored).
std::string shown_rail_code(const ScheduleSource& source, const std::string& code);

// The sheets of a schedule, counted before the first is printed.
struct SchedulePlan {
    int overview_sheets = 0;
    int take_off_sheets = 0;
    std::vector<files::TakeOffLine> take_off;
    long long total = 0;
    int sheet_count() const { return overview_sheets + take_off_sheets; }
};
SchedulePlan plan_schedule(const ScheduleSource& source);

// Draws the planned sheets, one device page each.
void draw_schedule(QPainter& painter, QPagedPaintDevice& device, const PageModel& page, const ScheduleSource& source,
                   const SchedulePlan& plan);

// Prints each copy as a document of its own titled "Schedule" (a PDF holds
// one). Empty on success, else why not.
std::string print_schedule(const ScheduleSource& source, const ReportTarget& target);

}  // namespace mavrel::report
