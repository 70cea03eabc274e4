// The frame of every sheet: the header block with the project, the logo box
// with the company lines, and the footer.

#include "report/report_pages.h"

#include "design/disk_files.h"
#include "files/maker.h"

#include <QFileInfo>

namespace mavrel::report {

namespace {

// Centres the text about 7.0 in by an estimated width: 10 characters at 0.053 start 5 * 0.053 =
// 0.265 in to the left, at 6.735 in.
void centred_company_line(PageCanvas& c, double y, const std::string& text, double inches_per_character) {
    const double ppi = c.page().print_ppi_x;
    const int left = static_cast<int>(7.0 * ppi) -
                     static_cast<int>(static_cast<double>(character_count(text)) / 2 * inches_per_character * ppi);
    c.text_out(left, c.y(y), text);
}

void logo_box(PageCanvas& c, const ReportSource& source) {
    const CompanyDetails& company = source.company;
    // Without a company name the built-in logo fills the box alone; returning here leaves the font
    // size as it was.
    if (company.name.empty()) {
        const QRect box(QPoint(c.x(6.24), c.y(0.551)), QPoint(c.x(7.677), c.y(1.594)));
        c.stretch_draw(box, source.builtin_logo);
        return;
    }
    c.set_font_size(7);
    const QImage logo = logo_picture(source.company, source.builtin_logo);
    if (!logo.isNull()) {
        const double h = logo.height(), w = logo.width();
        double left = 0, top = 0, right = 0, bottom = 0;
        // A picture taller than wide is fixed at 0.675 in high and centred on 6.975 in: 100 by 200
        // pixels gives a width of 0.3375 in. Otherwise the width is fixed at 0.937 in and the
        // height follows, centred on 0.6375 in, the middle of the tall picture's span too.
        if (h > w) {
            const double scale = 0.675 / h;
            left = 6.975 - w * scale / 2;
            right = left + w * scale;
            top = 0.3;
            bottom = 0.975;
        } else {
            const double scale = 0.937 / w;
            left = 6.49;
            right = 7.427;
            top = 0.6375 - h * scale / 2;
            bottom = top + h * scale;
        }
        c.stretch_draw(QRect(QPoint(c.x(left), c.y(top)), QPoint(c.x(right), c.y(bottom))), logo);
    }
    // The lines have fixed heights, so an empty one leaves its gap and the others do not move up.
    centred_company_line(c, 1.1, company.name, 0.053);
    centred_company_line(c, 1.23, company.address, 0.053);
    centred_company_line(c, 1.36, company.address_2, 0.053);
    centred_company_line(c, 1.49, company.town, 0.053);
    centred_company_line(c, 1.62, company.post_code, 0.06);
    centred_company_line(c, 1.75, "Telephone:" + company.telephone, 0.053);
    c.set_font_size(11);
}

}  // namespace

// Gives a null image when no logo is chosen, which logo_box takes as nothing to draw; "#" selects
// the built-in one.
QImage logo_picture(const CompanyDetails& company, const QImage& builtin_logo) {
    const std::string& file = company.logo_file;
    if (file.empty()) return {};
    if (file == "#") return builtin_logo;
    // A logo file that cannot be read prints no picture rather than stopping the report.
    return read_picture_file(file);
}

QImage read_picture_file(const std::string& path) {
    constexpr std::size_t kMaxPictureBytes = 64 << 20;
    std::string bytes;
    // A non-empty result from read_regular_file is treated as failure. The limit of 64 << 20 bytes
    // also keeps the size within the int that fromData is given.
    if (path.empty() || !read_regular_file(path, kMaxPictureBytes, bytes).empty()) return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}

void print_page_frame(PageCanvas& c, const ReportSource& source, int sheet_number, int sheet_count) {
    c.set_pen(Qt::black, 15);
    c.set_brush(Qt::white);
    c.set_font(11);
    // The frame is filled white, so it has to come before the lines, logo and texts it would
    // otherwise cover. Its pen and white brush are still set on return.
    c.rectangle_in(0.236, 0.236, 8.032, 11.2);

    // Grid lines and texts are tied by hand: labels start 0.12 in and values 0.1 in right of their
    // cell's line, both about 0.085 in below its top (REV apart). Move a line and its texts must
    // move too.
    c.line_in(0.236, 0.571, 5.9055, 0.571);
    c.line_in(5.472, 0.9053, 5.9055, 0.9053);
    c.line_in(0.236, 1.24, 5.9055, 1.24);
    c.line_in(0.236, 1.574, 5.9055, 1.574);
    c.line_in(0.236, 1.909, 8.032, 1.909);
    c.line_in(1.752, 0.236, 1.752, 1.909);
    c.line_in(5.9055, 0.236, 5.9055, 1.909);
    c.line_in(3.1365, 1.24, 3.1365, 1.909);
    c.line_in(4.521, 1.24, 4.521, 1.909);
    c.line_in(5.472, 0.571, 5.472, 1.24);

    logo_box(c, source);

    const files::ProjectStrings& p = source.project;
    c.text_in(0.356, 0.321, "Project Ref:");
    c.text_in(1.852, 0.321, p.project_reference);
    c.text_in(0.356, 0.656, "Project Title:");
    c.text_in(1.852, 0.656, p.project_name);
    c.text_in(1.852, 0.99, p.project_name_2);
    c.text_in(0.356, 1.325, "Block/Building:");
    c.text_in(1.852, 1.325, p.building);
    c.text_in(3.2565, 1.325, "Floor:");
    c.text_in(4.621, 1.325, p.floor);
    c.text_in(0.356, 1.659, "Column Ref:");
    c.text_in(1.852, 1.659, p.column_reference);
    c.text_in(3.2565, 1.659, "Sheet:");
    c.text_in(4.621, 1.659, std::to_string(sheet_number) + " of " + std::to_string(sheet_count));
    c.text_in(5.532, 0.656, "REV");
    c.text_in(5.642, 0.99, p.revision.empty() ? std::string("-") : p.revision);

    c.set_font_size(7);
    c.stretch_draw(QRect(QPoint(c.x(0.3), c.y(11.22)), QPoint(c.x(0.5256), c.y(11.38))), source.builtin_logo);
    c.text_in(0.622, 11.25,
              std::string("Corvane\xc2\xae Design Program, \xc2\xa9 ") + kMakerName + " 2026,   " + kMakerWebAddress + ",   " +
                  source.version_text);
    if (!source.company.date_hidden) {
        const std::string date = "Date: " + source.printed_at.toString(QStringLiteral("dd/MM/yyyy")).toStdString() +
                                 "  (" + source.printed_at.toString(QStringLiteral("hh:mm")).toStdString() + ")";
        const double ppi = c.page().print_ppi_x;
        // The date has 25 characters, so it starts at 8.75 - 25 * 0.075 = 6.875 in. The estimate
        // is wider than the 0.053 used for the company lines at this size, so the text ends short
        // of 8.75 in.
        const int left = static_cast<int>(8.75 * ppi - static_cast<double>(character_count(date)) * 0.075 * ppi);
        c.text_out(left, c.y(11.25), date);
    }
    // Back to the size set at the start, so the page's own texts do not begin in the footer's.
    c.set_font_size(11);
}

}  // namespace mavrel::report
