/*
 * Turns queries and followed links into generated HTML pages shown in an embedded web view. A
 * dialog or a link selects a listing object, RenderListing makes its HTML, and ShowPage writes
 * that to the work folder, enters it in FHistory and the back menu and loads the file. The
 * program's own links are refused to the engine in PredNavigaci and carried out later by
 * ZpracujOdkaz. The objects of a listing stay with its history entry, from which
 * SeznamParcelProMapu builds the list for the map. SetDatabase has to fill FKatuzeList before
 * areas can be selected. Commands run inside Proved, which turns exceptions into message boxes.
 */
#include "RodoDuze/ui/RODODuzeMain.h"

#include "RodoDuze/DBInfo.h"
#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNDB.h"
#include "RodoDuze/ISKNKonfigurace.h"
#include "RodoDuze/PracovniSoubory.h"
#include "RodoDuze/SeznamLV.h"
#include "RodoDuze/SoupisParcel.h"
#include "RodoDuze/UmisteniOkna.h"
#include "RodoDuze/VypisBudovy.h"
#include "RodoDuze/VypisLV.h"
#include "RodoDuze/ui/DlgLV.h"
#include "RodoDuze/ui/DlgNastaveni.h"
#include "RodoDuze/ui/DlgParInfo.h"
#include "RodoDuze/ui/ISKNWBContainer.h"
#include "RodoDuze/ui/ISKNWndManager.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Tiskarna.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <exception>

namespace {

constexpr int VyskaPolozkyKU = 38;
constexpr int ViditelnychKU = 20;
// The fixed entries of the "Okno" menu.
constexpr char VlastnostPevna[] = "kvzPevna";

// Names at the top of the item, codes below them.
class TKatuzeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The height is fixed because paint places two lines of text in each item, while the base
        // class measures one.
        return {QStyledItemDelegate::sizeHint(option, index).width(), VyskaPolozkyKU};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem Moznosti = option;
        initStyleOption(&Moznosti, index);
        // With the text emptied the style draws just the background and the selection; otherwise
        // the name would be painted twice, once by the style and once below.
        Moznosti.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &Moznosti, painter, Moznosti.widget);
        const QRect R = option.rect;
        // The painter is shared with the items drawn next, so the changed pen must not outlast
        // this call.
        painter->save();
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        const int Vyska = option.fontMetrics.height();
        painter->drawText(QRect(R.left() + 2, R.top(), R.width() - 4, Vyska), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        // The second line starts just above the middle: in an item 38 pixels high, 38 / 2 - 1 = 18
        // pixels below its top.
        painter->drawText(QRect(R.left() + 2, R.top() + R.height() / 2 - 1, R.width() - 4, Vyska),
                          Qt::AlignLeft | Qt::AlignTop, QString::number(index.data(Qt::UserRole).toInt()));
        painter->restore();
    }
};

// The hourglass while a listing is made, restored also when it fails.
class TPresypaciHodiny
{
public:
    // Override cursors are stacked, so each one set needs exactly one restore. Copying is
    // forbidden because a copy would restore a second time.
    TPresypaciHodiny() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TPresypaciHodiny() { QApplication::restoreOverrideCursor(); }
    TPresypaciHodiny(const TPresypaciHodiny&) = delete;
    TPresypaciHodiny& operator=(const TPresypaciHodiny&) = delete;
};

void Varovani(const QString& Text)
{
    platform::ask(
        {QStringLiteral("Varování"), Text, platform::MessageIcon::Warning, platform::MessageButton::Ok});
}

void Chyba(const QString& Text)
{
    platform::ask({QStringLiteral("Chyba"), Text, platform::MessageIcon::Error, platform::MessageButton::Ok});
}

// Any value other than dcPozemkova becomes dcStavebni.
TISKNDruhCislovani DruhCislovani(TDruhCislovani Druh)
{
    return Druh == TDruhCislovani::dcPozemkova ? TISKNDruhCislovani::dcPozemkova
                                               : TISKNDruhCislovani::dcStavebni;
}

QString TitulekStranky(TDruhOdkazu Druh)
{
    switch (Druh) {
    case TDruhOdkazu::Parcela:
        return QStringLiteral("Výpis parcely");
    case TDruhOdkazu::Budova:
        return QStringLiteral("Výpis budovy");
    case TDruhOdkazu::LV:
        return QStringLiteral("Výpis LV");
    // ZpracujOdkaz asks for a title just for the three kinds above; other kinds have returned or
    // thrown by then.
    default:
        return {};
    }
}

} // namespace

// The order of the steps matters. The actions come first because the menus and the toolbar are
// filled with them, and UpdateNavigation needs both the actions and the back menu. The page
// callbacks are set before the welcome page is loaded, so they cover every load. The window has no
// database or area yet; SetDatabase supplies them.
TRODODuzeMainForm::TRODODuzeMainForm(TISKNWndManager& AWndManager) : FWndManager(AWndManager)
{
    setObjectName(QStringLiteral("RODODuzeMainForm"));
    // Closing the last viewer window must not end the application that hosts it.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_webBrowser = new TISKNWebView(this);
    m_webBrowser->setObjectName(QStringLiteral("WebBrowser1"));
    setCentralWidget(m_webBrowser);
    VytvorAkce();
    VytvorMenu();
    VytvorNastroje();
    statusBar();
    connect(m_webBrowser->page(), &QWebEnginePage::linkHovered, this,
            [this](const QString& Odkaz) { statusBar()->showMessage(Odkaz); });
    connect(m_webBrowser, &QWebEngineView::loadFinished, this, &TRODODuzeMainForm::StrankaNactena);
    connect(m_webBrowser, &QWebEngineView::printFinished, this, &TRODODuzeMainForm::TiskDokoncen);
    // A PDF is reported through the same signal as a print job; the file path is dropped and just
    // the success goes on.
    connect(m_webBrowser->page(), &QWebEnginePage::pdfPrintingFinished, this,
            [this](const QString&, bool Uspech) { emit TiskDokoncen(Uspech); });

    ApplyConfiguration();
    UpdateNavigation();
    TISKNKonfigurace& Konfigurace = FWndManager.Konfigurace();
    FLVDlg = new TLVDlg(this, Konfigurace.NastaveniDlgLV);
    FLVDlg->SetRefKatuzeList(&FKatuzeList);
    FParInfoDlg = new TParInfoDlg(this, Konfigurace.NastaveniDlgPar, Konfigurace.NastaveniVypisuParcel);
    FParInfoDlg->SetRefKatuzeList(&FKatuzeList);

    m_webBrowser->Stranka()->PredNavigaci = [this](const QUrl& Adresa) { return PredNavigaci(Adresa); };
    // The address arrives from the event loop, where nobody would catch an exception, hence
    // Proved.
    m_webBrowser->Stranka()->NoveOkno = [this](const QUrl& Adresa) {
        Proved([&] { OtevritVNovemOkne(Adresa); });
    };
    m_webBrowser->SetPopupMenu(m_popupMenuBrowser);
    m_webBrowser->PredMenu = [this](const QUrl& Odkaz) { NastavOdkazMenu(Odkaz); };
    ShowWelcomePage();
    acNastaveniDatabaze->setVisible(false);
    acInformaceODatabazi->setVisible(false);
    acKonec->setVisible(false);
}

