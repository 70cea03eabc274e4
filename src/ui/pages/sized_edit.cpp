#include "ui/pages/sized_edit.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace mavrel::ui {

QSize SizedEdit::sizeHint() const {
    // As QLineEdit sizes itself, with the sample's width in place of its
    // fixed 17 characters.
    ensurePolished();
    const QFontMetrics fm(font());
    const QMargins tm = textMargins();
    const int h = std::max(fm.height(), 14) + 2 + tm.top() + tm.bottom();
    const int w = fm.horizontalAdvance(sample_ + QLatin1Char('0')) + 4 + tm.left() + tm.right();
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, h), this);
}

}  // namespace mavrel::ui
