/*
 * Maps each watched field to its help topic and, as an event filter on those fields, turns
 * user-made focus changes into entered and left signals.
 */
#include "ui/pages/field_focus_watch.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace mavrel::ui {

void FieldFocusWatch::watch(QWidget* field, HelpTopic topic, bool leaving_hides) {
    // Watching a field again replaces its topic and leaving rule.
    fields_[field] = {topic, leaving_hides};
    field->installEventFilter(this);
}

bool FieldFocusWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    const auto it = fields_.find(watched);
    if (it == fields_.end()) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool by_user = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                         reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (!by_user) return false;
    if (event->type() == QEvent::FocusIn) emit entered(static_cast<QWidget*>(watched), it->second.topic);
    else if (it->second.leaving_hides) emit left();
    // False lets the event travel on, so the field still handles its focus.
    return false;
}

}  // namespace mavrel::ui
