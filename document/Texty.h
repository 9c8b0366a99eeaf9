#pragma once
// Padding and cutting of short texts for keys, titles and fixed-width lines.

#include <QString>

// Spaces in front until Text has at least N characters.
QString DoplnMezeryZleva(const QString& Text, int N);
// Vypln (as a whole) in front until Text has at least N characters; "0" pads plan numbers.
QString DoplnZleva(const QString& Text, const QString& Vypln, int N);
// Spaces behind until Text has at least N characters.
QString DoplnMezeryZprava(const QString& Text, int N);
// The text before the first "-"; empty when there is none.
QString CastPredPomlckou(const QString& Text);
