#pragma once
// The viewer's data module: lets the user choose a VFK file, has it imported and keeps a
// read-only connection to the resulting database, on which every query of the viewer runs.

#include "RodoDuze/DMctiVFK.h"
#include "platform/Sqlite.h"

#include <QString>

#include <functional>

class TDMRODODuze
{
public:
    TDMRODODuze();
    ~TDMRODODuze();
    TDMRODODuze(const TDMRODODuze&) = delete;
    TDMRODODuze& operator=(const TDMRODODuze&) = delete;

    // With CistSouborVFK asks for a file (OtevriVFK); otherwise keeps an open database or
    // opens the one of the current VFKFileName.
    bool OtevreniDatabaze(bool CistSouborVFK, const QString& VychoziAdresar);
    // Asks for a VFK file; a chosen file becomes VFKFileName and is opened.
    bool OtevriVFK();
    // Imports VFKFileName when needed and connects to its database (the name with ".db3").
    bool Otevri();
    void Zavri();

    bool Otevreno() const { return m_otevreno; }
    const platform::SqliteDb& LiteConnection1() const { return m_spojeni; }
    TDMctiVFK& Importer() { return m_importer; }

    // The window layer's file dialog ("vfk" files and zipped ones); given the folder to start
    // in, it returns the chosen file or "" when cancelled.
    std::function<QString(const QString& VychoziAdresar)> VyberSouboru;

private:
    TDMctiVFK m_importer;
    platform::SqliteDb m_spojeni;
    bool m_otevreno = false;
    QString m_vychoziAdresar;
};

// Created on first use of the viewer and kept until the program ends.
extern TDMRODODuze* DMRODODuze;

// The filter of the dialog that chooses a VFK file.
inline constexpr char FiltrSouboruVFK[] = "Výměnný formát (*.vfk,*.zip)|*.vfk;*.zip|Výměnný formát "
                                          "(*.vfk)|*.vfk|Archiv výměnného formátu (*.zip)|*.zip";
