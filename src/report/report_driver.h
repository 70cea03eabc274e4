#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "report/page_canvas.h"
#include "report/report_source.h"
#include "report/report_text.h"

class QPagedPaintDevice;

namespace mavrel::report {

// The sheets a report can have. A new kind of sheet is a new entry here,
// its page routine, and its place in plan_report.
enum class SheetKind { DesignInput, Conversion, Results, Layout };

struct Sheet {
    SheetKind kind = SheetKind::Results;
    ResultsSheetLines lines;  // the calculation lines on a results sheet or a design sheet's summary
    bool continued = false;   // a results sheet after the first: "Results (continued)"
};

// Every sheet of a report, counted before the first is printed so that each
// shows "n of m". Empty when the options leave nothing to print.
struct ReportPlan {
    std::vector<Sheet> sheets;
    bool results_only = false;  // a design without rail layout: its results on the first sheet, no layout sheet
};

// A design without rail layout: no rails ("NONE", "v > 2 vc"), a result
// status that has no layout (0, 3, 9), or no rails stated.
bool design_without_rail_layout(const DesignState& s);

ReportPlan plan_report(const ReportSource& source);

// Why the plan is empty, as the user is told.
std::string nothing_to_print_text(const ReportSource& source);

// The print job's title: "P100, column C12 (rev B)".
std::string job_title(const files::ProjectStrings& project);

// Draws the planned sheets, one device page each, starting on the page the
// painter is on.
void draw_report(QPainter& painter, QPagedPaintDevice& device, const PageModel& page, const ReportSource& source,
                 const ReportPlan& plan);

// A printer CUPS offers, by name, or a PDF file.
struct ReportTarget {
    QString printer_name;
    QString pdf_file;  // set: the report goes to this file
};

// Prints the plan at 600 dpi on A4, portrait, the copies of the options
// (a PDF holds one). A PDF is written whole or not at all. Empty on
// success, else why the report was not printed.
std::string print_report(const ReportSource& source, const ReportPlan& plan, const ReportTarget& target);

// One print job at 600 dpi on A4, portrait, on a printer (`copies` set) or
// into a PDF file written whole or not at all; `draw` draws its pages.
using PageDrawer = std::function<void(QPainter&, QPagedPaintDevice&, const PageModel&)>;
std::string print_document(const ReportTarget& target, const QString& title, int copies, const PageDrawer& draw);

// The page model of a device: its resolution and its non-printable strips.
PageModel page_model_of(const QPagedPaintDevice& device);

}  // namespace mavrel::report
