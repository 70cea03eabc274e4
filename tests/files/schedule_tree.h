#pragma once

// A project tree of calculation files for the schedule tests and benchmark:
// only the lines the schedules read are real, the rest is what a save writes
// around them.

#include <QDir>
#include <QFile>
#include <QString>
#include <string>

namespace mavrel::files::testing {

struct ScheduleCalc {
    std::string status = "1";
    std::string column;
    std::string rails = "8";
    std::string rail_code = "S3D222/900";
    std::string spacing = "100/190";
    std::string locations = "1";
};

inline std::string schedule_calc_bytes(const ScheduleCalc& c, const std::string& reference = "P100",
                                       const std::string& name = "Tower", const std::string& name_2 = "Phase 2") {
    std::string b = "*** Project information ***\r\n";
    for (const std::string& line : {c.status, reference, name, name_2, c.column, std::string("A"), std::string("B1"),
                                    std::string("3"), c.rails, c.rail_code, c.spacing, c.locations})
        b += line + "\r\n";
    b += "*** Input ***\r\n0\r\n0\r\n";
    return b;
}

inline bool write_schedule_calc(const QString& folder, const QString& file, const std::string& bytes) {
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(file));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

}  // namespace mavrel::files::testing
