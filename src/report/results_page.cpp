// The calculation lines of a design, as the results grid shows them, with
// the colours that pick out passes, failures, reductions and perimeters.

#include "report/report_pages.h"

namespace mavrel::report {

// The placed indexes point into source.results, so the lines must have been laid out from that
// same list.
void print_results_lines(PageCanvas& c, const ReportSource& source, const ResultsSheetLines& lines) {
    const double ppi_y = c.page().print_ppi_y;
    // Slot 10, for example, lies at 2.3 + 10 x 0.15 = 3.8 in.
    const auto line_y = [&](double inches, int slot) { return static_cast<int>(inches * ppi_y + slot * ppi_y * 0.15); };
    for (const PlacedLine& placed : lines) {
        const auto& [label, value] = source.results[static_cast<std::size_t>(placed.index)];
        if (placed.style.perimeter_heading) {
            // The band is drawn before the text so that it lies behind it, and without a pen so
            // that it has no outline. It is 0.12 in high within a slot of 0.15 in.
            c.set_pen_style(Qt::NoPen);
            c.set_brush(kHeadingBand);
            c.rectangle(c.x(0.3), line_y(2.3, placed.slot), c.x(7.95), line_y(2.42, placed.slot));
            c.set_pen_style(Qt::SolidLine);
            c.set_brush_clear();
        }
        const int y = line_y(2.3, placed.slot);
        c.set_font_bold(placed.style.bold);
        c.set_font_colour(placed.style.colour);
        c.text_out(c.x(0.356), y, label);
        // Weight and colour go back to plain here, so the value and whatever is drawn next do not
        // inherit the label's style.
        c.set_font_bold(false);
        c.set_font_colour(Qt::black);
        if (!value.empty()) {
            c.text_out(c.x(6.5), y, "=");
            c.text_out(c.x(6.8), y, value);
        }
    }
}

void print_results_page(PageCanvas& c, const ReportSource& source, const ResultsSheetLines& lines, bool continued) {
    c.set_font(11, true);
    c.text_in(0.356, 1.994, continued ? "Results (continued)" : "Results");
    c.set_font_size(8);
    print_results_lines(c, source, lines);
}

}  // namespace mavrel::report
