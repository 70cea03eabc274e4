#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

namespace mavrel::ui {

// The disclaimer shown once a run before any work: "Continue" accepts it,
// "Close" (or closing the window) ends the program. It stays on top and has
// no title-bar buttons.
class DisclaimerWindow : public QWidget {
    Q_OBJECT
public:
    explicit DisclaimerWindow(const QString& version_text, QWidget* parent = nullptr);

    QString text() const;
    // Shown in the middle of the screen.
    void show_centred();

signals:
    void continued();
    // "Close" or the window closed: the program should end.
    void close_program();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* version_label_ = nullptr;
    QTextEdit* text_ = nullptr;
    QPushButton* close_button_ = nullptr;
    QPushButton* continue_button_ = nullptr;
};

}  // namespace mavrel::ui
