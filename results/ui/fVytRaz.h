#pragma once
// The paper form "Vytyčovací náčrt": the title block of a stake-out sketch. Its data are saved
// as a ".vyt" file, new sketches start from defaults kept in the per-user store, the data can
// be taken from the input window or the ZPMZ window, and the block is printed over the sketch's
// form template.

#include "document/Nastaveni.h"
#include "results/UdajeVytRaz.h"
#include "results/ui/PapirovyFormular.h"

#include <QImage>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TAutComboBox;

class TVytRaz : public TPapirovyFormular
{
    Q_OBJECT
public:
    TVytRaz();
    ~TVytRaz() override;

    bool Modifikovano = false;
    bool Zmeneno() const override { return Modifikovano; }
    void NastavZmeneno(bool Zmena) override { Modifikovano = Zmena; }

    // The per-user store (KlicNastaveni) or a file: a file is saved (the old one backed up,
    // false after the error box when it cannot be written), the store gets the defaults of new
    // sketches. Modifikovano is cleared on success.
    bool Uloz(const QString& Jmeno);
    // A file (which also becomes the sketch's name) or the defaults of the per-user store.
    void Nacti(const QString& Jmeno);
    // Clears the text of every field, combo box and the maker.
    void VymazUdaje();
    // An empty sketch with the stored defaults, named "NoName.vyt" in the current folder.
    void VytRazZalozNovy();
    // The window's settings in the store of that name: placement and the history of the
    // boundaries' marking; reading also takes the surveyors of the ZPMZ window as the history
    // of who made the sketch.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);

    // The commands.
    void Novy();
    void Otevri();
    bool UlozPrikaz() override;
    bool UlozJako();
    void ImportVstData();
    void ImportZPMZ();
    void Vychozi();
    void Vycistit();

    // The fields as the file and the page take them.
    TUdajeVytRaz Udaje() const;
    void NastavUdaje(const TUdajeVytRaz& U);
    // The name the save-as dialog proposes.
    QString NavrhJmena() const;

    QPlainTextEdit* Zpracovatel = nullptr;
    TAutComboBox* Okres = nullptr;
    TAutComboBox* Obec = nullptr;
    TAutComboBox* KatUzemi = nullptr;
    QLineEdit* CisloKU = nullptr;
    QLineEdit* Zakazka = nullptr;
    QLineEdit* ListMapy = nullptr;
    TAutComboBox* HraniceOznaceny = nullptr;
    TAutComboBox* Vyhotovil = nullptr;
    QLineEdit* VyhotovilDne = nullptr;
    TAutComboBox* Overil = nullptr;
    QLineEdit* OverilDne = nullptr;
    QLineEdit* OverilCislo = nullptr;
    QLabel* LogoImage = nullptr;
    QPushButton* LogoVyber = nullptr;
    QPushButton* ButtonKU1 = nullptr;
    QPushButton* ButtonKU2 = nullptr;
    QPushButton* ButtonVyhotovilDne = nullptr;
    QPushButton* ButtonOverilDne = nullptr;
    QPushButton* ButtonVychozi = nullptr;
    QPushButton* ButtonVycistit = nullptr;

    // The commands of the window's bar.
    struct TAkce
    {
        QAction* VytRazNovy = nullptr;
        QAction* VytRazOtevri = nullptr;
        QAction* VytRazUloz = nullptr;
        QAction* VytRazUlozJAko = nullptr;
        QAction* VytRazImportKVZ = nullptr;
        QAction* VytRazImportZPMZ = nullptr;
        QAction* VytRazTisk = nullptr;
        QAction* VytRazNahled = nullptr;
        QAction* VytRazNastavTisk = nullptr;
        QAction* VyRazNastav = nullptr;
        QAction* VytRazExportDXF = nullptr;
        QAction* VytRazZarnPrint = nullptr;
        QAction* VytRazZavriOkno = nullptr;
        QAction* VytRazPdfTisk = nullptr;
    };
    const TAkce& Akce() const { return m_akce; }

protected:
    void ZalozNovy() override { VytRazZalozNovy(); }
    std::unique_ptr<TGrafika> VytvorGrafiku() override;
    QString TitulTisku() const override;

private:
    void VytvorOvladace();
    void VytvorAkce();
    void VytvorBary();
    void ZobrazLogo();
    void VyberKU();
    QString SlozkaUlozeni() const;

    TAkce m_akce;
    QImage m_logo;
    // The placement of the window's frame as last seen (the frame goes before the form does).
};

// The window once its command made it; null before.
extern TVytRaz* VytRaz;
