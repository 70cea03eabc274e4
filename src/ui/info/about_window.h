#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace mavrel::ui {

// "About...": the program and its version, the maker's lines, "Update log"
// for the change list and "OK", which hides it.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // `version` as the about line gives it ("1.000").
    explicit AboutWindow(const QString& version, QWidget* parent = nullptr);

    QString text() const;
    // Shown over the middle of `owner`.
    void show_over(const QWidget* owner);

signals:
    void show_change_list();

private:
    QLabel* program_line_ = nullptr;
    QLabel* maker_lines_ = nullptr;
    QPushButton* update_log_button_ = nullptr;
    QPushButton* ok_button_ = nullptr;
};

}  // namespace mavrel::ui
