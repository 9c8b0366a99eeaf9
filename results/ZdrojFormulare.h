#pragma once
// The readable source of the shipped form templates: one record per line, lengths in 0.1 mm
// from the form's top-left corner, y growing downwards. "#" starts a comment.
//
//   idf N T                 identifier of the normal (N) and thick (T) records that follow
//   car X1 Y1 X2 Y2         line; "tcar" thick
//   vod Y X1 X2             horizontal line; "tvod" thick
//   svi X Y1 Y2             vertical line; "tsvi" thick
//   ram X1 Y1 X2 Y2         rectangle of four lines; "tram" thick
//   text X Y V Z Text...    text on the base line Y, character height V, alignment Z:
//                           L (left of X), C (centred on X) or R (right of X), optionally
//                           followed by "/" and a rotation in degrees ("C/90"); "ttext" bold

#include "results/Formular.h"

#include <QString>

// The template the source describes, into Formular (emptied first). The result names the
// source and the line that is wrong.
TVysledekSouboru CtiZdrojFormulare(const QString& Zdroj, const QString& Jmeno, TFormular& Formular);
