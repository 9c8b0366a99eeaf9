/*
 * Carries a paper form through its shared life: file name, save question, frame in the main
 * window, and output. A close request on the frame leads to Zavri, which asks through
 * TestModifikace, then empties the form and hides the frame without destroying it. Print, preview,
 * PDF and DXF each draw through a TGrafika made anew by VytvorGrafiku; the first three load the
 * form's stored printer beforehand and put PredTiskem and PoTisku around the drawing. Aktivovano
 * swaps bars and side windows when the form becomes or stops being the active child.
 */
#include "results/ui/PapirovyFormular.h"

#include "app/AutCBox.h"
#include "app/akce.h"
#include "app/fInfOkno.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/Systemove.h"
#include "document/ui/NastaveniOkna.h"
#include "document/ui/fOdchyl.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Tiskarna.h"
#include "results/AkceVysledku.h"
#include "results/Kresba.h"
#include "results/KresbaDXF.h"
#include "results/ui/ExpDXF.h"
#include "results/ui/PapirTiskarny.h"
#include "results/ui/TiskPDF.h"
#include "results/ui/fNahled.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

const QString SekceTiskaren = QStringLiteral("Tiskarny");

// The form's frame among the main window's children. Closing it is the form's close, which
// only hides the frame: the form lives until the program ends.
class TOknoFormulare : public QMdiSubWindow
{
public:
    explicit TOknoFormulare(TPapirovyFormular& Formular) : m_formular(Formular) {}

protected:
    void closeEvent(QCloseEvent* Udalost) override
    {
        // The event is refused whatever Zavri answers: after a Cancel the frame stays visible,
        // otherwise Zavri has hidden it itself.
        Udalost->ignore();
        m_formular.Zavri();
    }

private:
    TPapirovyFormular& m_formular;
};

// The region's fixed list is no history: leaving the box does not push a typed text into it.
class TComboKraju : public TAutComboBox
{
public:
    using TAutComboBox::TAutComboBox;

protected:
    // The call passes over TAutComboBox and goes straight to QComboBox, which still does the
    // ordinary focus handling.
    void focusOutEvent(QFocusEvent* Udalost) override { QComboBox::focusOutEvent(Udalost); }
};

} // namespace

TAutComboBox* VytvorComboKraju(QWidget* parent)
{
    static const char* const Kraje[] = {
        "hlavní město Prahu",   "Jihočeský kraj", "Jihomoravský kraj",    "Karlovarský kraj",
        "Královéhradecký kraj", "Liberecký kraj", "Moravskoslezský kraj", "Olomoucký kraj",
        "Pardubický kraj",      "Plzeňský kraj",  "Středočeský kraj",     "Ústecký kraj",
        "Zlínský kraj",         "Vysočinu"};
    auto* kraj = new TComboKraju(parent);
    kraj->setObjectName(QStringLiteral("KatKraj"));
    // The box keeps a width independent of the longest name, and its list has room for every entry
    // without scrolling.
    kraj->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kraj->setMaxVisibleItems(int(std::size(Kraje)));
    for (const char* k : Kraje)
        kraj->addItem(QString::fromUtf8(k));
    // No region is chosen until the user or a file chooses one.
    kraj->setCurrentIndex(-1);
    return kraj;
}

TPapirovyFormular::TPapirovyFormular(TDruh Druh, QWidget* parent) : QWidget(parent), m_druh(std::move(Druh))
{
    // Druh has already been moved from, so the extension is taken from m_druh. This only forms a
    // name; no file is created.
    JmenoSouboru = QDir::current().absoluteFilePath(QStringLiteral("NoName.") + m_druh.Pripona);
}

TPapirovyFormular::~TPapirovyFormular() = default;

// Jmeno is kept as given and has to be a full path: the current folder changes here, and a
// relative name with a folder in it would afterwards point elsewhere.
void TPapirovyFormular::NastavJmeno(const QString& Jmeno)
{
    JmenoSouboru = Jmeno;
    // A folder that cannot be entered keeps the current one.
    QDir::setCurrent(QFileInfo(Jmeno).absolutePath());
}

bool TPapirovyFormular::MaVychoziJmeno() const
{
    // Just the file's name is lowered before the comparison, so Pripona itself has to be in lower
    // case, as in "zpm".
    return QFileInfo(JmenoSouboru).fileName().toLower() == QStringLiteral("noname.") + m_druh.Pripona;
}