TRODODuzeMainForm::~TRODODuzeMainForm()
{
    TISKNKonfigurace& Konfigurace = FWndManager.Konfigurace();
    const TStavOkna Stav = isMinimized()   ? TStavOkna::wsMinimized
                           : isMaximized() ? TStavOkna::wsMaximized
                                           : TStavOkna::wsNormal;
    // A minimized or maximized window saves the geometry it would have when restored, together
    // with its state, so the next start can go back to that size.
    Konfigurace.SetFormPos(Stav == TStavOkna::wsNormal ? geometry() : normalGeometry(), Stav);
    // A failure is told in a box because an exception leaving a destructor would end the program.
    if (!Konfigurace.SaveConfiguration())
        Chyba(QStringLiteral("CHYBA: nepodařilo se uložit konfiguraci aplikace."));
    // The page handlers must not reach a window that is going.
    m_webBrowser->Stranka()->PredNavigaci = nullptr;
    m_webBrowser->Stranka()->NoveOkno = nullptr;
    m_webBrowser->PredMenu = nullptr;
    // A hosted TISKNWndManager deletes windows until its list is empty, so this removal is what
    // lets that loop end. A window that is not listed has nothing to remove.
    if (FWndManager.WndList().contains(this)) FWndManager.RemoveForm(this);
}

void TRODODuzeMainForm::VytvorAkce()
{
    // Makes an action owned by the window and runs its handler through Proved. Adding it to the
    // window itself lets its shortcut work without a menu being open. An action without a handler
    // is created all the same and does nothing when triggered.
    const auto Akce = [this](const char* Jmeno, const QString& Titulek, std::function<void()> Obsluha = {}) {
        auto* A = new QAction(Titulek, this);
        A->setObjectName(QLatin1String(Jmeno));
        if (Obsluha) connect(A, &QAction::triggered, this, [this, Obsluha] { Proved(Obsluha); });
        addAction(A);
        return A;
    };
    // Wraps a member function without arguments as a handler bound to this window.
    const auto Metoda = [this](void (TRODODuzeMainForm::*Obsluha)()) {
        return [this, Obsluha] { (this->*Obsluha)(); };
    };
    // The position in the history moves first; PrejdiNaAktualni then loads whatever entry is
    // current.
    acZpet = Akce("acZpet", QStringLiteral("&Zpět"), [this] {
        FHistory.GoBack();
        PrejdiNaAktualni();
    });
    acVpred = Akce("acVpred", QStringLiteral("&Vpřed"), [this] {
        FHistory.GoForward();
        PrejdiNaAktualni();
    });
    acParcely = Akce("acParcely", QStringLiteral("&Parcely"), Metoda(&TRODODuzeMainForm::ParcelyExecute));
    acLV = Akce("acLV", QStringLiteral("&LV"), Metoda(&TRODODuzeMainForm::LVExecute));
    acTisk = Akce("acTisk", QStringLiteral("&Tisk"), Metoda(&TRODODuzeMainForm::TiskExecute));
    Nastaveni = Akce("Nastaveni", QStringLiteral("&Nastavení"), Metoda(&TRODODuzeMainForm::NastaveniExecute));
    acNoveOkno = Akce("acNoveOkno", QStringLiteral("&Nový"), [this] {
        // NewChildWindow returns the window still hidden, and null when the program is limited to
        // a single window.
        if (TRODODuzeMainForm* Nove = NewChildWindow()) Nove->show();
    });
    acNoveOkno->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Zavrit = Akce("Zavrit", QStringLiteral("&Zavřít"), [this] { close(); });

    acOtevrit = Akce("acOtevrit", QStringLiteral("Otevřít"), Metoda(&TRODODuzeMainForm::OtevritExecute));
    acOtevritVNovemOkne = Akce("acOtevritVNovemOkne", QStringLiteral("Otevřít v novém okně"),
                               Metoda(&TRODODuzeMainForm::OtevritVNovemOkneExecute));
    acZobrazitParcelu = Akce("acZobrazitParcelu", QStringLiteral("Zobrazit parcelu v ZARNu"),
                             Metoda(&TRODODuzeMainForm::ZobrazitParceluExecute));
    acZobrazitParcelu->setVisible(false);
    acZobrazitMapuCUZK = Akce("acZobrazitMapuCUZK", QStringLiteral("Zobrazit na mapě ČÚZK"),
                              Metoda(&TRODODuzeMainForm::ZobrazitMapuCUZKExecute));
    acZobrazitInfoCUZK = Akce("acZobrazitInfoCUZK", QStringLiteral("Zobrazit informace z ČÚZK"),
                              Metoda(&TRODODuzeMainForm::ZobrazitInfoCUZKExecute));
    // Shown by nothing and doing nothing.
    acOveritParcelu = Akce("acOveritParcelu", QStringLiteral("Ověřit parcelu"));
    acOveritParcelu->setVisible(false);

    acNastaveniDatabaze = Akce("acNastaveniDatabaze", QStringLiteral("Databáze..."));
    acNastaveniDatabaze->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    acInformaceODatabazi = Akce("acInformaceODatabazi", QStringLiteral("Informace"),
                                Metoda(&TRODODuzeMainForm::InformaceExecute));
    acKonec = Akce("acKonec", QStringLiteral("Konec"), Metoda(&TRODODuzeMainForm::KonecExecute));
}

