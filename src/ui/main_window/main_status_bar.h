#pragma once

#include <QStatusBar>
#include <array>

#include "files/project.h"

class QLabel;

namespace mavrel::ui {

// The main window's status bar: the column of the open calculation, the
// notice of a new version, the modified mark, the program and its version,
// and the internet light.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit MainStatusBar(QWidget* parent);

    void show_state(const files::ProjectStrings& project, bool new_version, bool modified, const QString& version_text);
    void show_connection_light(bool connected);

signals:
    // A click on the notice's panel.
    void notice_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, 5> panels_{};
};

}  // namespace mavrel::ui
