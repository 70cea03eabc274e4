#pragma once

#include <QString>

#include "report/report_source.h"

namespace mavrel::report {

// What the Print button of the results print settings hands on: the options and where the report goes.
struct PrintRequest {
    PrintOptions options;
    QString printer_name;  // empty for a PDF file
    bool to_pdf_file = false;
};

}  // namespace mavrel::report