void TRODODuzeMainForm::VytvorMenu()
{
    QMenuBar* Menu = menuBar();
    // Keeps the menu inside the window on platforms with a common system menu bar.
    Menu->setNativeMenuBar(false);
    QMenu* Vypis = Menu->addMenu(QStringLiteral("&Výpis"));
    Vypis->setObjectName(QStringLiteral("MenuVypis"));
    Vypis->addActions(
        {acParcely, acLV, acTisk, Nastaveni, acNastaveniDatabaze, acInformaceODatabazi, acKonec});
    m_menuOkno = Menu->addMenu(QStringLiteral("&Okno"));
    m_menuOkno->setObjectName(QStringLiteral("MenuOkno"));
    m_menuOkno->addAction(acNoveOkno);
    m_menuOkno->addAction(Zavrit);
    m_menuOkno->addSeparator();
    // At this moment the menu holds just its fixed entries, the separator included. UpdateState
    // later removes everything that lacks this mark, so a fixed entry added after this loop would
    // be lost.
    for (QAction* A : m_menuOkno->actions())
        A->setProperty(VlastnostPevna, true);

    m_popupMenuBrowser = new QMenu(this);
    m_popupMenuBrowser->setObjectName(QStringLiteral("PopupMenuBrowser"));
    m_popupMenuBrowser->addActions({acOtevrit, acOtevritVNovemOkne});
    m_popupMenuBrowser->addSeparator();
    m_popupMenuBrowser->addActions(
        {acZobrazitParcelu, acZobrazitMapuCUZK, acZobrazitInfoCUZK, acOveritParcelu});
}

void TRODODuzeMainForm::VytvorNastroje()
{
    QToolBar* Nastroje = addToolBar(QStringLiteral("Nástroje"));
    Nastroje->setObjectName(QStringLiteral("ToolBar1"));
    Nastroje->setMovable(false);
    Nastroje->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_popupMenuBack = new QMenu(this);
    m_popupMenuBack->setObjectName(QStringLiteral("PopupMenuBack"));
    auto* Historie = new QActionGroup(this);
    Historie->setExclusive(true);
    // ShowPage finds the group through this property and puts each new history entry in it, which
    // keeps at most one of them checked.
    m_popupMenuBack->setProperty("kvzSkupina", QVariant::fromValue<QObject*>(Historie));
    connect(m_popupMenuBack, &QMenu::triggered, this,
            [this](QAction* A) { Proved([this, A] { OnHistoryClick(A); }); });
    Nastroje->addAction(acZpet);
    // The toolbar creates the button when the action is added, so it can be fetched only after
    // that.
    m_btnZpet = qobject_cast<QToolButton*>(Nastroje->widgetForAction(acZpet));
    m_btnZpet->setObjectName(QStringLiteral("btnZpet"));
    m_btnZpet->setMenu(m_popupMenuBack);
    // A click on the button goes back one page; its arrow opens the list of pages.
    m_btnZpet->setPopupMode(QToolButton::MenuButtonPopup);
    Nastroje->addAction(acVpred);
    Nastroje->addSeparator();
    m_cmbKatuze = new QComboBox(Nastroje);
    m_cmbKatuze->setObjectName(QStringLiteral("cmbKatuze"));
    m_cmbKatuze->setItemDelegate(new TKatuzeDelegate(m_cmbKatuze));
    m_cmbKatuze->setMaxVisibleItems(ViditelnychKU);
    m_cmbKatuze->setMinimumContentsLength(24);
    m_cmbKatuze->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // This signal comes from a user's choice and not from setCurrentIndex, so UpdateKUComboBox can
    // move the selection without coming back here.
    connect(m_cmbKatuze, &QComboBox::activated, this, [this](int Index) {
        Proved([this, Index] {
            // The area is looked up by the code stored with the item, because the sorted box and
            // FKatuzeList may differ in order. A code missing from the list gives null, for which
            // SetKatuze throws.
            SetKatuze(FKatuzeList.NajdiKU(m_cmbKatuze->itemData(Index).toInt()));
            m_webBrowser->setFocus();
        });
    });
    Nastroje->addWidget(m_cmbKatuze);
    Nastroje->addSeparator();
    Nastroje->addActions({acParcely, acLV, acTisk});
}

// ---------------------------------------------------------------- database and area

bool TRODODuzeMainForm::SetDatabase(const QString& ADatabaseName)
{
    // Setting the same database again does nothing and keeps the selected area. While the current
    // name is empty the list is read every time, so a new window loads even for an empty name.
    if (ADatabaseName == FCurrDatabase && !FCurrDatabase.isEmpty()) return true;
    TISKNDB Databaze;
    TKatuzeList Nove;
    // The areas are read into a local list first, so a failed read leaves the window's list, title
    // and box unchanged. Finding no area counts as failure.
    if (Databaze.SeznamKatuze(&Nove) == 0) return false;
    FKatuzeList.Assign(&Nove);
    FCurrDatabase = ADatabaseName;
    setWindowTitle(QStringLiteral("RODODuze %1 - %2").arg(FWndManager.Version(), ADatabaseName));
    m_cmbKatuze->clear();
    for (int i = 0; i < FKatuzeList.Count(); ++i)
        m_cmbKatuze->addItem(FKatuzeList.Items(i)->Nazev, FKatuzeList.Items(i)->Kod);
    // Sorting by name comes before the first item is selected, so the area chosen below is the
    // first by name and not the first one read.
    m_cmbKatuze->model()->sort(0);
    m_cmbKatuze->setCurrentIndex(0);
    SetKatuze(FKatuzeList.NajdiKU(m_cmbKatuze->itemData(0).toInt()));
    return true;
}

// An unknown code gives false and changes nothing; a known one is selected in the list and shown
// in the box.
bool TRODODuzeMainForm::SetKatuzeKod(int KatuzeKod)
{
    const TKatuze* Katuze = FKatuzeList.NajdiKU(KatuzeKod);
    if (!Katuze) return false;
    SetKatuze(Katuze);
    UpdateKUComboBox(Katuze);
    return true;
}

// Throws when no area is selected, so a caller never gets a made-up code.
int TRODODuzeMainForm::GetKatuzeKod() const
{
    const TKatuze* Katuze = FKatuzeList.VybraneKU();
    if (!Katuze) throw EISKNChyba(QStringLiteral("CHYBA v TRODODuzeMainForm.GetKatuzeKod: KÚ nedefinováno."));
    return Katuze->Kod;
}

// Takes a pointer to an item of this window's own FKatuzeList. Items are compared by address, so
// an area of the same code from another window's list is refused; pass such an area by code
// through SetKatuzeKod.
void TRODODuzeMainForm::SetKatuze(const TKatuze* AKatuze)
{
    if (!AKatuze)
        throw EISKNChyba(
            QStringLiteral("CHYBA v TRODODuzeMainForm.SetKatuze: nebyl zadán parametr AKatuze."));
    bool Nalezeno = false;
    for (int i = 0; i < FKatuzeList.Count(); ++i)
        Nalezeno = Nalezeno || FKatuzeList.Items(i) == AKatuze;
    if (!Nalezeno) throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se najít KÚ"));
    FKatuzeList.NatavKatuze(AKatuze);
}

