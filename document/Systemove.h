#pragma once
// Starting programs and opening files or addresses, the folder for fixed-name files, the
// Shift key and the backup copy made before a document file is overwritten.

#include <QString>
#include <QStringList>

// Results of SpustProgram; as callers expect, anything above 32 is success.
inline constexpr int SpustProgramOK = 33;
inline constexpr int SpustProgramNenalezen = 2;     // no such file or program
inline constexpr int SpustProgramNelzeSpustit = 5;  // the program would not start
inline constexpr int SpustProgramNelzeOtevrit = 31; // nothing on the desktop opens it

// Starts the executable Soubor (a relative name lies in the program folder, never on the
// search path) with the argument list Parametry in the folder Adresar (empty: no change), or
// hands an http, https or mailto address, a folder or a file that is not executable to the
// desktop. No shell is involved.
int SpustProgram(const QString& Soubor, const QStringList& Parametry = {}, const QString& Adresar = {});

// The private per-user folder, with a trailing '/', for files written under fixed names.
QString VratTempCestu();

// True while a Shift key is held down.
bool JeShift();

// The folder of the program's data files: CestaProgramu when set, else the program's own.
QString SlozkaProgramu();

// Copies Soubor to the same name with its last character replaced by "_" when backups are on
// and the file exists; a failure is ignored, the save goes on.
void ZalohujSoubor(const QString& Soubor);

// The name that keeps a job file of another version: its extension becomes ".k" + the
// version (plán.kvz → plán.k19).
QString JmenoZalohyVerze(const QString& Soubor, int Verze);
// Copies Soubor to that name, whatever the backup switch says; a copy made before is kept and
// never overwritten. True when the copy is there or Soubor does not exist; false, with the
// reason in Chyba, when it could not be made.
bool ZalohujVerzi(const QString& Soubor, int Verze, QString* Chyba = nullptr);
