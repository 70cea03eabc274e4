#pragma once

// Projects folders as the program files them, for the benchmarks of the
// window's start and its tree: jobs of up to five buildings of four floors
// of 25 columns (500 calculations), each calculation with its ".asr" and ".arr" and each job with its
// "data.inf", every file a copy of the one the program designed and saved.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>

#include "files/defaults_file.h"
#include "ui/main_window/main_form.h"
#include "window_bench.h"

namespace mavrel::bench {

inline QString data_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Mavrel software data";
}

// A copy of a file the program wrote (QFile::copy syncs each one, which
// would make a folder of 10,000 take minutes).
inline void copy_file(const QString& from, const QString& to) {
    std::error_code ignored;
    std::filesystem::copy_file(from.toStdString(), to.toStdString(), ignored);
}

// The projects folder the next start reads from the defaults file.
inline void use_projects_folder(const QString& folder) {
    QDir().mkpath(folder + "/Calcs");
    QDir().mkpath(data_folder());
    files::Defaults d = files::read_defaults(data_folder()).values;
    d.projects_folder = folder.toStdString();
    files::write_defaults(data_folder(), d);
}

// `jobs` jobs of `per_job` calculations in the "Calcs" folder `calcs`,
// copied from the internal column that `form` designs and saves as
// "P0000, Tower 0.job/Building 0.job/Floor 0.job/C0".
inline void fill_projects_folder(ui::MainForm& form, const QString& calcs, int jobs, int per_job = 500) {
    constexpr int kPerFloor = 25, kFloors = 4;
    design_internal_column(form);
    form.project = {"P0000", "Tower 0", "", "C0", "", "0", "0"};
    form.save_calculation(".jzq", calcs);
    const QString first = calcs + "/P0000, Tower 0.job/Building 0.job/Floor 0.job/C0";
    for (int i = 0; i < jobs * per_job; ++i) {
        const int job = i / per_job, in_job = i % per_job;
        const QString job_folder = calcs + QStringLiteral("/P%1, Tower %2.job").arg(job, 4, 10, QChar('0')).arg(job);
        const QString folder = job_folder + QStringLiteral("/Building %1.job/Floor %2.job")
                                                .arg(in_job / (kPerFloor * kFloors))
                                                .arg(in_job / kPerFloor % kFloors);
        QDir().mkpath(folder);
        if (in_job == 0 && job > 0) {
            QFile data(job_folder + "/data.inf");
            if (data.open(QIODevice::WriteOnly)) data.write(QStringLiteral("P%1\r\nTower %2\r\n\r\n").arg(job, 4, 10, QChar('0')).arg(job).toLatin1());
        }
        for (const char* ext : {".jzq", ".asr", ".arr"})
            copy_file(first + ext, QStringLiteral("%1/C%2%3").arg(folder).arg(in_job).arg(ext));
    }
}

}  // namespace mavrel::bench
