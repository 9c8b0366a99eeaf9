#pragma once
// The viewer's work folder: the page files of earlier runs go, the pictures of the templates
// come in once per run.

#include <QString>

// Deletes the regular files named tmp<digits>_<digits>.html of the folder; a link or a folder
// of such a name stays. A file that cannot be deleted raises.
void SmazPracovniSoubory(const QString& TmpPath);

// Copies the regular files of the template folder's "gfx" into the work folder's "gfx" (made
// when missing), over older copies; links and folders are not copied. A template folder
// without "gfx" copies nothing. Failures raise.
void ZkopirujPracovniSoubory(const QString& HTMLPath, const QString& TmpPath);

// The file name of a page: the window's number and the count of its earlier pages.
QString JmenoStranky(int CisloOkna, int PocetStranek);
