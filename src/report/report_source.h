#pragma once

#include <QDateTime>
#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "design/inputs.h"
#include "design/state.h"
#include "files/defaults_file.h"
#include "files/project.h"

namespace mavrel::report {

// The company block and the printout switches of the defaults file.
struct CompanyDetails {
    std::string name, address, address_2, town, post_code, telephone;
    std::string logo_file = "#";  // "#" the built-in logo, empty none, else a picture file
    bool date_hidden = false;
};
CompanyDetails company_details(const files::Defaults& defaults);

// The choices of the results print settings window.
struct PrintOptions {
    bool print_results = true;        // "Print results"
    bool print_layout = true;         // "Print layout"
    bool standard_rail_code = false;  // "Print 'standard' rail code"
    bool all_dimensions = false;      // "Print all dimensions"
    int copies = 1;
};

// Everything a report prints, gathered before the first sheet is drawn.
struct ReportSource {
    const DesignState* state = nullptr;
    const MainInputs* inputs = nullptr;
    files::ProjectStrings project;
    CompanyDetails company;
    PrintOptions options;
    int fyv = 500;                 // N/mm², the design's
    bool master_copy_mode = false;
    bool extra_dimensions_mode = false;
    bool plain_rail_code = false;  // the access code asks for the standard rail code
    std::string version_text;      // "Version 1.0.0.0"
    QDateTime printed_at;          // the footer's date and time
    QImage builtin_logo;           // the program's own logo picture
    // The calculation lines as pairs of label and value (the results buffer).
    std::vector<std::pair<std::string, std::string>> results;

    bool link_conversion() const { return inputs->link_conversion_mode; }
};

}  // namespace mavrel::report
