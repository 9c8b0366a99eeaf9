#pragma once
// The ZPMZ survey record as a paper form: the record's fields filled in by hand, from the input
// data or from a job file, kept in a ".zpm" file (section "Polozky" keyed by control name, one
// section per memo) and printed as the ZPMZ page.

#include "results/ZPMZStrana.h"
#include "results/ui/PapirovyFormular.h"

#include <QImage>
#include <QList>
#include <QPointer>

#include <array>
#include <variant>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TAutComboBox;

// The record's commands, on the ZPMZ menu bar and tool bar of the main window.
struct TAkceZPMZ
{
    QAction* ZPMZNovy = nullptr;
    QAction* ZPMZOtevri = nullptr;
    QAction* ZPMZUloz = nullptr;
    QAction* ZPMZUlozJAko = nullptr;
    QAction* ZPMZImportKVZ = nullptr;
    QAction* ZPMZImportVstData = nullptr;
    QAction* ZPMZTisk = nullptr;
    QAction* ZPMZNahled = nullptr;
    QAction* ZPMZNastavTisk = nullptr;
    QAction* ZPMZNastav = nullptr;
    QAction* ZPMZExportDXF = nullptr;
    QAction* ZPMZZarnPrint = nullptr;
    QAction* ZPMZZavriOkno = nullptr;
    QAction* ZpmzPdfTisk = nullptr;

    QList<QAction*> Vsechny() const;
};

class TZPMZ : public TPapirovyFormular
{
    Q_OBJECT
public:
    static const QString SekceOkna;    // "Okno ZPMZ"
    static const QString SekcePolozky; // "Polozky"

    TZPMZ();
    ~TZPMZ() override;
    TZPMZ(const TZPMZ&) = delete;
    TZPMZ& operator=(const TZPMZ&) = delete;

    bool Modified = false;
    bool Zmeneno() const override { return Modified; }
    void NastavZmeneno(bool Zmena) override { Modified = Zmena; }

    // Writes the record into the file (old file backed up, written whole or not at all); on
    // success the name is the last document saved and the record is no longer modified. False
    // after the error box when the file could not be written.
    bool Uloz(const QString& Jmeno);
    // Loads the record from the file; a name that does not exist gives an empty record.
    void Nacti(const QString& Jmeno);
    // Empties the record; the surveyor stays when "Pamatovat si vyhotovitele" is checked.
    void ZPMZZalozNovy();
    // Fills the record from a job file; "Tuto verzi dat KVZ nelze importovat" for a file of
    // another kind, which changes nothing.
    void ImportKVZ(const QString& Jmeno);
    // Fills the record from the input-data window and the document, then the area chooser.
    void ImportVstData();
    // Looks the area's number up in the code list by office, municipality and area.
    void NajdiCisloKU();
    // The name the save dialog proposes; empty when it keeps its own.
    QString NavrhJmena() const;

    // The window's settings: section "Okno ZPMZ" of the store of that name.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);

    // The record's fields as the page takes them.
    TUdajeZPMZ Udaje() const;
    // The page as last filled for printing.
    const TStranaZPMZ& Strana() const { return m_strana; }
    // The logo read from the path in Zpracovatel; empty when there is none.
    const QImage& Logo() const { return m_logo; }

    TAkceZPMZ Akce;

    QPlainTextEdit* Zpracovatel = nullptr;
    TAutComboBox* KatKraj = nullptr;
    TAutComboBox* KatUrad = nullptr;
    QLineEdit* CisloZPMZ = nullptr;
    QLineEdit* Rok = nullptr;
    TAutComboBox* Obec = nullptr;
    TAutComboBox* KatUzemi = nullptr;
    QLineEdit* CisloKU = nullptr;
    QLineEdit* Zakazka = nullptr;
    QLineEdit* ListMapy = nullptr;
    TAutComboBox* Zameril = nullptr;
    QLineEdit* DotceneParcely = nullptr;
    QPlainTextEdit* DuvodZmeny = nullptr;
    QPlainTextEdit* Seznamen = nullptr;
    QPlainTextEdit* DalsiText = nullptr;
    TAutComboBox* Overil = nullptr;
    QLineEdit* OverilDne = nullptr;
    QLineEdit* OverilCislo = nullptr;
    QButtonGroup* TypZaznamu = nullptr;
    QLabel* LogoImage = nullptr;
    QPushButton* ButtonVyberKU = nullptr;
    QPushButton* ButtonNajdi = nullptr;
    QPushButton* LogoVyber = nullptr;
    QPushButton* ButtonOverilDne = nullptr;

protected:
    bool UlozPrikaz() override;
    void ZalozNovy() override;
    std::unique_ptr<TGrafika> VytvorGrafiku() override;
    QString TitulTisku() const override;

private:
    // A control the file keeps, in the window's order.
    using TOvladac = std::variant<QLineEdit*, QComboBox*, QPlainTextEdit*, QButtonGroup*>;
    struct TPolozka
    {
        QString Jmeno;
        TOvladac Ovladac;
    };

    void VytvorOvladace();
    void VytvorAkce();
    void PripojHlavniOkno();
    void SledujZmeny();
    void ZobrazLogo();
    // The boxes whose histories the window's settings keep, each under its control name.
    std::array<TAutComboBox*, 4> Historie() const;
    // Every control from the store; an empty store empties the record.
    void NactiZeStore(const platform::SettingsStore& Soubor);
    void ZapisDoStore(platform::SettingsStore& Soubor) const;

    bool UlozJako();
    void Otevri();
    void ImportKVZPrikaz();
    void NastavParametry();

    QList<TPolozka> m_polozky;
    QString m_slozkaUlozeni;
    QImage m_logo;
    TStranaZPMZ m_strana;
    QList<QPointer<QMenu>> m_menu;
};

// The record's window once its command made it; null before.
extern TZPMZ* ZPMZ;