bool TPapirovyFormular::TestModifikace()
{
    if (!Zmeneno()) return true;
    platform::Message m;
    m.caption = QStringLiteral("Dotaz");
    m.text = m_druh.Dotaz + QFileInfo(JmenoSouboru).fileName() + QStringLiteral(" uložit?");
    m.icon = platform::MessageIcon::Question;
    m.buttons = platform::MessageButton::Yes | platform::MessageButton::No | platform::MessageButton::Cancel;
    m.defaultButton = platform::MessageButton::Yes;
    switch (platform::ask(m)) {
    case platform::MessageButton::Yes:
        // A save that was cancelled or failed discards nothing.
        return UlozPrikaz();
    case platform::MessageButton::No:
        return true;
    // Any answer other than Yes or No stops the caller, and the document stays as it is.
    default:
        return false;
    }
}

bool TPapirovyFormular::UlozDoSouboru(const QString& Jmeno,
                                      const std::function<void(platform::SettingsStore&)>& Zapis)
{
    // The backup has to come before the store is opened and written, while the file still has its
    // previous content.
    ZalohujSoubor(Jmeno);
    QString chyba;
    try {
        platform::IniFileStore Soubor(Jmeno);
        Zapis(Soubor);
        // Writing out inside the try block turns a failure at this step into the message below.
        // Exceptions other than SettingsError pass on to the caller.
        Soubor.flush();
    } catch (const platform::SettingsError& e) {
        chyba = QString::fromStdString(e.what());
    }
    if (!chyba.isEmpty()) {
        platform::Message m;
        m.caption = QStringLiteral("Chyba");
        m.text = QStringLiteral("Soubor ") + QDir::toNativeSeparators(Jmeno) +
                 QStringLiteral(" nelze uložit.\n") + chyba;
        m.icon = platform::MessageIcon::Error;
        platform::ask(m);
        return false;
    }
    // Reached on success alone. The modified flag is not touched here, so resetting it after a
    // true result is left to the caller.
    PosledniSoubor = Jmeno;
    return true;
}

void TPapirovyFormular::UlozUmisteni(platform::SettingsStore& Store, const QString& Sekce) const
{
    // A frame only ever shown maximized has no normal placement to keep.
    if (m_umisteni.Okno.isValid()) UlozPoziciOkna(m_umisteni, Store, Sekce);
}

// Has to run before the first Ukaz, because the stored rectangle is applied only while the frame
// is being built.
void TPapirovyFormular::CtiUmisteni(const platform::SettingsStore& Store, const QString& Sekce)
{
    CtiPoziciOkna(m_umisteni, Store, Sekce, false);
}

bool TPapirovyFormular::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    const QEvent::Type druh = Udalost->type();
    if (Objekt == m_sledovanyRamec &&
        (druh == QEvent::Move || druh == QEvent::Resize || druh == QEvent::WindowStateChange)) {
        // Only what any widget has: the frame may be half gone when the program ends.
        const auto* ramec = static_cast<const QWidget*>(Objekt);
        // A minimized frame is passed over: its small rectangle would replace the placement worth
        // keeping, and Maximalizovano would lose the state from before.
        if (!ramec->isMinimized()) {
            m_umisteni.Maximalizovano = ramec->isMaximized();
            // A maximized frame keeps its normal placement.
            if (!m_umisteni.Maximalizovano) m_umisteni.Okno = QRect(ramec->pos(), ramec->size());
        }
    }
    return QWidget::eventFilter(Objekt, Udalost);
}

void TPapirovyFormular::closeEvent(QCloseEvent* Udalost)
{
    Udalost->setAccepted(TestModifikace());
}

// ---------------------------------------------------------------- among the main window's children

