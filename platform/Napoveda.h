#pragma once
// The program's help: one local HTML page per topic in the help folder, opened in the browser.
// A topic is a page "<folder>/<topic>.html"; the contents are the page "index".

#include <QString>

namespace platform {

// The folder of the help pages (the program folder's "help/" unless set otherwise).
void NastavSlozkuNapovedy(const QString& slozka);
QString SlozkaNapovedy();

// Path of the page of a topic.
QString StrankaNapovedy(const QString& tema);

// Opens the page of the topic; false when it does not exist or could not be opened.
bool ZobrazTemaNapovedy(const QString& tema);
// Opens the contents.
bool ZobrazObsahNapovedy();

} // namespace platform
