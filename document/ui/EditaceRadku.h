#pragma once
// Edits a row in the dialog of its class. The input window installs it into the rows
// (NastavEditaciRadku); a row whose dialog does not exist is not edited.

class TAbstractRadka;

bool EditujRadekVDialogu(TAbstractRadka& Radka, int AktPolozka, bool JeNovyRadek);
