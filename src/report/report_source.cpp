/*
 * Turns the defaults file's numbered company lines into named report fields, so the indexes here
 * must match the stored order.
 */
#include "report/report_source.h"

namespace mavrel::report {

CompanyDetails company_details(const files::Defaults& d) {
    CompanyDetails c;
    c.name = d.company[0];
    c.address = d.company[1];
    c.address_2 = d.company[2];
    c.town = d.company[3];
    c.post_code = d.company[4];
    c.telephone = d.company[5];
    c.logo_file = d.logo_file;
    c.date_hidden = d.date_hidden;
    return c;
}

}  // namespace mavrel::report
