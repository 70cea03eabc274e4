#pragma once

namespace mavrel::report {

// Nominal report page, inches (197.5 mm x 285 mm).
inline constexpr double kNominalPageWidth = 7.77559;
inline constexpr double kNominalPageHeight = 11.22047;

// The nominal page mapped onto one device: positions in inches from the
// top-left corner of the printable area become device pixels. The nominal
// page, less the device's non-printable strips, fills the printable area.
struct PageModel {
    double printer_dpi_x = 600, printer_dpi_y = 600;
    int printer_offset_x = 0, printer_offset_y = 0;
    int printer_margin_right = 0, printer_margin_bottom = 0;
    double printable_fraction_x = 1, printable_fraction_y = 1;
    double print_ppi_x = 600, print_ppi_y = 600;

    // From the device's resolution and its non-printable strips (pixels).
    static PageModel for_device(double dpi_x, double dpi_y, int offset_x, int offset_y, int margin_right,
                                int margin_bottom);

    // Inches to pixels, cut toward zero.
    int x(double inches) const { return static_cast<int>(inches * print_ppi_x); }
    int y(double inches) const { return static_cast<int>(inches * print_ppi_y); }
};

}  // namespace mavrel::report
