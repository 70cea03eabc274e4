#pragma once

#include <QAction>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace mavrel::ui {

// The widget with its control name as object name, set once where it is
// made: tests and the rules keyed by control name find it by that.
template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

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

// A field's red font marks a bad entry; the mark is kept as a property so
// that it is read back exactly as set.
inline bool is_red(const QWidget* field) { return field->property("red").toBool(); }
inline void set_red(QWidget* field, bool red) {
    if (is_red(field) == red && field->property("red").isValid()) return;
    field->setProperty("red", red);
    set_palette_colour(field, QPalette::Text, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

}  // namespace mavrel::ui
