/*
 * Shows a change list in a read-only window of its own. The constructor builds the empty text
 * view, and load fills it from a file, converted to UTF-8 and limited in size.
 */
#include "change_list_window.h"

#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/update_rules.h"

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

// False leaves the earlier text on show. Reading one byte past the limit tells a longer file
// without reading it whole.
bool ChangeListWindow::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const auto limit = static_cast<qint64>(update::kMaxChangeListBytes);
    const QByteArray bytes = file.read(limit + 1);
    const bool cut = bytes.size() > limit;
    // Cut at a line end, so that no character is split.
    const QByteArray shown = cut ? bytes.left(bytes.lastIndexOf('\n', limit - 1) + 1) : bytes;
    QString text = QString::fromStdString(
        update::server_text_to_utf8(std::string_view(shown.constData(), static_cast<std::size_t>(shown.size()))));
    // Pairs go first: turning lone returns first would make two line ends of each pair.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    if (cut) text += "\n[The list goes on beyond " + QString::number(limit / 1024) + " KB.]";
    text_->setPlainText(text);
    return true;
}

QString ChangeListWindow::text() const { return text_->toPlainText(); }

}  // namespace mavrel::ui
