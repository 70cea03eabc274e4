/*
 * Reads both addresses from the settings, the server first, because the default download page is
 * built from whatever server was found.
 */
#include "ui/update/update_addresses.h"

#include <QSettings>
#include <QString>

#include "files/maker.h"

namespace mavrel::ui {

UpdateAddresses update_addresses_from_settings() {
    QSettings settings(QStringLiteral("Halvorn"), QStringLiteral("Mavrel"));
    UpdateAddresses a;
    a.server = QUrl(settings.value("update/server", QStringLiteral("https://") + QString::fromLatin1(kMakerWebAddress)).toString());
    a.download_page = QUrl(settings.value("update/download_page", a.server.toString() + "/download/").toString());
    return a;
}

}  // namespace mavrel::ui
