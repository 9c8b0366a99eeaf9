#pragma once
// The folder in which the file dialogs of the input and results windows start. Opening a
// file from the command line moves it there; the windows read it when they open a dialog.

#include <QString>

QString PocatecniSlozkaDialogu();
void NastavPocatecniSlozkuDialogu(const QString& slozka);
