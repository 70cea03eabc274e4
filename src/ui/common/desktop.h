#pragma once

#include <QString>
#include <QUrl>

#include "design/messages.h"

namespace mavrel::ui {

// Hands documents and web pages to the desktop (the PDF viewer, the web
// browser). Tests record what would have been opened.
class Desktop {
public:
    virtual ~Desktop() = default;
    // False when the desktop has nothing that opens it.
    virtual bool open(const QUrl& url) = 0;
};

// The file `name` of `folder`, matched without regard to case as the data
// folder's files were named on Windows; empty when there is none.
QString find_file_ignoring_case(const QString& folder, const QString& name);

// Opens the document `name` of the data folder; a missing file or one that
// nothing opens is said in a message naming the file.
void open_data_document(Desktop& desktop, MessageSink& messages, const QString& data_folder, const QString& name,
                        const QString& what);

}  // namespace mavrel::ui