void TRODODuzeMainForm::UpdateKUComboBox(const TKatuze* AKatuze)
{
    // The dialogs may leave no area selected, and then the box keeps what it shows.
    if (!AKatuze) return;
    const int Index = m_cmbKatuze->findData(AKatuze->Kod);
    if (Index < 0)
        throw EISKNChyba(QStringLiteral("CHYBA v UpdateKUComboBox: nepodařilo se najít KÚ v comboboxu"));
    m_cmbKatuze->setCurrentIndex(Index);
}

// ---------------------------------------------------------------- windows

bool TRODODuzeMainForm::event(QEvent* Udalost)
{
    // Rebuilds the window menu when this event arrives. Proved is needed because Qt does not
    // support exceptions thrown out of an event handler.
    if (Udalost->type() == TWndManager::UdalostSeznamuOken()) {
        Proved([this] { UpdateState(); });
        return true;
    }
    return QMainWindow::event(Udalost);
}

void TRODODuzeMainForm::UpdateState()
{
    if (!m_menuOkno) throw EISKNChyba(QStringLiteral("CHYBA v UpdateState: nepodařilo se nalézt menu Okno"));
    // The call returns a copy of the action list, so removing entries does not disturb the loop.
    // Deletion waits for the event loop, in case the signal of one of these actions is still being
    // delivered.
    for (QAction* A : m_menuOkno->actions()) {
        if (A->property(VlastnostPevna).toBool()) continue;
        m_menuOkno->removeAction(A);
        A->deleteLater();
    }
    const QList<QWidget*>& Okna = FWndManager.WndList();
    for (int i = 0; i < Okna.size(); ++i) {
        // The number is the position in the list plus one, so it is not a lasting name: once the
        // first of three windows has gone, the former "RODODuze 2" is listed as "RODODuze 1".
        QAction* A = m_menuOkno->addAction(QStringLiteral("RODODuze %1").arg(i + 1));
        A->setCheckable(true);
        A->setChecked(Okna.at(i) == this);
        A->setData(i);
        // Becomes null when the window is deleted, so an entry that outlives its window does
        // nothing.
        QPointer<QWidget> Okno = Okna.at(i);
        connect(A, &QAction::triggered, this, [Okno] {
            if (!Okno) return;
            Okno->show();
            Okno->raise();
            Okno->activateWindow();
        });
    }
}

void TRODODuzeMainForm::ApplyConfiguration()
{
    const TISKNKonfigurace& K = FWndManager.Konfigurace();
    const QScreen* Obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
    // The area spans all monitors of the desktop, so a position on a second monitor counts as
    // being inside it. Without any screen a fixed 1024 by 768 area stands in.
    const QRect Plocha = Obrazovka ? Obrazovka->virtualGeometry() : QRect(0, 0, 1024, 768);
    // Set before the window state so that a maximized window has a normal size to return to.
    setGeometry(UmisteniOknaProhlizece(QRect(K.WndLeft, K.WndTop, K.WndWidth, K.WndHeight), Plocha));
    // Qt hides a visible window when this flag changes, so after a call on a shown window it has
    // to be shown again.
    setWindowFlag(Qt::WindowStaysOnTopHint, K.StayOnTop);
    switch (K.WndState) {
    case TStavOkna::wsMinimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case TStavOkna::wsMaximized:
        setWindowState(Qt::WindowMaximized);
        break;
    default:
        setWindowState(Qt::WindowNoState);
        break;
    }
}

void TRODODuzeMainForm::closeEvent(QCloseEvent* Udalost)
{
    // Hosted windows refuse to close and hide, which keeps their page and history for the next
    // showing. Standalone ones are deleted through the event loop, since this handler still runs
    // on the object.
    switch (FWndManager.Rezim()) {
    case TISKNWndManagerRezim::rZARN:
        Udalost->ignore();
        hide();
        return;
    case TISKNWndManagerRezim::rStandalone:
        Udalost->accept();
        deleteLater();
        return;
    }
    // Reached just for a mode outside the two above; the window then stays open.
    Udalost->ignore();
    Chyba(QStringLiteral("CHYBA: neočekávaný režim aplikace."));
}

// Makes a hidden window with the same database, area and map handler; the caller shows it. The
// history is not carried over. Null means that further windows are not allowed.
TRODODuzeMainForm* TRODODuzeMainForm::NewChildWindow()
{
    if (FWndManager.SingleExe()) return nullptr;
    TRODODuzeMainForm* Nove = FWndManager.NoveOkno();
    if (!Nove->SetDatabase(FCurrDatabase))
        throw EISKNChyba(
            QStringLiteral("CHYBA v TRODODuzeMainForm.NewChildWindow: nepodařilo se nastavit databázi."));
    const TKatuze* Katuze = FKatuzeList.VybraneKU();
    if (!Katuze)
        throw EISKNChyba(QStringLiteral("CHYBA v TRODODuzeMainForm.NewChildWindow: nebylo vybráno KÚ."));
    // Each window has its own area list, so the area is handed over by its code and not by
    // pointer.
    if (!Nove->SetKatuzeKod(Katuze->Kod))
        throw EISKNChyba(
            QStringLiteral("CHYBA v TRODODuzeMainForm.NewChildWindow: nepodařilo se nastavit KÚ."));
    Nove->OnSeznamParcel = OnSeznamParcel;
    return Nove;
}

// ---------------------------------------------------------------- pages and history

void TRODODuzeMainForm::ShowWelcomePage()
{
    const QString Uvod = FWndManager.Konfigurace().HTMLPath() + QStringLiteral("welcome.html");
    // The page is loaded past FHistory, so the back command never returns to it. Without the file
    // the window starts blank.
    m_webBrowser->setUrl(QFileInfo::exists(Uvod) ? QUrl::fromLocalFile(Uvod)
                                                 : QUrl(QStringLiteral("about:blank")));
}

void TRODODuzeMainForm::RenderListing(TISKNVypis& Vypis, QString& Html)
{
    const TPresypaciHodiny Hodiny;
    Html = Vypis.Content();
}

