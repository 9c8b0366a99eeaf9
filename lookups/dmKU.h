#pragma once
// The code list of the Czech cadastral areas: regions, districts, areas, municipalities,
// cadastral offices and map kinds in an SQLite database. The shipped list "KUvychozi.db3"
// beside the program, or a newer one built from the list the cadastre office publishes
// ("KUstazeno.DB3" in the folder of shared files). It offers the districts, the areas of the
// current district and the details of the current area, each list filtered as the chooser asks.

#include "document/HttpStahovani.h"
#include "platform/Sqlite.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

struct TOkresKU
{
    QString Kod;
    QString Nazev;
    QString KrajKod;
};

struct TKatastrKU
{
    QString Kod;  // KU_KOD
    QString Prac; // the working number, three digits
    QString Nazev;
    QString ObecKod;
    QString PraresKod;
    QString Mapa;
};

// Where the lists live: the program folder (shipped list and template) and the folder of
// shared files (the downloaded list).
struct TCestyCiselniku
{
    QString Program;
    QString Definice;
};

class TdmCiselnik : public QObject
{
    Q_OBJECT
public:
    static const QString SouborVychozi;
    static const QString SouborVzoru;
    static const QString SouborStazeny;
    static const QString ZpravaNenacteno;

    // The folders of the program (CestaProgramu) and of shared files in force.
    static TCestyCiselniku VychoziCesty();

    // Chooses the list: the downloaded one when its version is not lower and its date not
    // earlier than the shipped list's, else the shipped one (an older download is deleted).
    explicit TdmCiselnik(TCestyCiselniku Cesty = VychoziCesty(), QObject* parent = nullptr);
    ~TdmCiselnik() override;

    QString CestaVychozi() const;
    QString CestaVzoru() const;
    QString CestaStazeneho() const;
    // The list in use; empty when no list could be opened.
    QString Databaze() const { return m_cesta; }

    // Reconnects the list in use, read-only or for writing, and reloads every view.
    bool Otevri(bool ProZapis);
    bool JeOtevren() const { return m_db.isOpen(); }

    // Downloads the published list and rebuilds the downloaded list from the template. Any
    // failure is told and keeps the list in use; true when the new list is in use.
    bool NactiCUZK();
    // The cadastre office's download server, and how to reach it.
    QString AdresaServeru = QStringLiteral("https://services.cuzk.cz/");
    TParametryStahovani ParametryStahovani;
    // The largest list text taken from the archive.
    qint64 MaxVelikostCSV = qint64(64) * 1024 * 1024;

    // VERZE of the list in use.
    int VerzeDat() const { return m_verze; }
    QString Datum() const { return m_datum; }

    // Districts containing the text, in the order of their names (all when empty).
    void NastavFiltrOkresu(const QString& Text);
    QString FiltrOkresu() const { return m_filtrOkresu; }
    // Areas of the current district whose name contains the text or whose working number is
    // the text padded to three digits (all when empty). Empties the district filter.
    void NastavFiltrKU(const QString& Text);
    QString FiltrKU() const { return m_filtrKU; }

    const QList<TOkresKU>& Okresy() const { return m_okresy; }
    const QList<TKatastrKU>& KatUzemi() const { return m_ku; }
    int AktOkres() const { return m_aktOkres; }
    int AktKU() const { return m_aktKU; }
    void NastavAktOkres(int Index);
    void NastavAktKU(int Index);
    // The current district and area; null when there is none.
    const TOkresKU* Okres() const;
    const TKatastrKU* KU() const;
    // Names of the current district's region and of the current area's municipality, office
    // and map kind.
    QString KrajNazev() const { return m_krajNazev; }
    QString ObecNazev() const { return m_obecNazev; }
    QString PraresNazev() const { return m_praresNazev; }
    QString MapaNazev() const { return m_mapaNazev; }

    // Positions on the area of that name in the district of that name, or in the first
    // district holding it; when there is none the position stays. The municipality is unused.
    bool NajdiKU(const QString& AOkres, const QString& AObec, const QString& AKU);
    // Positions on the area of that code; when there is none the position stays.
    bool NajdiCisloKU(const QString& ACislo);
    // Both current when the district of that name holds an area of that name; no search else.
    bool NastavOkresAKU(const QString& AOkres, const QString& AKU);

    // The area of that code has a single series of parcel numbers.
    bool JednaCiselnaRada(const QString& KodKU) const;

signals:
    // The list of districts was read again; Zmeneno follows.
    void OkresyZmeneny();
    // The areas, the position or the details changed.
    void Zmeneno();

private:
    void VyberDatabazi();
    void NactiOkresy();
    void NactiKU();
    void NactiDetaily();
    // Binds the area filter's texts as ?2 and ?3.
    void VazFiltrKU(platform::SqliteStatement& Dotaz) const;
    int IndexOkresu(const QString& Kod) const;
    // Back to the district and area that were current.
    void VratPozici(int Okres, const QString& KodKU);
    int IndexKU(const QString& Kod) const;
    // The first district in list order among those holding a matching area, and the area.
    // Podminka is a fixed condition on KU with the value as ?1.
    bool NajdiPrvni(const QString& Podminka, const QString& Hodnota,
                    const std::function<bool(const TKatastrKU&)>& Shoda);
    bool NactiCSVZArchivu(const QString& Archiv, QByteArray& Csv) const;

    TCestyCiselniku m_cesty;
    platform::SqliteDb m_db;
    QString m_cesta;
    int m_verze = 0;
    QString m_datum;
    QString m_filtrOkresu, m_filtrKU;
    QList<TOkresKU> m_okresy;
    QList<TKatastrKU> m_ku;
    int m_aktOkres = -1;
    int m_aktKU = -1;
    QString m_krajNazev, m_obecNazev, m_praresNazev, m_mapaNazev;
};

// The program's code list while it exists.
extern TdmCiselnik* dmCiselnik;
