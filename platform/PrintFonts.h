#pragma once
// The printed forms are laid out for Arial's metrics. Liberation Sans has the same metrics and is
// what the set-up installs (fonts-liberation2): every font asked for as "Arial" is drawn and
// measured in it, loaded from its own files, so that the pages come out the same whatever else
// a machine has (a real Arial, aliases of its own, or neither).

#include <QFont>
#include <QString>

namespace platform {

// The family that stands for Arial; "Arial" itself when its files cannot be loaded (no
// application object, or the fonts are not installed), which has been reported.
QString arialMetricFamily();

// The fixed-pitch family of printed plain text (Liberation Mono, from its own files); the
// system's "Monospace" when its files cannot be loaded.
QString fixedPitchFamily();

// The font as it is drawn and measured: the family "Arial" becomes the Arial-metric family;
// any other font stays as it is.
QFont printFont(const QFont& font);

} // namespace platform
