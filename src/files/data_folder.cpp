#include "data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string_view>

#include "design/disk_files.h"
#include "files/calc_io.h"

namespace mavrel::files {

#ifndef MAVREL_SHARE_FROM_BIN
#define MAVREL_SHARE_FROM_BIN "../share/mavrel"
#endif

QString installation_folder(const QString& program_folder) {
    // The build tree keeps the misc folder beside the program.
    if (QDir(program_folder + "/misc").exists()) return program_folder;
    return QDir::cleanPath(program_folder + "/" + QStringLiteral(MAVREL_SHARE_FROM_BIN));
}

QString misc_folder(const QString& program_folder) { return installation_folder(program_folder) + "/misc"; }

namespace {

struct EssentialFile {
    const char* name;
    const char* word;
    // The program (or the engineer through it) writes this file again, so a
    // copy shorter than the shipped one may be the engineer's own.
    bool rewritten;
};

// The order of the checks is the order of the log.
constexpr EssentialFile kEssentialFiles[] = {
    {"Mavrel Help Manual.pdf", "Manual", false}, {"Corvane_kestrow_cert.pdf", "Certification", false},
    {"defaults.cfg", "Defaults", true},          {"jzq_file.ico", "Icon", false},
    {"dbase.inf", "Database", true},             {"changes.txt", "Change log", true},
    {"dxf.xqj", "Dxf base", false},
};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A copy cut short by a full disk counts as missing: an empty file where the
// original is not, or one shorter than an original the program never rewrites.
bool present(const QFileInfo& target, const QFileInfo& original, bool rewritten) {
    if (!target.isFile()) return false;
    if (!original.isFile()) return true;
    if (target.size() == 0 && original.size() > 0) return false;
    return rewritten || target.size() >= original.size();
}

constexpr qint64 kMaxShippedFileBytes = 64 << 20;

// Files of the data folder that earlier versions wrote through a temporary
// of their own naming, "<name>." and six letters or digits, which a run cut
// off left behind.
void remove_save_remnants(const QDir& data) {
    QStringList patterns;
    for (const EssentialFile& f : kEssentialFiles) patterns << QString::fromUtf8(f.name) + ".??????";
    patterns << QStringLiteral("messages.inf.??????");
    const QDateTime hour_ago = QDateTime::currentDateTime().addSecs(-3600);
    for (const QFileInfo& info : data.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString tail = info.fileName().right(6);
        const bool letters = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
        if (letters && !info.isSymLink() && info.lastModified() < hour_ago) QFile::remove(info.filePath());
    }
}

}  // namespace

bool write_file_atomically(const QString& path, const QByteArray& bytes) {
    return write_file_atomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).empty();
}

bool copy_file_atomically(const QString& source, const QString& target) {
    QByteArray bytes;
    if (!read_small_file(source, kMaxShippedFileBytes, bytes)) return false;
    return write_file_atomically(target, bytes);
}

bool check_essential_files(const std::string& data_folder, const std::string& misc,
                           const std::function<void(const std::string&)>& log) {
    bool ok = true;
    log("Checking for essential files");
    const QDir data(QString::fromStdString(data_folder)), originals(QString::fromStdString(misc));
    remove_stale_temporaries(local_path(data.path()));
    remove_save_remnants(data);
    for (const EssentialFile& f : kEssentialFiles) {
        const QString target = data.filePath(QString::fromUtf8(f.name));
        const QString source = originals.filePath(QString::fromUtf8(f.name));
        if (present(QFileInfo(target), QFileInfo(source), f.rewritten)) {
            log(std::string("    > ") + f.word + " file: OK");
            continue;
        }
        log(std::string("    > ") + f.word + " file: FAIL");
        log(QDir::toNativeSeparators(source).toStdString());
        log(QDir::toNativeSeparators(target).toStdString());
        if (copy_file_atomically(source, target)) {
            log(std::string("    >> ") + f.word + " file copied");
        } else {
            log("    >> " + upper(f.word) + " FILE NOT COPIED");
            ok = false;
        }
    }
    const QString messages = data.filePath(QStringLiteral("messages.inf"));
    if (QFileInfo(messages).isFile() && QFileInfo(messages).size() > 0) {
        log("    > Server message list file: OK");
    } else {
        log("    > Server message list file: FAIL");
        if (write_file_atomically(messages, QByteArrayLiteral("0\r\n"))) {
            log("    >> Server message list file recreated");
        } else {
            log("    >> SERVER MESSAGE LIST FILE NOT CREATED!!!");
            ok = false;
        }
    }
    return ok;
}

}  // namespace mavrel::files
