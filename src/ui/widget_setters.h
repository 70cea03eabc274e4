#pragma once

#include <QAction>
#include <QLabel>
#include <QWidget>

namespace mavrel::ui {

// Setters that touch a widget only when its value changes, so that the main
// timer costs next to nothing while the window is idle.
inline void set_enabled(QWidget* w, bool on) {
    if (w->testAttribute(Qt::WA_ForceDisabled) == on) w->setEnabled(on);
}
inline void set_enabled(QAction* a, bool on) {
    if (a->isEnabled() != on) a->setEnabled(on);
}
inline bool own_enabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }
inline void set_visible(QWidget* w, bool on) {
    if (w->isHidden() == on) w->setVisible(on);
}
inline void set_text(QLabel* l, const QString& t) {
    if (l->text() != t) l->setText(t);
}
inline void set_palette_colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    if (p.color(role) == c) return;
    p.setColor(role, c);
    w->setPalette(p);
}

}  // namespace mavrel::ui
