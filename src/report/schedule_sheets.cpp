// The rail schedule of a folder: overview sheets of its calculations and
// take-off sheets of the rails by code.

#include "report/schedule_sheets.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>

#include "design/rail_code.h"

namespace mavrel::report {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kSilver(192, 192, 192);
const QColor kScheduleGreen(0, 128, 0);
const QColor kScheduleRed(255, 0, 0);

constexpr double kCharacter = 0.062;  // inches a character of the row font is taken to need

std::size_t chars(const std::string& text) { return character_count(text); }

// Widths are reckoned from the character count, not measured, which suits the fixed-pitch font the
// rows switch on. Ten characters centred on 1.25 in start at 1.25 - 10 / 2 x 0.062 = 0.94 in. The
// cast to double keeps the half character of an odd count.
void text_centred(PageCanvas& c, double centre, double y, const std::string& text) {
    c.text_out(c.x(centre - static_cast<double>(chars(text)) / 2 * kCharacter), c.y(y), text);
}
// Three characters ending at 5.77 in start at 5.77 - 3 x 0.062 = 5.584 in, which lines up the last
// digits of a column.
void text_right(PageCanvas& c, double right, double y, const std::string& text) {
    c.text_out(c.x(right - static_cast<double>(chars(text)) * kCharacter), c.y(y), text);
}

// Draws the frame, title block and footer shared by both kinds of sheet. The sheet number and
// count are those of the caller's own part, so overview and take-off are numbered separately.
void schedule_header(PageCanvas& c, const ScheduleSource& s, int sheet, int count) {
    c.set_pen(Qt::black, 15);
    c.set_font(11, false);
    c.set_brush(Qt::white);
    // The white-filled frame comes first, since it would cover any rules or texts drawn before it.
    c.rectangle_in(0.236, 0.236, 8.032, 11.2);
    c.line_in(0.236, 0.571, 5.9055, 0.571);
    c.line_in(5.272, 0.9053, 5.9055, 0.9053);
    c.line_in(0.236, 1.24, 5.9055, 1.24);
    c.line_in(0.236, 1.574, 8.032, 1.574);
    for (double x : {1.752, 5.9055}) c.line_in(x, 0.236, x, 1.574);
    for (double x : {3.1365, 4.521}) c.line_in(x, 1.24, x, 1.574);
    c.line_in(5.272, 0.571, 5.272, 1.24);
    c.stretch_draw(QRect(QPoint(c.x(6.24), c.y(0.351)), QPoint(c.x(7.677), c.y(1.394))), s.logo);
    c.text_in(0.356, 0.321, "Project Ref:");
    c.text_in(0.356, 0.656, "Project Title:");
    c.text_in(0.356, 1.325, "Block/Building:");
    c.text_in(3.2565, 1.325, "Floor:");
    c.text_in(5.38, 0.65, "Sheet:");
    c.text_in(1.852, 0.321, s.project_reference);
    c.text_in(1.852, 0.656, s.project_name);
    c.text_in(1.852, 0.99, s.project_name_2);
    c.text_in(1.852, 1.325, s.place.building);
    c.text_in(4.621, 1.325, s.place.floor);
    c.text_in(5.38, 1.0, std::to_string(sheet) + " of " + std::to_string(count));
    c.set_font_size(7);
    c.text_in(0.236, 11.25, "Halvorn Corvane\xc2\xae Design Program, " + s.version_text);
    const std::string date = "Date: " + s.printed_at.toString("dd/MM/yyyy").toStdString() + "  (" +
                             s.printed_at.toString("hh:mm").toStdString() + ")";
    // The date text has 25 characters, so it starts at 8.35 - 25 x 0.062 = 6.8 in.
    c.text_in(8.35 - kCharacter * static_cast<double>(chars(date)), 11.25, date);
}

// The black rule under the headings from `left` to `right`, a silver one
// under each of `rules` rows, and the black column rules at `verticals`.
void rule_grid(PageCanvas& c, double left, double right, int rules, std::initializer_list<double> verticals) {
    c.set_pen(Qt::black, 20);
    c.line_in(left, 1.9, right, 1.9);
    c.set_pen(kSilver, 15);
    // Row i of text sits at 1.95 + 0.175 x i, between rule i and rule i + 1; the black rule at 1.9
    // in counts as rule 0.
    for (int n = 1; n <= rules; ++n) c.line_in(left, 1.9 + 0.175 * n, right, 1.9 + 0.175 * n);
    c.set_pen(Qt::black, 15);
    // The columns run one row past the last silver rule: with 3 rules, the last at 2.425 in, they
    // end at 2.6 in. Drawn last, they stay black where they cross the silver.
    for (double x : verticals) c.line_in(x, 1.68, x, 1.9 + 0.175 * (rules + 1));
}

// Rules of an overview sheet for `rules` rows of silver and the verticals.
void overview_grid(PageCanvas& c, int rules) {
    // This offset shifts the headings and rules together. overview_row uses fixed positions of its
    // own, so a change here has to be made there as well.
    constexpr double o = 0.35;
    c.set_font(10, true, kNavy);
    c.text_in(0.53 + o, 1.7, "Column ref.");
    c.text_in(2.4 + o, 1.7, "Status");
    c.text_in(4.0 + o, 1.7, "Rail code");
    c.text_in(5.08 + o, 1.7, "No. rails");
    c.text_in(5.8 + o, 1.7, "Locations");
    c.text_in(6.6 + o, 1.7, "Total qty");
    rule_grid(c, 0.27 + o, 7.32 + o, rules, {1.6 + o, 3.65 + o, 4.95 + o, 5.75 + o, 6.5 + o});
}

double status_left(const std::string& status) {
    if (status == "0") return 3.03 - 0.651;
    if (status == "1") return 3.03 - 0.558;
    if (status == "2" || status == "9") return 3.03 - 0.589;
    if (status == "3") return 3.03 - 0.713;
    return 3.03 - 0.899;
}

// Any status other than "0" and "1", an unknown one included, is shown in red.
QColor status_colour(const std::string& status) {
    if (status == "0") return kScheduleGreen;
    if (status == "1") return Qt::black;
    return kScheduleRed;
}

// Draws one file at its fixed place on the sheet. A file left out by the filters still uses up its
// row, which stays blank, so row numbers and sheet counts do not depend on the filters.
void overview_row(PageCanvas& c, const ScheduleSource& s, const files::ScheduleRow& r, int row) {
    const double y = 1.95 + 0.175 * row;
    c.set_font(7, false);
    c.set_font_fixed_pitch(true);
    c.set_brush_clear();
    // This test comes before the filters, so a file without usable figures is shown whatever the
    // options say. Its name comes from the column reference if it was read, else from the file
    // name.
    if (!r.read || !r.has_quantity()) {
        // A file that cannot be read keeps its row, marked, and adds nothing.
        const std::string name = r.read ? r.column_reference : QFileInfo(r.path).completeBaseName().toStdString();
        text_centred(c, 1.25, y, name);
        c.set_font_colour(kScheduleRed);
        c.text_in(3.03 - 0.589, y, "File not readable");
        c.set_font_colour(Qt::black);
        for (double x : {4.60, 5.62, 6.39, 7.20}) c.text_in(x, y, "---");
    } else if (schedule_row_wanted(s.options, r.status)) {
        text_centred(c, 1.25, y, r.column_reference);
        const std::string status = files::schedule_status_text(r.status);
        if (!status.empty()) {
            c.set_font_colour(status_colour(r.status));
            c.text_in(status_left(r.status), y, status);
            c.set_font_colour(Qt::black);
        }
        // Only these two statuses show a rail code and numbers; the others get dashes.
        if (r.status == "1" || r.status == "2") {
            text_centred(c, 4.70, y, shown_rail_code(s, r.rail_code));
            // The values behind these pointers or optionals may be used because has_quantity()
            // held above.
            text_right(c, 5.77, y, std::to_string(*r.rails_per_location));
            text_right(c, 6.52, y, std::to_string(*r.number_of_locations));
            text_right(c, 7.35, y, std::to_string(r.quantity()));
        } else {
            for (double x : {4.60, 5.62, 6.39, 7.20}) c.text_in(x, y, "---");
        }
    }
    // Pitch and colour are put back, so later texts on the sheet are not affected by this row.
    c.set_font_fixed_pitch(false);
}

void take_off_grid(PageCanvas& c, int rows) {
    // The take-off rows in draw_schedule add the same 1.0 to their own positions; both have to
    // change together.
    constexpr double o = 1.0;
    c.set_font(11, true, kNavy);
    c.text_in(2.5 + o, 1.7, "Rail code");
    c.text_in(4.7 + o, 1.7, "Quantity");
    rule_grid(c, 1.8 + o, 6.0 + o, rows, {4.0 + o});
}

}  // namespace

