#pragma once
// The paper form "Žádost o potvrzení GP": the request by which a surveyor asks the cadastral
// office to confirm a geometric plan. The user fills in the office, the plan, the applicant,
// the attachments and the fee, takes the applicant from the list of verifiers and the plan's
// data from the input data or a proceeding file, keeps defaults for new requests, saves and
// opens ".zad" files and prints the two pages over a picture of the official form.

#include "document/Nastaveni.h"
#include "results/SouborZadosti.h"
#include "results/ui/PapirovyFormular.h"

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TAutComboBox;
class TObrazyZadosti;
class TSezOver;

class TZadost11 : public TPapirovyFormular
{
    Q_OBJECT
public:
    TZadost11();
    ~TZadost11() override;

    bool Modifikovano = false;
    bool Zmeneno() const override { return Modifikovano; }
    void NastavZmeneno(bool Zmena) override { Modifikovano = Zmena; }

    // The request's file, or with "Software\Katimor" the defaults of new requests. Saving a file
    // backs up the old one and remembers the name as the last document saved; false when the
    // file could not be written (the form then keeps its modified flag).
    bool Uloz(const QString& Jmeno);
    // Reads a file (a version other than the current one is told, then read all the same) or
    // the defaults; a key missing keeps the control as it is.
    void Nacti(const QString& Jmeno);
    // Empties the plain edits and the memo, then reads the defaults, and names the request
    // "NoName.zad" in the current folder.
    void ZadostZalozNovy();
    // Section "Okno Zadost": the placement and the histories.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);

    // The request as the controls hold it, and the controls from a request.
    TZadost Obsah() const;
    void NastavObsah(const TZadost& Zadost);

    // The commands of the form's bars.
    void Novy();
    void Otevri();
    bool UlozJako();
    void ImportVstData();
    void ImportZPX();
    void VyberZeSeznamu();
    void Vychozi();
    void Vycisti();
    // The name the save dialog proposes.
    QString NavrhJmena() const;

    // Shows the list of verifiers modally and returns its result (QDialog::Accepted on OK). The
    // list's own dialog by default; tests choose a row and answer in its place.
    std::function<int(TSezOver&)> ZobrazSeznam;

    TAutComboBox* KatKraj = nullptr;
    TAutComboBox* KatUrad = nullptr;
    QLineEdit* CisloGP = nullptr;
    TAutComboBox* KatUz = nullptr;
    QLineEdit* CisloPM = nullptr;
    QLineEdit* CisloKU = nullptr;
    TAutComboBox* Obec = nullptr; // hidden: only the cadastral-area chooser uses it
    QLineEdit* OverPrijmeni = nullptr;
    QLineEdit* OverJmeno = nullptr;
    QLineEdit* OverTitP = nullptr;
    QLineEdit* OverTitZa = nullptr;
    QLineEdit* OverDatNar = nullptr;
    QLineEdit* OverAdr = nullptr;
    QLineEdit* OverCPCE = nullptr;
    QCheckBox* OverCP = nullptr;
    QCheckBox* OverCE = nullptr;
    QLineEdit* OverCO = nullptr;
    QLineEdit* OverObecCast = nullptr;
    QLineEdit* OverObec = nullptr;
    QLineEdit* OverPSC = nullptr;
    QLineEdit* OverCislo = nullptr;
    QLineEdit* OverTel = nullptr;
    QCheckBox* PrilGP = nullptr;
    QCheckBox* PoplPrevodem = nullptr;
    QCheckBox* PoplHotove = nullptr;
    QCheckBox* PoplInkaso = nullptr;
    TAutComboBox* PoplCUctu = nullptr;
    QCheckBox* PrilOsvoboz = nullptr;
    QLineEdit* PrilOsvobozPodle = nullptr;
    QLineEdit* OverID = nullptr;
    QPlainTextEdit* MemoJine = nullptr;

    QPushButton* ButtonSeznam = nullptr;
    QPushButton* ButtonKU1 = nullptr;
    QPushButton* ButtonKU2 = nullptr;
    QPushButton* ButtonZPX = nullptr;
    QPushButton* ButtonVychozi = nullptr;
    QPushButton* ButtonVycisti = nullptr;

    // The commands, in the order of the "&Soubor" menu.
    QAction* ZadostNovy = nullptr;
    QAction* ZadostOtevri = nullptr;
    QAction* ZadostUloz = nullptr;
    QAction* ZadostUlozJAko = nullptr;
    QAction* ZadostImportVstData = nullptr;
    QAction* ZadostImportKVZ = nullptr; // no import from a job file: always disabled
    QAction* ZadostTisk = nullptr;
    QAction* ZadostNahled = nullptr;
    QAction* ZadostZarnPrint = nullptr;
    QAction* ZadostPdfTisk = nullptr;
    QAction* ZadostExportDXF = nullptr; // no DXF export: always disabled
    QAction* ZadostNastavTisk = nullptr;
    QAction* ZadostNastav = nullptr;
    QAction* ZadostZavriOkno = nullptr;

protected:
    bool UlozPrikaz() override;
    void ZalozNovy() override;
    std::unique_ptr<TGrafika> VytvorGrafiku() override;
    QString TitulTisku() const override;
    void PredTiskem() override;
    void PoTisku() override;

private:
    void VytvorOvladace();
    void VytvorPrikazy();
    void PripojBary();
    void SledujZmeny();
    // The plain edits: what "&Nový" and "Vyčistit" empty.
    QList<QLineEdit*> ObycejneEdity() const;
    QList<TAutComboBox*> Historie() const;
    void OznacZmenu();
    // "č.p./" and "č.e." are always opposite.
    void NastavCP(bool CP);

    // Where the last file dialog's name stood: the save dialog's fallback proposal.
    QString m_jmenoDialogu;
    std::unique_ptr<TObrazyZadosti> m_obrazy;
};

// The window once its command made it; null before.
extern TZadost11* Zadost11;
