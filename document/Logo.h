#pragma once
// The maker's memo of a window may hold, instead of the maker's lines, the path of a logo
// picture. The one rule by which every window and every printed page tells the two apart.

#include <QImage>
#include <QString>

// The memo's lines joined without separators, line breaks removed, trimmed: the path of the
// logo when it names a regular local file, else empty.
QString CestaLoga(const QString& TextMema);

// The picture of the logo at the path: empty unless the path names a regular local file that
// reads as a picture within Qt's image allocation limit. Never reports anything.
QImage NactiLogo(const QString& Cesta);
