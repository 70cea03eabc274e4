/*
 * Finds a document of the data folder by a name whose case may differ from the file's, and hands
 * it to the desktop. The lookup gives a full path or an empty string, and the opener stops at the
 * empty one, so the desktop only gets a file that was found. Both ways to fail end in a warning.
 */
#include "ui/common/desktop.h"

#include <QDir>
#include <QFileInfo>

namespace mavrel::ui {

QString find_file_ignoring_case(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // The exact name comes first, so it wins where the file system keeps two names that differ
    // only in case.
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

void open_data_document(Desktop& desktop, MessageSink& messages, const QString& data_folder, const QString& name,
                        const QString& what) {
    const QString path = find_file_ignoring_case(data_folder, name);
    if (path.isEmpty()) {
        messages.show("File not found",
                      (what + " cannot be opened: the file \"" + name + "\" is not in the data folder\n" +
                       QDir::toNativeSeparators(data_folder) + ".")
                          .toStdString(),
                      MessageIcon::Warning);
        return;
    }
    if (!desktop.open(QUrl::fromLocalFile(path)))
        messages.show("File not opened",
                      (what + " cannot be opened: no program on this computer opens\n" +
                       QDir::toNativeSeparators(path) + ".")
                          .toStdString(),
                      MessageIcon::Warning);
}

}  // namespace mavrel::ui
