/*
 * Shows the open calculation and the program's state in five label panels that are built once and
 * then only updated. Each show_state call derives the first four panels from its arguments alone,
 * so the bar keeps no copy of the project or the flags. The fifth panel is set separately by
 * show_connection_light, and a click on the second leaves through eventFilter as a signal.
 */
#include "ui/main_window/main_status_bar.h"

#include <QEvent>
#include <QLabel>

#include "ui/common/widget_setters.h"

namespace mavrel::ui {

namespace {

// Setting a palette makes Qt update the label, so an unchanged colour returns early.
void set_back(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    if (p.color(QPalette::Window) == c) return;
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

void set_shadow(QLabel* l, QFrame::Shadow shadow) {
    if (l->frameShadow() != shadow) l->setFrameShadow(shadow);
}

}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName("statusbarpro1");
    const int widths[5] = {400, 200, 100, 290, 20};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        QLabel* l = new QLabel(this);
        l->setObjectName(QString("status_panel_%1").arg(i));
        l->setMinimumWidth(widths[i]);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        // Without this the label would not paint the Window colour that marks its state.
        l->setAutoFillBackground(true);
        if (i > 0) l->setAlignment(Qt::AlignCenter);
        // Only panel 0 stretches: it takes the spare width beyond its 400 minimum.
        addWidget(l, i == 0 ? 1 : 0);
        panels_[i] = l;
    }
    // A QLabel has no clicked signal, so the bar watches this panel's events itself.
    panels_[1]->installEventFilter(this);
}

void MainStatusBar::show_state(const files::ProjectStrings& project, bool new_version, bool modified,
                               const QString& version_text) {
    QString column = "Column ref: " + QString::fromStdString(project.column_reference);
    if (!project.building.empty()) column += "    Building: " + QString::fromStdString(project.building);
    if (!project.floor.empty()) column += "    Floor: " + QString::fromStdString(project.floor);
    set_text(panels_[0], column);

    set_text(panels_[1], new_version ? "New version available online" : "");
    // With no notice the panel takes the window's own background and blends in.
    set_back(panels_[1], new_version ? QColor(130, 170, 250) : window()->palette().color(QPalette::Window));
    set_shadow(panels_[1], new_version ? QFrame::Raised : QFrame::Sunken);
    set_text(panels_[3], QStringLiteral("Halvorn Corvane® Design Program (") + version_text + ")");
    set_text(panels_[2], modified ? "MODIFIED" : "  ");
    set_back(panels_[2], modified ? QColor(250, 130, 130) : QColor(192, 192, 192));
    set_shadow(panels_[2], modified ? QFrame::Raised : QFrame::Sunken);
}

void MainStatusBar::show_connection_light(bool connected) {
    QLabel* led = panels_[4];
    led->setToolTip(connected ? "Internet status: Connected" : "Internet status: Disconnected");
    QPalette p = led->palette();
    p.setColor(QPalette::Window, connected ? QColor(0, 200, 0) : QColor(96, 96, 96));
    led->setPalette(p);
}

bool MainStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panels_[1] && event->type() == QEvent::MouseButtonRelease) emit notice_clicked();
    // The release is passed on, so the label still handles it.
    return QStatusBar::eventFilter(watched, event);
}

}  // namespace mavrel::ui
