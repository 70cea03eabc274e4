/*
 * Passes the URL to QDesktopServices and returns its verdict.
 */
#include "ui/common/system_desktop.h"

#include <QDesktopServices>

namespace mavrel::ui {

bool SystemDesktop::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace mavrel::ui