// Each readable row overwrites the one before, so the last readable file names the project. With
// no readable file the fields keep what they held.
void take_project_from_rows(ScheduleSource& source) {
    for (const files::ScheduleRow& r : source.rows) {
        if (!r.read) continue;
        source.project_reference = r.project_reference;
        source.project_name = r.project_name;
        source.project_name_2 = r.project_name_2;
    }
}

// The two filters work separately: one drops "2", "3", "4", "5" and "9", the other drops "0".
// Status "1" and any unknown status pass whatever is ticked.
bool schedule_row_wanted(const ScheduleOptions& o, const std::string& status) {
    if (o.ignore_failed && (status == "2" || status == "3" || status == "4" || status == "5" || status == "9"))
        return false;
    return !(o.ignore_not_required && status == "0");
}

// The code is decoded when plain_rail_code is set, or when master copy mode and the 'standard'
// option are both on; the option alone changes nothing. A code that cannot be decoded is printed
// as it stands.
std::string shown_rail_code(const ScheduleSource& s, const std::string& code) {
    if (!(s.plain_rail_code || (s.master_copy_mode && s.options.standard_rail_code))) return code;
    return decode_rail_code(code).value_or(code);
}

// Works out the sheets and the take-off once, so that drawing and all copies share the same
// figures. A part that is not ticked keeps the plan's starting values.
SchedulePlan plan_schedule(const ScheduleSource& source) {
    SchedulePlan plan;
    if (source.options.overview)
        plan.overview_sheets = files::sheets_for(static_cast<long long>(source.rows.size()), files::kOverviewRowsPerSheet);
    if (source.options.take_off) {
        // Built from every file of the folder, whether or not the overview is printed.
        plan.take_off = files::build_take_off(source.rows, true);
        plan.total = files::take_off_total(plan.take_off);
        // The minimum of one sheet means that an empty take-off still prints its heading and
        // total.
        plan.take_off_sheets = std::max(1, files::sheets_for(static_cast<long long>(plan.take_off.size()),
                                                             files::kTakeOffRowsPerSheet));
    }
    return plan;
}

