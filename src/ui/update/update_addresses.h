#pragma once

#include <QUrl>

namespace mavrel::ui {

// Where the update check looks: the server (its "/download/" files) and the
// page from which a new version is installed. An empty server turns the
// check off.
struct UpdateAddresses {
    QUrl server;
    QUrl download_page;
};
// From the program's settings ("update/server", "update/download_page"),
// with the maker's addresses when they are not set.
UpdateAddresses update_addresses_from_settings();

}  // namespace mavrel::ui
