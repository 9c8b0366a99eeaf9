#pragma once
// The drawing surface reads the printer page through a source of the windows' layer: the
// program's current printer (the virtual A4 PDF printer when none is installed).

// Installs the current printer as the source of every surface's printer page; repeated calls
// do nothing more.
void InstalujPapirTiskarny();
