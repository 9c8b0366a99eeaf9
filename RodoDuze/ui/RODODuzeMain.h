#pragma once
// One window of the ISKN viewer: a browser that shows the listings of the open VFK database,
// with a page history, the choice of the cadastral area, the two query dialogs and commands
// that open the public cadastral viewer or map outside. Every listing becomes a file in the
// work folder; the links of the pages ("parcela,<id>", "lv,<id>", …) become new listings.

#include "RodoDuze/Historie.h"
#include "RodoDuze/ISKNKatuze.h"
#include "RodoDuze/OdkazProhlizece.h"

#include <QAction>
#include <QMainWindow>
#include <QUrl>

#include <functional>

class QComboBox;
class QMenu;
class QPrinter;
class QToolButton;
class TISKNVypis;
class TISKNWebView;
class TISKNWndManager;
class TLVDlg;
class TParInfoDlg;

// A back-menu entry: the history item it stands for.
class TMenuItemEx : public QAction
{
    Q_OBJECT
public:
    TMenuItemEx(const QString& Titulek, THistoryItem* ACustomObj, QObject* AOwner)
        : QAction(Titulek, AOwner), FCustomObj(ACustomObj)
    {}
    THistoryItem* CustomObj() const { return FCustomObj; }

private:
    THistoryItem* FCustomObj;
};

// The host's receiver of the parcels of a "mapa" link; valid only during the call.
using TRODODuzeSeznamParcelCallback = std::function<void(const TISKNSeznam& AISKNSeznam)>;

class TRODODuzeMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TRODODuzeMainForm(TISKNWndManager& AWndManager);
    ~TRODODuzeMainForm() override;

    // Binds the window to the database and its first area; false (nothing changed) when the
    // database has no areas.
    bool SetDatabase(const QString& ADatabaseName);
    // Makes the area current; false when the database has none of that code.
    bool SetKatuzeKod(int KatuzeKod);
    // The current area's code; none raises.
    int GetKatuzeKod() const;

    const TKatuzeList& KatuzeList() const { return FKatuzeList; }
    QString CurrDatabase() const { return FCurrDatabase; }
    const THistory& History() const { return FHistory; }
    TRODODuzeSeznamParcelCallback OnSeznamParcel;

    // A new window on this window's database and area; none when windows may not open more.
    TRODODuzeMainForm* NewChildWindow();
    // Opens an outside address: in the browser program of the settings or the desktop's.
    void OpenInBrowser(const QString& AAdresa);
    // The page of a link as the page wrote it ("parcela,123"); false lets the browser follow.
    bool ZpracujOdkaz(const QString& Odkaz);
    // A link that asked for a new window: an address with "http" goes outside, others to a
    // new viewer window.
    void OtevritVNovemOkne(const QUrl& Adresa);
    // The file of the page that was shown last, and the link the context menu was opened on.
    void NastavOdkazMenu(const QUrl& Odkaz);
    QString Link() const { return FLink; }

    TISKNWebView* WebBrowser1() const { return m_webBrowser; }
    QComboBox* cmbKatuze() const { return m_cmbKatuze; }
    QMenu* PopupMenuBrowser() const { return m_popupMenuBrowser; }
    QMenu* PopupMenuBack() const { return m_popupMenuBack; }
    QMenu* MenuOkno() const { return m_menuOkno; }
    TLVDlg* LVDlg() const { return FLVDlg; }
    TParInfoDlg* ParInfoDlg() const { return FParInfoDlg; }

    // The commands, by their names.
    QAction* acZpet = nullptr;
    QAction* acVpred = nullptr;
    QAction* acParcely = nullptr;
    QAction* acLV = nullptr;
    QAction* acTisk = nullptr;
    QAction* Nastaveni = nullptr;
    QAction* acNoveOkno = nullptr;
    QAction* Zavrit = nullptr;
    QAction* acOtevrit = nullptr;
    QAction* acOtevritVNovemOkne = nullptr;
    QAction* acZobrazitParcelu = nullptr;
    QAction* acZobrazitMapuCUZK = nullptr;
    QAction* acZobrazitInfoCUZK = nullptr;
    QAction* acOveritParcelu = nullptr;
    QAction* acNastaveniDatabaze = nullptr;
    QAction* acInformaceODatabazi = nullptr;
    QAction* acKonec = nullptr;

    // The print dialog; tests give their own. True to print.
    std::function<bool(QPrinter& Tiskarna)> DialogTisku;

signals:
    // The browser finished loading a page (true when it loaded).
    void StrankaNactena(bool Uspech);
    // A print job ended.
    void TiskDokoncen(bool Uspech);

protected:
    bool event(QEvent* Udalost) override;
    void closeEvent(QCloseEvent* Udalost) override;

private:
    void VytvorAkce();
    void VytvorMenu();
    void VytvorNastroje();
    void SetKatuze(const TKatuze* AKatuze);
    void UpdateKUComboBox(const TKatuze* AKatuze);
    void UpdateState();
    void UpdateNavigation();
    void ApplyConfiguration();
    void ShowWelcomePage();
    void RenderListing(TISKNVypis& Vypis, QString& Html);
    void ShowPage(const QString& AHtml, const QString& ATitle, const TISKNSeznam* AParcely);
    void PrejdiNaAktualni();
    void OnHistoryClick(QAction* Sender);
    void SeznamParcelProMapu(const QString& Parametr);
    void ParcelyExecute();
    void LVExecute();
    void TiskExecute();
    void NastaveniExecute();
    void InformaceExecute();
    void KonecExecute();
    void OtevritExecute();
    void OtevritVNovemOkneExecute();
    void ZobrazitParceluExecute();
    void ZobrazitMapuCUZKExecute();
    void ZobrazitInfoCUZKExecute();
    bool PredNavigaci(const QUrl& Adresa);
    // Runs a command; its failure is told in the box "Chyba".
    void Proved(const std::function<void()>& Prikaz);

    QString FCurrDatabase;
    THistory FHistory;
    TKatuzeList FKatuzeList;
    TISKNWndManager& FWndManager;
    QString FLink;
    QUrl FLinkUrl;
    TLVDlg* FLVDlg = nullptr;
    TParInfoDlg* FParInfoDlg = nullptr;

    TISKNWebView* m_webBrowser = nullptr;
    QComboBox* m_cmbKatuze = nullptr;
    QToolButton* m_btnZpet = nullptr;
    QMenu* m_popupMenuBrowser = nullptr;
    QMenu* m_popupMenuBack = nullptr;
    QMenu* m_menuOkno = nullptr;
    bool m_oknoPevne = false;
};
