/*
 * Works out the scale that x() and y() use to turn inches into pixels, from a device's resolution
 * and non-printable strips.
 */
#include "report/page_model.h"

namespace mavrel::report {

PageModel PageModel::for_device(double dpi_x, double dpi_y, int offset_x, int offset_y, int margin_right,
                                int margin_bottom) {
    PageModel m;
    m.printer_offset_x = offset_x;
    m.printer_margin_right = margin_right;
    m.printer_offset_y = offset_y;
    m.printer_margin_bottom = margin_bottom;
    m.printer_dpi_x = dpi_x;
    m.printer_dpi_y = dpi_y;
    const double width_px = kNominalPageWidth * dpi_x;
    const double height_px = kNominalPageHeight * dpi_y;
    // At 600 dpi the nominal width is 4665.354 pixels; strips of 100 on both sides leave 0.957 of
    // it, so print_ppi_x is about 574.
    m.printable_fraction_x = (width_px - offset_x - margin_right) / width_px;
    m.printable_fraction_y = (height_px - offset_y - margin_bottom) / height_px;
    m.print_ppi_x = dpi_x * m.printable_fraction_x;
    m.print_ppi_y = dpi_y * m.printable_fraction_y;
    return m;
}

}  // namespace mavrel::report