// AParcely may be null for a page without objects, as InformaceExecute passes it.
void TRODODuzeMainForm::ShowPage(const QString& AHtml, const QString& ATitle, const TISKNSeznam* AParcely)
{
    // The name combines the window's tag with the number of history entries, which is why it is
    // made before the new entry is added: later the count would be different.
    const QString Soubor =
        FWndManager.Konfigurace().TmpPath() + JmenoStranky(TWndManager::Tag(this), FHistory.GetCount());
    THistoryItem* Polozka = FHistory.AddItem(std::make_unique<THistoryItem>(Soubor, AParcely));

    auto* Skupina = qobject_cast<QActionGroup*>(m_popupMenuBack->property("kvzSkupina").value<QObject*>());
    for (QAction* A : m_popupMenuBack->actions())
        A->setChecked(false);
    // The menu entry keeps a pointer to the history item; OnHistoryClick and UpdateNavigation use
    // it to match entries with pages.
    auto* Zaznam = new TMenuItemEx(ATitle, Polozka, m_popupMenuBack);
    Zaznam->setCheckable(true);
    Zaznam->setChecked(true);
    Skupina->addAction(Zaznam);
    // Inserts before the entry now at the current position, or at the end when the menu has none
    // there.
    m_popupMenuBack->insertAction(m_popupMenuBack->actions().value(FHistory.Pos(), nullptr), Zaznam);

    // Pages are UTF-8, as the templates declare.
    // A page left from an earlier run does not count as written.
    QSaveFile Vystup(Soubor);
    const QByteArray Obsah = AHtml.toUtf8();
    // The content gets its final name only at the commit, and a write that stores fewer bytes than
    // given counts as failure.
    const bool Zapsano =
        Vystup.open(QIODevice::WriteOnly) && Vystup.write(Obsah) == Obsah.size() && Vystup.commit();
    // Done before the check below because the history already holds the new entry, and the buttons
    // have to match it even when the file could not be written.
    UpdateNavigation();
    if (!Zapsano || !QFileInfo::exists(Soubor))
        throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se vygenerovat soubor pro zobrazení"));
    m_webBrowser->setUrl(QUrl::fromLocalFile(Soubor));
}

// Shows the entry the history stands on and adds none. The callers move the position first. An
// empty history does nothing, and a vanished file throws before the shown page is touched.
void TRODODuzeMainForm::PrejdiNaAktualni()
{
    const THistoryItem* Polozka = FHistory.GetCurrentItem();
    if (!Polozka) return;
    if (!QFileInfo::exists(Polozka->FileName()))
        throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se přejít na soubor ") + Polozka->FileName());
    m_webBrowser->setUrl(QUrl::fromLocalFile(Polozka->FileName()));
    UpdateNavigation();
}

void TRODODuzeMainForm::OnHistoryClick(QAction* Sender)
{
    const auto* Zaznam = qobject_cast<TMenuItemEx*>(Sender);
    if (!Zaznam || !Zaznam->CustomObj()) return;
    Sender->setChecked(true);
    // The position is found by file name, so the order of the menu need not match that of the
    // history.
    const int Index = FHistory.FindFile(Zaznam->CustomObj()->FileName());
    if (Index < 0) return;
    FHistory.GoToPos(Index);
    PrejdiNaAktualni();
}

void TRODODuzeMainForm::UpdateNavigation()
{
    acZpet->setEnabled(FHistory.MuzeZpet());
    acVpred->setEnabled(FHistory.MuzeVpred());
    if (!m_popupMenuBack) return;
    const THistoryItem* Aktualni = FHistory.GetCurrentItem();
    for (QAction* A : m_popupMenuBack->actions())
        if (const auto* Zaznam = qobject_cast<TMenuItemEx*>(A))
            A->setChecked(Zaznam->CustomObj() == Aktualni);
}

// ---------------------------------------------------------------- links

bool TRODODuzeMainForm::PredNavigaci(const QUrl& Adresa)
{
    // Decides for each main-frame navigation whether the engine may follow it. Web addresses, the
    // blank page and links of no known kind pass; all other kinds are commands of this program and
    // are refused here.
    const QString Odkaz = OdkazJakoNapsany(Adresa);
    switch (LinkKind(Odkaz)) {
    case TDruhOdkazu::Http:
    case TDruhOdkazu::AboutBlank:
    case TDruhOdkazu::Zadny:
        return true;
    // The link is copied into the timer's function because this call returns before it runs. The
    // timer is bound to the window, so nothing runs once the window is gone.
    default:
        // The page is made after the engine is told to stay: a listing may ask or warn.
        QTimer::singleShot(0, this, [this, Odkaz] { Proved([&] { ZpracujOdkaz(Odkaz); }); });
        return false;
    }
}

// Carries out one of the program's own links. True means it was handled; false marks an ordinary
// address, for which nothing is done. Errors are thrown, so callers go through Proved.
bool TRODODuzeMainForm::ZpracujOdkaz(const QString& Odkaz)
{
    const TDruhOdkazu Druh = LinkKind(Odkaz);
    switch (Druh) {
    case TDruhOdkazu::DlgParcely:
        ParcelyExecute();
        return true;
    case TDruhOdkazu::DlgLV:
        LVExecute();
        return true;
    case TDruhOdkazu::Http:
    case TDruhOdkazu::AboutBlank:
    case TDruhOdkazu::Zadny:
        return false;
    default:
        break;
    }
    // The two dialog links above carry no parameter; every kind that gets this far needs one.
    if (!MaParametr(Odkaz))
        throw EISKNChyba(QStringLiteral("CHYBA v parametru odkazu, nepodařilo se získat ID."));
    const QString Parametr = ParametrOdkazu(Odkaz);
    if (Druh == TDruhOdkazu::Mapa) {
        SeznamParcelProMapu(Parametr);
        // Hiding comes after the list is handed over, so an exception there leaves the window
        // visible.
        if (FWndManager.Konfigurace().SkryvatOkno) hide();
        return true;
    }
    TISKNDB Databaze;
    const QString Sablony = FWndManager.Konfigurace().HTMLPath();
    std::unique_ptr<TISKNVypis> Vypis;
    if (Druh == TDruhOdkazu::Parcela) {
        // A link names its parcel by ID, so no area list is passed.
        auto Soupis = std::make_unique<TSoupisPlny>(Sablony, &Databaze, nullptr);
        Soupis->NastavIDParcelProVypis({Parametr});
        Soupis->SetVypisovatPravniVztahy(
            FWndManager.Konfigurace().NastaveniVypisuParcel.VypisovatPravniVztahy);
        // A summary is left out for a single parcel, as in ParcelyExecute.
        Soupis->SetVypisovatSumarizaci(false);
        Vypis = std::move(Soupis);
    } else if (Druh == TDruhOdkazu::Budova) {
        Vypis = std::make_unique<TVypisBudovy>(Sablony, &Databaze, Parametr);
    } else if (Druh == TDruhOdkazu::LV) {
        Vypis = std::make_unique<TVypisLV>(Sablony, &Databaze, Parametr);
    } else {
        throw EISKNChyba(QStringLiteral("CHYBA: naznámý typ CustomURL"));
    }
    QString Html;
    RenderListing(*Vypis, Html);
    // The objects of the listing go into the history entry, where a later map link on this page
    // finds them.
    ShowPage(Html, TitulekStranky(Druh) + QLatin1Char(' ') + Vypis->NazevVypisu(), &Vypis->PIDs());
    return true;
}

