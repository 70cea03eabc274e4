/*
 * Shows a text file in a read-only, fixed-width view, reading at most a set number of bytes and
 * bringing encoding and line ends into one form first.
 */
#include "ui/info/change_list_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "design/disk_files.h"
#include "files/calc_io.h"
#include "ui/update/update_rules.h"

namespace mavrel::ui {

ChangeListWindow::ChangeListWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("change_list");
    setWindowTitle("changes.txt - Change list");
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("change_list_text");
    text_->setReadOnly(true);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setMinimumSize(560, 420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
}

bool ChangeListWindow::load(const QString& path) {
    const auto limit = static_cast<std::size_t>(update::kMaxChangeListBytes);
    std::string bytes;
    bool cut = false;
    // An empty result from read_regular_file() means success. On failure the function leaves
    // before touching the view, so an earlier list stays in it.
    if (!read_regular_file(files::local_path(path), limit, bytes, &cut).empty()) return false;
    // Cut at a line end, so that no character is split.
    if (cut) bytes.resize(bytes.rfind('\n') + 1);
    QString text = QString::fromStdString(update::server_text_to_utf8(bytes));
    // The pairs go first: replacing single "\r" before them would turn each "\r\n" into two line
    // ends.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    if (cut) text += "\n[The list goes on beyond " + QString::number(limit / 1024) + " KB.]";
    text_->setPlainText(text);
    return true;
}

QString ChangeListWindow::text() const { return text_->toPlainText(); }

}  // namespace mavrel::ui
