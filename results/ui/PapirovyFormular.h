#pragma once
// What the paper forms (the ZPMZ record, the request for confirmation, the stake-out sketch)
// share as windows of the main window: the document's name and modified flag, the save
// question, safe saving, the close that empties and hides the form, the bars shown while it is
// active, and the flow of print, preview, print program, PDF and DXF around the form's own
// printable. Each form keeps its own file, proposal of names and rules of what modifies it.

#include "app/MdiDokument.h"
#include "app/fKvz.h"
#include "document/Nastaveni.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;
class TAutComboBox;
class TGrafika;

namespace platform {
class SettingsStore;
}

class TPapirovyFormular : public QWidget, public TMdiDokument
{
    Q_OBJECT
public:
    // What tells the forms apart where they share the flow.
    struct TDruh
    {
        QString Pripona;    // of the form's files, without the dot: "zpm"
        QString Dotaz;      // the save question before the file's name: "Mám soubor ZPMZ "
        QString IdTiskarny; // the form id of the stored printer: "ZPMZ"
        TBary Bary;         // the menu bar and tool bar shown while the form is active
        QString Ikona;      // of the window's frame and tab
    };

    explicit TPapirovyFormular(TDruh Druh, QWidget* parent = nullptr);
    ~TPapirovyFormular() override;
    TPapirovyFormular(const TPapirovyFormular&) = delete;
    TPapirovyFormular& operator=(const TPapirovyFormular&) = delete;

    const TDruh& Druh() const { return m_druh; }

    // Full path of the open document; "NoName." + extension in the current folder for one
    // never saved.
    QString JmenoSouboru;
    // Where the form's open and import dialogs start (the input window's folder when the main
    // window creates the form).
    QString SlozkaDialogu;

    // The document has unsaved changes.
    virtual bool Zmeneno() const = 0;
    virtual void NastavZmeneno(bool Zmena) = 0;

    // JmenoSouboru := Jmeno, and its folder becomes the current folder (a failure is ignored).
    void NastavJmeno(const QString& Jmeno);
    // True when the caller may go on: a modified document asks Dotaz + file name + " uložit?"
    // (Yes / No / Cancel); Yes runs the form's save command and counts as Cancel when that
    // did not save.
    bool TestModifikace();
    // The name without folder is "NoName." + extension (any letter case).
    bool MaVychoziJmeno() const;

    // Shows the form as a child of the main window: the first time in a new frame, later the
    // same frame again, maximized when it was minimized, and makes it the active child.
    void Ukaz();
    // The form's close: when TestModifikace allows it, the form is emptied and hidden, its tab
    // goes and the input window comes to the front. False when the user cancelled.
    bool Zavri();
    // The frame among the main window's children, or null before the first showing.
    QMdiSubWindow* Okno() const { return m_okno; }

    // Printing around the form's printable: printer stored for the form id, the print dialog
    // (pages of the printable, copies, collation), the title, every sheet drawn.
    void Tisk();
    // The preview, or with ZarnPrint every page to the print program (or the open PDF); the
    // preview's print button prints.
    void UkazNahled(bool ZarnPrint);
    // Every page into a PDF document titled TitulTisku, proposed in the last PDF's folder.
    void TiskDoPDF();
    // The printer stored for the form id, its set-up dialog, stored again.
    void NastavTisk();
    // The DXF export dialog for the form id and the document's name, then every page.
    void ExportDXF();

    // In place of the print dialog (tests): sets the range, copies and collation on the
    // printer and returns false for Cancel.
    std::function<bool(QPrinter&)> DialogTisku;

    // TMdiDokument
    QString JmenoDokumentu() const override { return JmenoSouboru; }
    bool DokumentZmenen() const override { return Zmeneno(); }

protected:
    // The form's "&Uložit" command; true when the document was saved.
    virtual bool UlozPrikaz() = 0;
    // Empties the form as its own "&Nový" does after the question (the close runs it).
    virtual void ZalozNovy() = 0;
    // The form's printable filled from the form; null when it cannot be made (the form has
    // said why).
    virtual std::unique_ptr<TGrafika> VytvorGrafiku() = 0;
    // Title of the print job and the PDF.
    virtual QString TitulTisku() const = 0;
    // Around printing (the request shows its pictures of the form only then).
    virtual void PredTiskem() {}
    virtual void PoTisku() {}
    // Extra work when the form becomes or stops being the active child.
    virtual void PriAktivaci() {}
    virtual void PriDeaktivaci() {}

    // Writes the document into the file: the old file backed up (ZalohujSoubor), Zapis into a
    // settings store over the file written to a temporary file renamed over it. On success the
    // name becomes the last document saved (PosledniSoubor); on failure "Soubor … nelze
    // uložit." with the reason, and false: the form keeps its data and its modified flag.
    bool UlozDoSouboru(const QString& Jmeno, const std::function<void(platform::SettingsStore&)>& Zapis);

    // The frame's placement in the form's settings section: followed while the frame is shown,
    // used when the frame is first shown (maximized unless a normal placement is stored).
    void UlozUmisteni(platform::SettingsStore& Store, const QString& Sekce) const;
    void CtiUmisteni(const platform::SettingsStore& Store, const QString& Sekce);

    // The program's end asks the question only; emptying and hiding is the form's own close.
    void closeEvent(QCloseEvent* Udalost) override;
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

private:
    void Aktivovano(QMdiSubWindow* Aktivni);

    TDruh m_druh;
    QPointer<QMdiSubWindow> m_okno;
    const QObject* m_sledovanyRamec = nullptr; // compared only: it may be mid-destruction
    TPoziceOkna m_umisteni{QRect(), true};
    bool m_aktivni = false;
};

// The box "KatKraj" of the regions of the cadastral offices as the forms name them: a fixed list
// of fourteen that leaving the box neither extends nor cuts, and any text may be typed.
TAutComboBox* VytvorComboKraju(QWidget* parent);
