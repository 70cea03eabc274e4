#include "report/report_source.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "design/cp1252.h"
#include "files/text_lines.h"

namespace mavrel::report {

CompanyDetails company_from_defaults(const std::string& bytes) {
    const files::TextLines text = files::split_lines(bytes);
    const auto line = [&](std::size_t n) {
        return n <= text.lines.size() ? cp1252_to_utf8(text.lines[n - 1]) : std::string();
    };
    CompanyDetails c;
    c.projects_folder = line(10);
    c.name = line(13);
    c.address = line(14);
    c.address_2 = line(15);
    c.town = line(16);
    c.post_code = line(17);
    c.telephone = line(18);
    c.logo_file = line(19);
    c.date_hidden = line(20) == "1";
    return c;
}

CompanyDetails read_company_details(const std::string& data_folder) {
    std::ifstream in(std::filesystem::path(data_folder) / "defaults.cfg", std::ios::binary);
    if (!in) {
        CompanyDetails built_in;
        built_in.logo_file = "#";
        return built_in;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return company_from_defaults(text.str());
}

}  // namespace mavrel::report
