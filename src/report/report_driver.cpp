/*
 * Plans the sheets of a report and prints them to a printer or a PDF file. plan_report turns the
 * options and the design's status into an ordered list of sheets; print_report hands that plan to
 * print_document, which sets up the device and calls back into draw_report with the page model
 * measured from it. Planning comes first because every sheet shows the total count. Errors travel
 * as text, and an empty string means success.
 */
#include "report/report_driver.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <system_error>

#include "design/disk_files.h"
#include "files/calc_io.h"
#include "report/report_pages.h"

namespace mavrel::report {

namespace {

std::array<std::string, 8> reduction_texts(const MainInputs& in) {
    std::array<std::string, 8> texts;
    for (int i = 0; i < 8; ++i) texts[static_cast<std::size_t>(i)] = in.reduction_field(i);
    return texts;
}

void add_results_sheets(ReportPlan& plan, std::vector<ResultsSheetLines> pages, bool first_continued) {
    // first_continued is set when the design sheet already holds the first results, so that even
    // the first sheet added here is headed as continued.
    for (std::size_t i = 0; i < pages.size(); ++i)
        plan.sheets.push_back({SheetKind::Results, std::move(pages[i]), first_continued || i > 0});
}

void draw_sheet(PageCanvas& canvas, const ReportSource& source, const ReportPlan& plan, const Sheet& sheet) {
    // A kind without a case here would print as a bare frame, since draw_report draws the frame
    // beforehand.
    switch (sheet.kind) {
    case SheetKind::DesignInput: print_design_input_page(canvas, source, plan.results_only, sheet.lines); break;
    case SheetKind::Conversion: print_conversion_page(canvas, source); break;
    case SheetKind::Results: print_results_page(canvas, source, sheet.lines, sheet.continued); break;
    case SheetKind::Layout: print_layout_page(canvas, source); break;
    }
}

}  // namespace

bool design_without_rail_layout(const DesignState& s) {
    // Any one of these conditions is enough, and the two texts must match the status line exactly.
    const std::string& rails = s.status.line_1;
    // A design that states no rails (a failed column face) prints no plan of
    // rails it does not order.
    return rails == "NONE" || rails == "v > 2 vc" || s.result_status == 0 || s.result_status == 3 ||
           s.result_status == 9 || s.rails_per_location <= 0;
}

ReportPlan plan_report(const ReportSource& source) {
    ReportPlan plan;
    const PrintOptions& o = source.options;
    // Read before the kind of report is known, so source.inputs must be set for a link conversion
    // too.
    const std::array<std::string, 8> reductions = reduction_texts(*source.inputs);
    if (source.link_conversion()) {
        if (o.print_results) plan.sheets.push_back({SheetKind::Conversion, {}, false});
        if (o.print_layout) plan.sheets.push_back({SheetKind::Layout, {}, false});
        return plan;
    }
    // The state is first used here, after link conversions have returned.
    plan.results_only = design_without_rail_layout(*source.state);
    if (plan.results_only) {
        if (!o.print_results) return plan;
        std::vector<ResultsSheetLines> pages = lay_out_results(source.results, 26, reductions);
        // The first page of lines moves onto the design sheet as its summary and is then erased,
        // so it is not printed twice. Three pages give one design sheet and two continued results
        // sheets. front() needs at least one page.
        plan.sheets.push_back({SheetKind::DesignInput, std::move(pages.front()), false});
        pages.erase(pages.begin());
        add_results_sheets(plan, std::move(pages), true);
        return plan;
    }
    if (o.print_results) {
        // The design sheet carries no calculation lines here; they start on a results sheet of
        // their own, with the plain heading.
        plan.sheets.push_back({SheetKind::DesignInput, {}, false});
        add_results_sheets(plan, lay_out_results(source.results, 0, reductions), false);
    }
    if (o.print_layout) plan.sheets.push_back({SheetKind::Layout, {}, false});
    return plan;
}

std::string nothing_to_print_text(const ReportSource& source) {
    // The link conversion is ruled out first, so the state is read only for a design. Ticking the
    // layout alone cannot help such a design, hence the pointer to the results.
    if (!source.link_conversion() && design_without_rail_layout(*source.state) && source.options.print_layout)
        return "There is nothing to print: this design has no rail layout.\n\rTick \"Print results\" to print its "
               "results.";
    return "There is nothing to print: tick \"Print results\" or \"Print layout\".";
}

std::string job_title(const files::ProjectStrings& p) {
    std::string title = p.project_reference + ", column " + p.column_reference;
    if (!p.revision.empty()) title += " (rev " + p.revision + ")";
    return title;
}

PageModel page_model_of(const QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    const int resolution = device.logicalDpiX();
    const QRect full = layout.fullRectPixels(resolution);
    const QRect paint = layout.paintRectPixels(resolution);
    // The strips are the gaps between sheet and paintable area: a sheet 4960 pixels wide with 4760
    // paintable from 100 on has 100 on the left and 4960 - 100 - 4760 = 100 on the right.
    const int offset_x = paint.left() - full.left();
    const int offset_y = paint.top() - full.top();
    return PageModel::for_device(device.logicalDpiX(), device.logicalDpiY(), offset_x, offset_y,
                                 full.width() - offset_x - paint.width(), full.height() - offset_y - paint.height());
}

void draw_report(QPainter& painter, QPagedPaintDevice& device, const PageModel& page, const ReportSource& source,
                 const ReportPlan& plan) {
    const int sheet_count = static_cast<int>(plan.sheets.size());
    for (int i = 0; i < sheet_count; ++i) {
        // The painter already stands on the first page, so a new one is started only between
        // sheets; otherwise the job would have a blank page.
        if (i > 0) device.newPage();
        PageCanvas canvas(painter, page);
        print_page_frame(canvas, source, i + 1, sheet_count);
        draw_sheet(canvas, source, plan, plan.sheets[static_cast<std::size_t>(i)]);
    }
}

std::string print_document(const ReportTarget& target, const QString& title, int copies, const PageDrawer& draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    const bool pdf = !target.pdf_file.isEmpty();
    // The printing system writes the PDF into a new file of our own, never
    // into whatever stands at a fixed name beside it.
    QString partial;
    if (pdf) {
        std::filesystem::path made;
        // A text returned here is the reason for the failure and ends the job before anything is
        // drawn.
        if (const std::string why = make_temporary_beside(files::local_path(target.pdf_file), made); !why.empty())
            return why;
        partial = QFile::decodeName(made.c_str());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partial);
    } else {
        printer.setPrinterName(target.printer_name);
        // An unknown name leaves the QPrinter invalid, which is caught here before a job is
        // started.
        if (!printer.isValid()) return "the printer \"" + target.printer_name.toStdString() + "\" is not available";
        printer.setCopyCount(copies);
    }
    printer.setDocName(title);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // A PDF has no strips a printer cannot reach: the nominal page sits on the sheet as drawn.
    if (pdf) printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&printer)) {
        // For a printer job partial is empty and there is no file to remove; for a PDF no exit
        // from here on may leave the temporary behind.
        QFile::remove(partial);
        return pdf ? "the file " + partial.toStdString() + " cannot be written" : "the printer did not start the job";
    }
    // The page model is measured only now because it depends on the page size, orientation and
    // margins set above.
    draw(painter, printer, page_model_of(printer));
    // Ended explicitly, not by the destructor, because this finishes the PDF and reports failure;
    // the size check and the rename need the completed file.
    if (!painter.end()) {
        QFile::remove(partial);
        return "the print job was not finished";
    }
    if (!pdf) return {};
    // QFileInfo gives size 0 for a missing file as well, so this catches both no file and an empty
    // one.
    if (QFileInfo(partial).size() <= 0) {
        QFile::remove(partial);
        return "the file " + target.pdf_file.toStdString() + " was not written";
    }
    // One rename over the old file: a failure leaves the old file as it was.
    std::error_code failed;
    // With the error_code argument a failure does not throw, so the temporary can still be removed
    // below.
    std::filesystem::rename(partial.toStdString(), target.pdf_file.toStdString(), failed);
    if (failed) {
        QFile::remove(partial);
        return "the file " + target.pdf_file.toStdString() + " cannot be written";
    }
    // A print cut off by a kill left its temporary: gone at the next print of the file.
    const std::filesystem::path file = files::local_path(target.pdf_file);
    // Runs after the rename, when this job's own temporary already bears the final name.
    remove_stale_temporaries(file.parent_path(), file.filename().native());
    return {};
}

std::string print_report(const ReportSource& source, const ReportPlan& plan, const ReportTarget& target) {
    // Returns before a printer or temporary file is set up; nothing_to_print_text has the fuller
    // explanation for the user.
    if (plan.sheets.empty()) return "there is nothing to print";
    // The lambda holds source and plan by reference, which works because print_document calls it
    // before returning.
    return print_document(target, QString::fromStdString(job_title(source.project)), source.options.copies,
                          [&](QPainter& painter, QPagedPaintDevice& device, const PageModel& page) {
                              draw_report(painter, device, page, source, plan);
                          });
}

}  // namespace mavrel::report