// Collects the parcels that a map link asks for and gives them to OnSeznamParcel. The parameter is
// either a number, taken as the ID of one parcel, or a keyword selecting from the objects of the
// current page. Without a handler nothing is read.
void TRODODuzeMainForm::SeznamParcelProMapu(const QString& Parametr)
{
    if (!OnSeznamParcel) return;
    const THistoryItem* Polozka = FHistory.GetCurrentItem();
    // Stands in when there is no history entry, so the keywords select nothing while a numeric ID
    // still works.
    static const TISKNSeznam Prazdny;
    const TISKNSeznam& Objekty = Polozka ? Polozka->ObjektyNaVypisu() : Prazdny;
    TISKNDB Databaze;
    TISKNSeznam Seznam;
    // The list gets clones because the originals stay with the history entry.
    const auto Pridej = [&Seznam](const TISKNEntity& E) { Seznam.Add(E.Clone()); };
    // Reads a parcel that is known just by its ID from the database.
    const auto PridejParcelu = [&](const QString& Id) {
        auto Parcela = std::make_unique<TISKNParcela>();
        Parcela->Query(Databaze, Id);
        Seznam.Add(std::move(Parcela));
    };
    const auto PodleTypu = [&](TISKNTypParcelyEx Typ) {
        for (int i = 0; i < Objekty.Count(); ++i)
            if (const auto* P = dynamic_cast<const TISKNParcela*>(Objekty.Items(i));
                P && P->TypParcely == Typ)
                Pridej(*P);
    };
    // An empty parameter is not a number. It matches no keyword either and ends in the exception
    // below.
    bool JenCislice = !Parametr.isEmpty();
    for (const QChar Znak : Parametr)
        JenCislice = JenCislice && Znak.isDigit();

    if (Parametr == QLatin1String("parcely_vsechny")) {
        for (int i = 0; i < Objekty.Count(); ++i)
            if (const auto* P = dynamic_cast<const TISKNParcela*>(Objekty.Items(i))) Pridej(*P);
    } else if (JenCislice) {
        PridejParcelu(Parametr);
    } else if (Parametr == QLatin1String("budovy")) {
        for (int i = 0; i < Objekty.Count(); ++i)
            if (const auto* B = dynamic_cast<const TISKNBudova*>(Objekty.Items(i))) PridejParcelu(B->ParID);
    } else if (Parametr == QLatin1String("nemovitosti_vsechny")) {
        // Parcels come first and then the parcels under buildings, each ID once. With parcel 5 and
        // buildings on 5, 8 and 8, the first pass adds 5; the second skips 5, adds 8 and skips the
        // repeated 8. Two passes are needed because a building may stand before its parcel. An
        // object of another type throws.
        QStringList Idy;
        for (int i = 0; i < Objekty.Count(); ++i) {
            if (const auto* P = dynamic_cast<const TISKNParcela*>(Objekty.Items(i))) {
                Pridej(*P);
                Idy << P->ID();
            } else if (!dynamic_cast<const TISKNBudova*>(Objekty.Items(i))) {
                throw EISKNChyba(QStringLiteral("CHYBA: neznámý typ nemovitosti"));
            }
        }
        for (int i = 0; i < Objekty.Count(); ++i)
            if (const auto* B = dynamic_cast<const TISKNBudova*>(Objekty.Items(i));
                B && !Idy.contains(B->ParID)) {
                PridejParcelu(B->ParID);
                Idy << B->ParID;
            }
    } else if (Parametr == QLatin1String("parcely_KN")) {
        PodleTypu(TISKNTypParcelyEx::tpPKN);
    } else if (Parametr == QLatin1String("parcely_ZE_EN")) {
        PodleTypu(TISKNTypParcelyEx::tpPZE_EN);
    } else if (Parametr == QLatin1String("parcely_ZE_PK")) {
        PodleTypu(TISKNTypParcelyEx::tpPZE_PK);
    } else if (Parametr == QLatin1String("parcely_ZE_GP")) {
        PodleTypu(TISKNTypParcelyEx::tpPZE_GP);
    } else {
        throw EISKNChyba(
            QStringLiteral("CHYBA v šabloně, \"%1\" je neznámý parametr příkazu mapa").arg(Parametr));
    }
    // The list is local and dies on return, so the handler must copy what it wants to keep.
    OnSeznamParcel(Seznam);
}

// ---------------------------------------------------------------- queries

