#pragma once
// The lookups in the public cadastral web service, through the service's query library: parcels,
// identifiers, coordinates, addresses and proceedings. Each query writes a page into the work
// folder; the binding reports what went wrong in the error box and returns what was found.

#include "lookups/KNCommonDefs.h"

#include <QList>
#include <QString>

#include <cstdint>

class TKNQueryZarnEdge
{
public:
    // Opens a session of the library with the current connection values.
    TKNQueryZarnEdge();
    // Closes the session.
    virtual ~TKNQueryZarnEdge();
    TKNQueryZarnEdge(const TKNQueryZarnEdge&) = delete;
    TKNQueryZarnEdge& operator=(const TKNQueryZarnEdge&) = delete;

    // The work folder the library writes its pages into, with a trailing separator.
    const QString& TmpPath() const { return m_TmpPath; }
    // A folder that does not exist gives the private folder.
    void SetTmpPath(const QString& Cesta);
    // The page written by the last query.
    const QString& OutFName() const { return m_OutFName; }
    // Base address of the service, without a trailing slash.
    const QString& ServerName() const { return m_ServerName; }
    void SetServerName(const QString& Adresa) { m_ServerName = Adresa; }
    // The cadastral areas the last parcel query resolved or offered.
    const QList<TKU>& KUList() const { return m_KUList; }

    // Opens a new session with the current connection values.
    void NewHTTPRequest1() { Inicializuj(); }

    TQueryResult Query(const QString& uzemi, TTypParcely TypParcely1, TTypZE TypZE1,
                       TDruhCislovani DruhCislovani1, const QString& parcis, const QString& parpod);
    TQueryResult Query(const QString& id);
    TQueryResult QueryXY(double X, double Y);
    TQueryResult QueryAdr(const QString& Adr);
    TQueryResult QueryRizeni(const TKNRizeni& Rizeni, const QString& resFile1);

    // Opens the last page in the desktop's program for it.
    void Display();

private:
    void Inicializuj();
    bool OverInicializaci();
    TQueryResult PrevedVysledek(std::uint8_t Kod);
    void NactiSeznamKU(const QString& Text);
    void UpravOdkazy();

    QString m_TmpPath;
    QString m_OutFName = QStringLiteral("tmp.html");
    QString m_ServerName;
    QList<TKU> m_KUList;
};

// The message of a connection that failed: the service at that address did not answer.
QString ZpravaNelzePripojit(const QString& ServerName);

// The text made fit to be part of a file name: path separators, control characters and a
// leading dot become "_".
QString BezpecnaCastJmena(const QString& Text);
