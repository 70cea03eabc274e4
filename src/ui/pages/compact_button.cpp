/*
 * Computes a size hint from the text width, the style margins and the font height, and uses it in
 * place of the style's width where it is smaller.
 */
#include "ui/pages/compact_button.h"

#include <QStyle>
#include <algorithm>

namespace mavrel::ui {

QSize CompactButton::sizeHint() const {
    const QSize wide = QPushButton::sizeHint();
    ensurePolished();
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) +
                       style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int narrow = fontMetrics().horizontalAdvance(text()) + 2 * margin + fontMetrics().height();
    return {std::min(wide.width(), narrow), wide.height()};
}

}  // namespace mavrel::ui