void TRODODuzeMainForm::ParcelyExecute()
{
    // Runs in three stages: the dialog gives the query, THledaniParcel turns it into parcel IDs,
    // and a listing chosen by the settings makes the page from them. Cancelling leaves everything
    // as it is.
    if (FParInfoDlg->exec() != QDialog::Accepted) return;
    // The dialog works on the window's own area list, so the toolbar box has to catch up with a
    // choice made there.
    UpdateKUComboBox(FKatuzeList.VybraneKU());
    TParInfoDlg& D = *FParInfoDlg;
    TISKNDB Databaze;
    QStringList Idy;
    {
        // The block ends the hourglass before the warning about an empty result is shown.
        const TPresypaciHodiny Hodiny;
        THledaniParcel Hledani(&Databaze, &D.KatuzeList());
        Hledani.RozlisovatStavebni = D.RozlisovatStavebni();
        Hledani.VsechnaPoddeleni = D.VsechnaPoddeleni();
        Hledani.IgnorovatEvidenci = D.IgnorovatEvidenci();
        switch (D.ZpusobZadani()) {
        case TZpusobZadani::zhCislem:
            Hledani.NajdiParcelyPodleCisla(D.CisloParcely(), D.TypParcely(), D.ZdrojZE(),
                                           DruhCislovani(D.DruhCislovani()));
            break;
        case TZpusobZadani::zhSeznamem:
            // When the dialog has no list, an empty one is searched.
            Hledani.NajdiParcelyPodleTextu(D.SeznamParcel().value_or(QStringList()));
            break;
        case TZpusobZadani::zhKN:
            Hledani.NajdiParcelyZEPodleKN(D.CisloParcelyKN());
            break;
        case TZpusobZadani::zhCislemPopisnym:
            Hledani.NajdiParcelyPodleCislaPopisneho(D.CisloPopisne());
            break;
        default:
            throw EISKNChyba(QStringLiteral("CHYBA: neznámý způsob zadání parcely"));
        }
        Idy = Hledani.IDParcel();
        // Entries that were not found are reported just for a search by list, and the found ones
        // are still shown.
        if (D.ZpusobZadani() == TZpusobZadani::zhSeznamem && !Hledani.SeznamNenalezenychParcel().isEmpty()) {
            QString Text = QStringLiteral("Některé parcely nebyly nalezeny:\n\r\n\r");
            for (const QString& Radek : Hledani.SeznamNenalezenychParcel())
                Text += QStringLiteral("  ") + Radek + QStringLiteral("\n\r");
            // The hourglass is lifted while the box waits for the user and then set again, so that
            // the restore in Hodiny's destructor still has its pair.
            QApplication::restoreOverrideCursor();
            Varovani(Text);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    if (Idy.isEmpty()) {
        Varovani(QStringLiteral("Parcela nenalezena."));
        return;
    }
    const TNastaveniVypisu& Nastaveni = FWndManager.Konfigurace().NastaveniVypisuParcel;
    const QString Sablony = FWndManager.Konfigurace().HTMLPath();
    const bool Jedna = Idy.size() == 1;
    std::unique_ptr<TSoupisParcel> Soupis;
    switch (Nastaveni.TypVypisu) {
    case TTypVypisuParcel::vpRozsireny:
        Soupis = std::make_unique<TSoupisRozsireny>(Sablony, &Databaze, &D.KatuzeList());
        break;
    case TTypVypisuParcel::vpPlny:
        Soupis = std::make_unique<TSoupisPlny>(Sablony, &Databaze, &D.KatuzeList());
        break;
    case TTypVypisuParcel::vpStandard:
        // The standard type adapts to the result. One parcel gets the full listing; more get the
        // ZE listing when the ZE button is checked and the register is not ignored, otherwise the
        // plain one. The other two types stay the same for any number of parcels.
        if (Jedna)
            Soupis = std::make_unique<TSoupisPlny>(Sablony, &Databaze, &D.KatuzeList());
        else if (D.RadioButtonParcelaZE()->isChecked() && !D.IgnorovatEvidenci())
            Soupis = std::make_unique<TSoupisStandardZE>(Sablony, &Databaze, &D.KatuzeList());
        else
            Soupis = std::make_unique<TSoupisStandard>(Sablony, &Databaze, &D.KatuzeList());
        break;
    default:
        throw EISKNChyba(QStringLiteral("CHYBA: neznámý typ soupisu."));
    }
    Soupis->NastavIDParcelProVypis(Idy);
    Soupis->SetVypisovatPravniVztahy(Nastaveni.VypisovatPravniVztahy);
    // A single parcel never gets a summary, whatever the settings say.
    Soupis->SetVypisovatSumarizaci(Jedna ? false : Nastaveni.VypisovatSumarizaci);
    const QString Soupisu = QStringLiteral("Soupis parcel");
    QString Titulek;
    switch (D.ZpusobZadani()) {
    case TZpusobZadani::zhCislem:
        Titulek = QStringLiteral("%1 číslem %2").arg(Soupisu, D.CisloParcely());
        break;
    case TZpusobZadani::zhSeznamem:
        Titulek = QStringLiteral("Soupis parcel seznamem");
        break;
    case TZpusobZadani::zhKN:
        Titulek = QStringLiteral("%1 ZE parcelou KN %2").arg(Soupisu, D.CisloParcelyKN());
        break;
    // Just the search by house number is left here; an unknown way has thrown in the first switch.
    default:
        Titulek = QStringLiteral("%1 podle čísla popisného %2").arg(Soupisu).arg(D.CisloPopisne());
        break;
    }
    QString Html;
    RenderListing(*Soupis, Html);
    ShowPage(Html, Titulek, &Soupis->PIDs());
}

void TRODODuzeMainForm::LVExecute()
{
    if (FLVDlg->exec() != QDialog::Accepted) return;
    // As with parcels, the dialog may have changed the selected area.
    UpdateKUComboBox(FKatuzeList.VybraneKU());
    const TLVDlg& D = *FLVDlg;
    TISKNDB Databaze;
    const QString Sablony = FWndManager.Konfigurace().HTMLPath();
    const QString Vypisu = QStringLiteral("Výpis listu vlastnictví");
    std::unique_ptr<TSeznamLV> Seznam;
    QString Titulek;
    switch (D.ZpusobZadani()) {
    case TZpusobZadaniLV::zzCislem:
        Seznam = std::make_unique<TSeznamLV_Cislem>(Sablony, &Databaze, &FLVDlg->KatuzeList(), D.CisloTel());
        Titulek = QStringLiteral("%1 %2").arg(Vypisu).arg(D.CisloTel());
        break;
    case TZpusobZadaniLV::zzNazvem:
        Seznam = std::make_unique<TSeznamLV_Nazvem>(Sablony, &Databaze, &FLVDlg->KatuzeList(), D.Jmeno(),
                                                    D.Prijmeni(), D.RC(), D.Nazev(), D.ICO(), true);
        Titulek = QStringLiteral("%1 jménem/názvem %2 %3 %4").arg(Vypisu, D.Jmeno(), D.Prijmeni(), D.Nazev());
        break;
    case TZpusobZadaniLV::zzParcelou:
        Seznam = std::make_unique<TSeznamLV_Parcelou>(
            Sablony, &Databaze, &FLVDlg->KatuzeList(), D.KmenoveCislo(), D.Poddeleni(),
            D.StavebniParcelaZadanim(), D.PKParcelaZadanim(), D.PridelParcelaZadanim());
        Titulek =
            D.Poddeleni() == -1
                ? QStringLiteral("%1 parcelou %2").arg(Vypisu).arg(D.KmenoveCislo())
                : QStringLiteral("%1 parcelou %2/%3").arg(Vypisu).arg(D.KmenoveCislo()).arg(D.Poddeleni());
        break;
    case TZpusobZadaniLV::zzCislemPopisnym:
        Seznam = std::make_unique<TSeznamLV_CislemPopisnym>(Sablony, &Databaze, &FLVDlg->KatuzeList(),
                                                            D.CisloPopisne());
        Titulek = QStringLiteral("%1 číslem popisným %2").arg(Vypisu).arg(D.CisloPopisne());
        break;
    default:
        throw EISKNChyba(QStringLiteral("Neznámý způsob zadání LV"));
    }
    QString Html;
    RenderListing(*Seznam, Html);
    // The count is read after the listing has been made. An empty result gets a warning and no
    // page, so neither the history nor the back menu grows.
    if (Seznam->PocetZaznamuVypisu() <= 0) {
        Varovani(QStringLiteral("List vlastnictví nenalezen."));
        return;
    }
    ShowPage(Html, Titulek, &Seznam->PIDs());
}

void TRODODuzeMainForm::InformaceExecute()
{
    TISKNDB Databaze;
    TDBInfo Informace(FWndManager.Konfigurace().HTMLPath(), &Databaze);
    QString Html;
    RenderListing(Informace, Html);
    // No objects are stored with this page.
    ShowPage(Html, QStringLiteral("Informace o databázi ") + FCurrDatabase, nullptr);
}

// ---------------------------------------------------------------- other commands

void TRODODuzeMainForm::TiskExecute()
{
    // Printing goes on after this method returns and needs the printer until it is finished, so a
    // shared printer is used and not a local one. The outcome comes through the signals connected
    // in the constructor.
    QPrinter& Tiskarna = platform::currentPrinter();
    if (!platform::askPrinter(Tiskarna, this, DialogTisku)) return;
    // A PDF printer gets the engine's own PDF, whose text stays text; a real printer gets the
    // pages drawn.
    if (Tiskarna.outputFormat() == QPrinter::PdfFormat && !Tiskarna.outputFileName().isEmpty())
        m_webBrowser->page()->printToPdf(Tiskarna.outputFileName(), Tiskarna.pageLayout());
    else
        m_webBrowser->print(&Tiskarna);
}

void TRODODuzeMainForm::NastaveniExecute()
{
    TNastaveniDlg Dialog(this, FWndManager.Konfigurace());
    Dialog.exec();
}

void TRODODuzeMainForm::KonecExecute()
{
    // A copy of the list, because closing a window can change the original. In the hosted mode
    // closing just hides the windows.
    const QList<QWidget*> Okna = FWndManager.WndList();
    for (QWidget* Okno : Okna)
        Okno->close();
}

void TRODODuzeMainForm::NastavOdkazMenu(const QUrl& Odkaz)
{
    // Everything is disabled first, so a click beside a link offers nothing left over from the
    // link before.
    for (QAction* A : {acOtevrit, acOtevritVNovemOkne, acZobrazitParcelu, acZobrazitMapuCUZK,
                       acZobrazitInfoCUZK, acOveritParcelu})
        A->setEnabled(false);
    // Both forms are kept until the next menu: the text decides what a command does, the address
    // is what gets loaded.
    FLinkUrl = Odkaz;
    FLink = Odkaz.isEmpty() ? QString() : OdkazJakoNapsany(Odkaz);
    if (FLink.isEmpty()) return;
    acOtevrit->setEnabled(true);
    acOtevritVNovemOkne->setEnabled(true);
    // The words are looked for anywhere in the link; just links to parcels and buildings can be
    // shown by the public map service.
    if (FLink.contains(QLatin1String("parcela")) || FLink.contains(QLatin1String("budova"))) {
        acZobrazitMapuCUZK->setEnabled(true);
        acZobrazitInfoCUZK->setEnabled(true);
    }
}

void TRODODuzeMainForm::OtevritExecute()
{
    if (FLink.isEmpty()) return;
    // The load passes through PredNavigaci as a click would, so the program's own links end up in
    // ZpracujOdkaz.
    m_webBrowser->setUrl(FLinkUrl);
}

void TRODODuzeMainForm::OtevritVNovemOkneExecute()
{
    if (FLink.isEmpty()) return;
    OtevritVNovemOkne(FLinkUrl);
}

void TRODODuzeMainForm::OtevritVNovemOkne(const QUrl& Adresa)
{
    // Does nothing when further windows are not allowed, not even for web addresses.
    if (FWndManager.SingleExe()) return;
    const QString Odkaz = OdkazJakoNapsany(Adresa);
    // Web addresses go to the system's browser; other links open in a new viewer window.
    if (LinkKind(Odkaz) == TDruhOdkazu::Http) {
        OpenInBrowser(Adresa.toString(QUrl::FullyEncoded));
        return;
    }
    TRODODuzeMainForm* Nove = NewChildWindow();
    if (!Nove) return;
    Nove->show();
    // The new window's own PredNavigaci receives the address, so a listing is made and stored in
    // the history there.
    Nove->WebBrowser1()->setUrl(Adresa);
}

void TRODODuzeMainForm::ZobrazitParceluExecute()
{
    if (FLink.isEmpty()) return;
    const QString Odkaz = OdkazProZARN(FLink);
    // A link with no counterpart gives an empty text and is passed over.
    if (!Odkaz.isEmpty()) ZpracujOdkaz(Odkaz);
}

void TRODODuzeMainForm::ZobrazitMapuCUZKExecute()
{
    if (FLink.isEmpty()) return;
    // Fully encoded because OpenInBrowser parses the text strictly and drops what does not pass.
    OpenInBrowser(AdresaMapyCUZK(FLink).toString(QUrl::FullyEncoded));
}

void TRODODuzeMainForm::ZobrazitInfoCUZKExecute()
{
    if (FLink.isEmpty()) return;
    OpenInBrowser(AdresaInformaciCUZK(FLink).toString(QUrl::FullyEncoded));
}

void TRODODuzeMainForm::OpenInBrowser(const QString& AAdresa)
{
    const QUrl Adresa(AAdresa, QUrl::StrictMode);
    const QString Schema = Adresa.scheme().toLower();
    // Just http and https addresses go out. Others are dropped without a message; a scheme in
    // capitals passes because it was lowered first.
    if (!Adresa.isValid() || (Schema != QLatin1String("http") && Schema != QLatin1String("https"))) return;
    const QString Program =
        FWndManager.Konfigurace().OtevritVNovemProhlizeci ? ProgramProhlizece() : QString();
    // The chosen browser is tried first. When the setting is off, no program is known or the start
    // fails, the address is opened in the usual way below.
    if (!Program.isEmpty() &&
        platform::launcher().startProgram(Program, {Adresa.toString(QUrl::FullyEncoded)}, QString()))
        return;
    platform::openAddressOrTell(Adresa);
}

// Runs a command and shows its failure in a box, since slots and callbacks called by Qt must not
// let exceptions out. The program's own exceptions carry their text in Zprava; for standard ones
// the text is read as UTF-8. A thrown object of any other type is not caught.
void TRODODuzeMainForm::Proved(const std::function<void()>& Prikaz)
{
    try {
        Prikaz();
    } catch (const EISKNChyba& E) {
        Chyba(E.Zprava());
    } catch (const std::exception& E) {
        Chyba(QString::fromUtf8(E.what()));
    }
}