void TPapirovyFormular::Ukaz()
{
    // Without a main window the form appears on its own and none of the frame handling below
    // applies.
    if (!MainForm) {
        show();
        return;
    }
    QMdiArea* plocha = MainForm->MdiArea();
    if (!m_okno) {
        auto* okno = new TOknoFormulare(*this);
        okno->setObjectName(QStringLiteral("Okno") + objectName());
        okno->setWidget(this);
        okno->setWindowTitle(windowTitle());
        okno->setWindowIcon(SbirkaIkon().Ikona(m_druh.Ikona));
        okno->setMinimumSize(200, 200);
        plocha->addSubWindow(okno);
        m_okno = okno;
        connect(plocha, &QMdiArea::subWindowActivated, this, &TPapirovyFormular::Aktivovano);
        // The stored rectangle is fitted to the present size of the area, which may be smaller
        // than when it was saved.
        if (!m_umisteni.Maximalizovano && m_umisteni.Okno.isValid())
            okno->setGeometry(PrizpusobPlose(m_umisteni.Okno, plocha->viewport()->rect()));
        // Watching starts only after the frame has been placed. Otherwise the moves and resizes of
        // adding it would be recorded in m_umisteni and overwrite the stored placement before it
        // is used.
        okno->installEventFilter(this);
        m_sledovanyRamec = okno;
    }
    // Maximalizovano starts as true, so a form without a stored placement opens maximized. A frame
    // that is already visible and not minimized keeps its state and is merely activated.
    if (m_okno->isMinimized() || (m_okno->isHidden() && m_umisteni.Maximalizovano))
        m_okno->showMaximized();
    else if (m_okno->isHidden())
        m_okno->showNormal();
    plocha->setActiveSubWindow(m_okno);
    // A hidden frame that is shown again is not always announced as activated.
    Aktivovano(plocha->activeSubWindow());
}

bool TPapirovyFormular::Zavri()
{
    if (!TestModifikace()) return false;
    // This discards the document, so it may run only after the question has been settled. The next
    // Ukaz then shows the same frame with an emptied form.
    ZalozNovy();
    if (m_okno) m_okno->hide();
    if (VstData) VstData->UkazOkno();
    return true;
}

// Runs for every change of the active child, also with null when none is active. It acts only when
// this form's own state flips, so the direct call in Ukaz after a signal does the work no second
// time.
void TPapirovyFormular::Aktivovano(QMdiSubWindow* Aktivni)
{
    const bool ja = Aktivni && Aktivni == m_okno && !m_okno->isHidden();
    if (ja == m_aktivni) return;
    m_aktivni = ja;
    if (ja) {
        if (InfOkno) InfOkno->hide();
        if (Odchyl) Odchyl->hide();
        if (MainForm) MainForm->UkazBary(m_druh.Bary);
        PriAktivaci();
    } else {
        // The side windows come back only if their display flags are on; those switched off stay
        // hidden.
        if (InfOkno && ZobrazitInfOkno) InfOkno->show();
        if (Odchyl && ZobrazitOdchylky) Odchyl->show();
        PriDeaktivaci();
    }
}

// ---------------------------------------------------------------- printing

void TPapirovyFormular::Tisk()
{
    if (!CtiTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, m_druh.IdTiskarny)) return;
    std::unique_ptr<TGrafika> grafika = VytvorGrafiku();
    if (!grafika) return;
    QPrinter& tiskarna = platform::currentPrinter();
    const int stran = std::max(grafika->VratPocetStran(), 1);
    // The printer object is shared, so a page range left by an earlier job is cleared before the
    // dialog opens.
    tiskarna.setFromTo(0, 0);
    tiskarna.setPrintRange(QPrinter::AllPages);
    tiskarna.setCollateCopies(true);
    bool vybrano = false;
    if (DialogTisku) {
        vybrano = DialogTisku(tiskarna);
    } else {
        QPrintDialog dialog(&tiskarna, this);
        dialog.setMinMax(1, stran);
        vybrano = dialog.exec() == QDialog::Accepted;
    }
    // Leaving here stores nothing and skips PredTiskem, so a cancelled dialog needs no PoTisku.
    if (!vybrano) return;
    int od = 1;
    int po = stran;
    // The range is cut to the existing pages and never runs backwards: with 5 pages, 4 to 9
    // becomes 4 to 5, and 4 to 2 becomes page 4 alone.
    if (tiskarna.printRange() == QPrinter::PageRange && tiskarna.fromPage() > 0) {
        od = std::clamp(tiskarna.fromPage(), 1, stran);
        po = std::clamp(tiskarna.toPage(), od, stran);
    }
    // Copies and collation must be read before the count is set to 1 below. Collated, two copies
    // of pages 1 and 2 are the sheets 1, 2, 1, 2.
    const int kopii = std::max(tiskarna.copyCount(), 1);
    const bool kompletovat = tiskarna.collateCopies();
    // The sheets are repeated here, so the printer makes one copy of each.
    tiskarna.setCopyCount(1);
    tiskarna.setDocName(TitulTisku());
    // The source must be in place before the surface below takes its measures from the printer.
    InstalujPapirTiskarny();
    PredTiskem();
    {
        TKresba kresba;
        QPainter platno;
        // If the printer cannot be opened, nothing is drawn, but PoTisku still follows and
        // balances PredTiskem.
        if (platno.begin(&tiskarna)) {
            kresba.NastavRozl(&tiskarna, 100);
            kresba.KrCanvas = &platno;
            const QList<int> listy = PoradiStran(od, po, kopii, kompletovat);
            for (qsizetype i = 0; i < listy.size(); ++i) {
                // The page is chosen first because PreberParam hands over the settings of the page
                // now current.
                grafika->NastavStranu(listy[i]);
                // The margins may differ by page.
                grafika->PreberParam(kresba);
                grafika->Vykresli(&platno, kresba, true, true);
                // A new page is started only between sheets; one after the last would add a blank
                // sheet.
                if (i + 1 < listy.size()) tiskarna.newPage();
            }
            platno.end();
        }
    }
    PoTisku();
    UlozTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, m_druh.IdTiskarny);
}

