#pragma once
// The main window's commands that show the paper forms (the ZPMZ record, the request for
// confirmation, the stake-out sketch), each created on its first use and living until the
// program ends, and the command line's ".zpm" and ".zad" files.

class TMainForm;
class TVytRaz;
class TZPMZ;
class TZadost11;

// Enables the three commands and registers the two kinds of files.
void PripojPapiroveFormulare(TMainForm& Okno);

// Shows the form, creating it first when it does not exist.
TZPMZ& SpustZPMZ();
TZadost11& SpustZadost();
TVytRaz& SpustVytRaz();
