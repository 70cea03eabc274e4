#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace mavrel::ui {

// The change list ("changes.txt" of the data folder), read only.
class ChangeListWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChangeListWindow(QWidget* parent = nullptr);
    // Reads the list; false when the file cannot be read. A list above the
    // size limit shows its beginning and says that it goes on.
    bool load(const QString& path);
    QString text() const;

private:
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace mavrel::ui
