#pragma once

#include <QString>

#include "report/schedule_sheets.h"

namespace mavrel::report {

// What the Print button of the schedule print settings hands on: the options and where the schedule goes.
struct SchedulePrintRequest {
    ScheduleOptions options;
    QString printer_name;  // empty for a PDF file
    bool to_pdf_file = false;
};

}  // namespace mavrel::report
