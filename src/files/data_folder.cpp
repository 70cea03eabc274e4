#include "data_folder.h"

#include <QDir>
#include <filesystem>
#include <fstream>
#include <system_error>


namespace mavrel::files {

namespace fs = std::filesystem;

#ifndef MAVREL_MISC_FROM_BIN
#define MAVREL_MISC_FROM_BIN "../share/mavrel/misc"
#endif

QString misc_folder(const QString& program_folder) {
    // The build tree keeps the folder beside the program.
    const QString beside = program_folder + "/misc";
    if (QDir(beside).exists()) return beside;
    return QDir::cleanPath(program_folder + "/" + QStringLiteral(MAVREL_MISC_FROM_BIN));
}

namespace {

struct EssentialFile {
    const char* name;
    const char* word;
};

// The order of the checks is the order of the log.
constexpr EssentialFile kEssentialFiles[] = {
    {"Mavrel Help Manual.pdf", "Manual"}, {"Corvane_kestrow_cert.pdf", "Certification"},
    {"defaults.cfg", "Defaults"},         {"jzq_file.ico", "Icon"},
    {"dbase.inf", "Database"},            {"changes.txt", "Change log"},
    {"dxf.xqj", "Dxf base"},
};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool check_essential_files(const std::string& data_folder, const std::string& misc,
                           const std::function<void(const std::string&)>& log) {
    bool ok = true;
    log("Checking for essential files");
    for (const EssentialFile& f : kEssentialFiles) {
        const fs::path target = fs::path(data_folder) / f.name;
        std::error_code ec;
        if (fs::exists(target, ec)) {
            log(std::string("    > ") + f.word + " file: OK");
            continue;
        }
        log(std::string("    > ") + f.word + " file: FAIL");
        const fs::path source = fs::path(misc) / f.name;
        log(source.string());
        log(target.string());
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            log("    >> " + upper(f.word) + " FILE NOT COPIED");
            ok = false;
        } else {
            log(std::string("    >> ") + f.word + " file copied");
        }
    }
    const fs::path messages = fs::path(data_folder) / "messages.inf";
    std::error_code ec;
    if (fs::exists(messages, ec)) {
        log("    > Server message list file: OK");
    } else {
        log("    > Server message list file: FAIL");
        std::ofstream out(messages, std::ios::binary);
        out << "0\r\n";
        if (out) {
            log("    >> Server message list file recreated");
        } else {
            log("    >> SERVER MESSAGE LIST FILE NOT CREATED!!!");
            ok = false;
        }
    }
    return ok;
}

}  // namespace mavrel::files
