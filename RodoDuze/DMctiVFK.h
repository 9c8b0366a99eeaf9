#pragma once
// The VFK importer: turns a VFK file (plain, or the first entry of a ZIP archive) into an
// SQLite database made from the shipped template "ISKN_vzor.db3". The database is built
// under a temporary name beside the target and renamed into place only when complete, so
// a failed or cancelled import leaves no database behind; what a killed import left there is
// removed by the next import into the same database. An up-to-date database (same
// template version, import finished, same file name, size and modification time) is reused
// without reading the file.

#include "RodoDuze/CteniVFK.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

// What an import shows while it runs. The window layer supplies the progress window; the
// logic only reports and asks whether the user cancelled.
class TPrubehImportuVFK
{
public:
    virtual ~TPrubehImportuVFK() = default;
    // Shown at the start, with the bar at 0.
    virtual void Zobraz() = 0;
    virtual void NastavText(const QString& Text) = 0;
    // Whole percent of the file read; lets the windows repaint.
    virtual void NastavProcenta(int Procenta) = 0;
    virtual bool Zruseno() = 0;
};

using TTvurcePrubehuImportuVFK = std::function<std::unique_ptr<TPrubehImportuVFK>()>;
// The window layer installs its progress window at start-up; without one nothing is shown.
void NastavTvurcePrubehuImportuVFK(TTvurcePrubehuImportuVFK Tvurce);

class TDMctiVFK
{
public:
    // How an import ended.
    enum class TVysledek
    {
        Pouzita, // an up-to-date database was there already
        Importovano,
        Odmitnuto, // not a VFK file, or a file without personal data when that is refused
        Chyba,     // damaged file, or the database could not be built
        Zruseno,   // cancelled by the user
        Probiha    // another import was running
    };

    TDMctiVFK();
    ~TDMctiVFK();
    TDMctiVFK(const TDMctiVFK&) = delete;
    TDMctiVFK& operator=(const TDMctiVFK&) = delete;

    // Imports JmenoVFK into JmenoDB3, or reuses JmenoDB3 when it is up to date. On success or
    // reuse JmenoDB3 stays as given; otherwise it is emptied, and the reason was shown.
    void CtiVFK(QString& JmenoVFK, QString& JmenoDB3);

    // The template; empty means "ISKN_vzor.db3" in the program folder.
    QString Sablona;
    // Refuse files that say they hold no personal data, unless they are map-only: the
    // listings of owners would be empty. Anonymised test files turn it off.
    bool OdmitatBezOsobnichUdaju = true;

    // About the last call.
    TVysledek Vysledek() const { return m_vysledek; }
    qint64 PocetRadku() const { return m_pocetRadku; }
    const QHash<QString, qint64>& PocetRadkuTabulek() const { return m_radkuTabulek; }
    // The message shown for the last failure (empty when none).
    QString Zprava() const { return m_zprava; }

    // The version of the template's layout, read from its header.
    static qint64 VerzeSablony(const QString& Sablona);
    QString CestaSablony() const;

private:
    class TImport;
    bool JeAktualni(const QString& JmenoVFK, const QString& JmenoDB3) const;
    void Zprava(const QString& Text);

    TVysledek m_vysledek = TVysledek::Chyba;
    qint64 m_pocetRadku = 0;
    QHash<QString, qint64> m_radkuTabulek;
    QString m_zprava;
};

// The instance that the viewer's and the owners' data modules use; set by its owner.
extern TDMctiVFK* DMctiVFK;

// Upper-case letters without diacritics, as the "_u" name columns hold them.
QString NormalizujJmeno(const QString& Text);