void TPapirovyFormular::UkazNahled(bool ZarnPrint)
{
    if (!CtiTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, m_druh.IdTiskarny)) return;
    std::unique_ptr<TGrafika> grafika = VytvorGrafiku();
    if (!grafika) return;
    // The preview made at start-up, or one for this showing.
    std::unique_ptr<TNahled> vlastni;
    TNahled* nahled = Nahled;
    if (!nahled) {
        vlastni = std::make_unique<TNahled>(this);
        nahled = vlastni.get();
    }
    int vysledek = 0;
    PredTiskem();
    // With ZarnPrint no preview is shown: the printable is handed over directly and vysledek stays
    // 0, so Tisk does not follow.
    if (ZarnPrint) {
        nahled->Grafika = grafika.get();
        nahled->EMFClipButtonVseClick();
    } else {
        if (nahled->isMinimized()) nahled->showNormal();
        vysledek = nahled->Zobraz(*grafika);
    }
    // A shared preview window outlives this call, so its pointer is cleared before the printable
    // is released.
    nahled->Grafika = nullptr;
    PoTisku();
    grafika.reset();
    // Tisk loads the printer and makes its own printable, so it starts only after this one is
    // released and PoTisku has closed the preview's PredTiskem.
    if (vysledek == TNahled::VysledekTisk) Tisk();
}

void TPapirovyFormular::TiskDoPDF()
{
    if (!CtiTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, m_druh.IdTiskarny)) return;
    std::unique_ptr<TGrafika> grafika = VytvorGrafiku();
    if (!grafika) return;
    PredTiskem();
    ::TiskDoPDF(*grafika, TitulTisku(), this);
    PoTisku();
}

void TPapirovyFormular::NastavTisk()
{
    if (!CtiTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, m_druh.IdTiskarny)) return;
    QPageSetupDialog dialog(&platform::currentPrinter(), this);
    dialog.exec();
    // The dialog's result needs no check: after a Cancel the printer keeps its settings and the
    // same ones are stored again.
    UlozTiskarnu(QLatin1String(KlicNastaveni), SekceTiskaren, m_druh.IdTiskarny);
}

void TPapirovyFormular::ExportDXF()
{
    // The dialog made at start-up, or one for this export.
    std::unique_ptr<TExpDXF> vlastni;
    TExpDXF* dialog = ::ExpDXF;
    if (!dialog) {
        vlastni = std::make_unique<TExpDXF>(this);
        dialog = vlastni.get();
    }
    // The printable is made only once the dialog has been confirmed. No printer is loaded here and
    // no PredTiskem is called; the form id goes to the dialog instead.
    if (!dialog->Nastav(m_druh.IdTiskarny, JmenoSouboru)) return;
    std::unique_ptr<TGrafika> grafika = VytvorGrafiku();
    if (!grafika) return;
    // Pages are counted from 1 and at least one is exported, even if the printable reports none.
    // An empty result means success.
    const QString chyba = ExportujDXF(*grafika, 1, std::max(grafika->VratPocetStran(), 1), dialog->Soubor(),
                                      dialog->Vrstvy(), HlavickaDXF());
    if (!chyba.isEmpty()) {
        platform::Message m;
        m.caption = QStringLiteral("Chyba");
        m.text = chyba;
        m.icon = platform::MessageIcon::Error;
        platform::ask(m);
    }
}
