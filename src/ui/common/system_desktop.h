#pragma once

#include <QUrl>

#include "ui/common/desktop.h"

namespace mavrel::ui {

// The desktop's own handlers, through Qt.
class SystemDesktop : public Desktop {
public:
    bool open(const QUrl& url) override;
};

}  // namespace mavrel::ui