// Draws the overview sheets and then the take-off sheets on one painter. The plan must come from
// the same source, because its sheet counts decide which rows are indexed.
void draw_schedule(QPainter& painter, QPagedPaintDevice& device, const PageModel& page, const ScheduleSource& source,
                   const SchedulePlan& plan) {
    bool first = true;
    const auto new_sheet = [&] {
        // The painter starts on a page already, so only later sheets ask for a new one. The flag
        // is shared by both parts, which puts the first take-off sheet on its own page after an
        // overview.
        if (!first) device.newPage();
        first = false;
    };
    const int files = static_cast<int>(source.rows.size());
    for (int sheet = 1; sheet <= plan.overview_sheets; ++sheet) {
        new_sheet();
        PageCanvas c(painter, page);
        schedule_header(c, source, sheet, plan.overview_sheets);
        const int from = (sheet - 1) * files::kOverviewRowsPerSheet;
        // The last sheet takes what is left over; earlier ones are full.
        const int rows = std::min(files::kOverviewRowsPerSheet, files - from);
        // When three files fit on the first sheet it gets two silver rules, and its columns end at
        // 1.9 + 0.175 x 3 = 2.425 in, at the foot of the third row.
        overview_grid(c, sheet == 1 ? std::min(files::kOverviewRowsPerSheet, files - 1) : rows);
        for (int i = 0; i < rows; ++i) overview_row(c, source, source.rows[static_cast<std::size_t>(from + i)], i);
    }
    const int lines = static_cast<int>(plan.take_off.size());
    for (int sheet = 1; sheet <= plan.take_off_sheets; ++sheet) {
        new_sheet();
        PageCanvas c(painter, page);
        schedule_header(c, source, sheet, plan.take_off_sheets);
        const int from = (sheet - 1) * files::kTakeOffRowsPerSheet;
        const int rows = std::max(0, std::min(files::kTakeOffRowsPerSheet, lines - from));
        take_off_grid(c, rows);
        c.set_font(7, false);
        c.set_font_fixed_pitch(true);
        c.set_brush_clear();
        for (int i = 0; i < rows; ++i) {
            const files::TakeOffLine& l = plan.take_off[static_cast<std::size_t>(from + i)];
            const double y = 1.95 + 0.175 * i;
            text_centred(c, 2.84 + 1.0, y, shown_rail_code(source, l.rail_code));
            text_right(c, 5.08 + 1.0, y, std::to_string(l.quantity));
        }
        // The total belongs to the last take-off sheet only, one blank row below its lines. With 4
        // lines the last is at 2.475 in, the columns end at 2.775 in and the total is at 2.825 in.
        // kTakeOffRowsPerSheet has to leave room for this above the frame's foot.
        if (sheet == plan.take_off_sheets) {
            const double y = 1.95 + 0.175 * (rows + 1);
            c.set_font_bold(true);
            c.text_in(2.53 + 1.0, y, "TOTAL NUMBER OF RAILS:");
            text_right(c, 5.08 + 1.0, y, std::to_string(plan.total));
            c.set_font_bold(false);
        }
        c.set_font_fixed_pitch(false);
    }
}

// Returns an empty text on success, else the message to show. The project fields are printed as
// they are in the source, so take_project_from_rows has to run beforehand if they are to come from
// the files.
std::string print_schedule(const ScheduleSource& source, const ReportTarget& target) {
    const SchedulePlan plan = plan_schedule(source);
    if (plan.sheet_count() == 0) return "there is nothing to print";
    // A PDF file is written once, whatever the copies say. On a printer each copy is a whole
    // document of its own, so its sheets come out in order; a count below 1 is taken as 1.
    const int documents = target.pdf_file.isEmpty() ? std::max(1, source.options.copies) : 1;
    for (int copy = 0; copy < documents; ++copy) {
        const std::string error =
            print_document(target, QStringLiteral("Schedule"), 1,
                           [&](QPainter& painter, QPagedPaintDevice& device, const PageModel& page) {
                               draw_schedule(painter, device, page, source, plan);
                           });
        // The first failure ends the run, and the remaining copies are not tried.
        if (!error.empty()) return error;
    }
    return {};
}

}  // namespace mavrel::report
