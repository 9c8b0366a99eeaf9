// The input window's imports of the sibling program's ".zgp" and ".zpx" files and its import
// server.

#include "app/fVstData.h"

#include "app/AutCBox.h"
#include "app/SlozkaDialogu.h"
#include "app/VolbaSouboru.h"
#include "app/fKvz.h"
#include "document/HlaseniVypoctu.h"
#include "document/ImportZGP.h"
#include "document/RizeniPM.h"
#include "document/Soubor.h"
#include "document/ZarnGP.h"
#include "document/ui/VolbaKU.h"
#include "platform/AnsiCodePage.h"
#include "platform/MessageBox.h"
#include "platform/Peer.h"
#include "results/ui/fZadost11.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

namespace {

// The conversation the sibling program sends its macros to, and the macros it sends.
const QString TemaServeru = QStringLiteral("DdeServerConv1");
const QString MakroZGP = QStringLiteral("ImportZGP");
const QString MakroZPX = QStringLiteral("ImportZPX");
// How often waiting macros look whether the window is free.
constexpr int PeriodaCekajicichMaker = 100;

} // namespace

// ---------------------------------------------------------------- wiring

void TVstData::PripojImporty()
{
    Akce.ImportZarnZGP->setEnabled(true);
    connect(Akce.ImportZarnZGP, &QAction::triggered, this, [this] {
        TDotazNaSoubor dotaz = DotazOtevrit(3);
        dotaz.Slozka = SlozkaDokumentu();
        const QString soubor = VolbaSouboru().Vyber(this, dotaz);
        if (!soubor.isEmpty()) ImportZGP(soubor);
    });

    btImportZPX->setEnabled(true);
    connect(btImportZPX, &QPushButton::clicked, this, [this] {
        TDotazNaSoubor dotaz;
        dotaz.Titulek = QStringLiteral("Import údajů ze souboru ");
        dotaz.Filtry = {QStringLiteral("*.zpx (*.zpx)")};
        dotaz.Slozka = SlozkaDokumentu();
        const QString soubor = VolbaSouboru().Vyber(this, dotaz);
        if (!soubor.isEmpty()) ImportZPX(soubor);
    });

    if (MainForm) {
        // The main window outlives this window: its command line must not call a freed one.
        const QPointer<TVstData> okno(this);
        TPrikazovaRadka& radka = MainForm->PrikazovaRadka();
        radka.RegistrujPriponu(QStringLiteral(".zgp"), [okno](const QString& Soubor) {
            if (okno) okno->ImportZGP(Soubor);
        });
        radka.RegistrujPriponu(QStringLiteral(".zpx"), [okno](const QString& Soubor) {
            if (okno) okno->ImportZPX(Soubor);
        });
    }

    m_CasovacMaker = new QTimer(this);
    m_CasovacMaker->setInterval(PeriodaCekajicichMaker);
    connect(m_CasovacMaker, &QTimer::timeout, this, &TVstData::ZpracujMakra);
    // The sibling program finds the server by the program's name; without it the program still
    // works, only the sibling program's commands do not reach it.
    m_ServerImportu = new platform::PeerServer(QCoreApplication::applicationName(), TemaServeru,
                                               {MakroZGP, MakroZPX}, this);
    connect(m_ServerImportu, &platform::PeerServer::macroReceived, this, &TVstData::PrijmiMakro);
    if (!m_ServerImportu->listen())
        qWarning("The import server does not listen: %s", qUtf8Printable(m_ServerImportu->errorString()));
}

QString TVstData::SlozkaDokumentu() const
{
    return GlobSoubor && !GlobSoubor->Dir.isEmpty() ? GlobSoubor->Dir : PocatecniSlozkaDialogu();
}

void TVstData::UkazProImport(int Strana)
{
    if (MainForm && MainForm->isMinimized())
        MainForm->setWindowState(MainForm->windowState() & ~Qt::WindowMinimized);
    UkazOkno();
    UkazStranu(Strana);
}

// ---------------------------------------------------------------- ".zgp"

void TVstData::ImportZGP(const QString& JmenoSoub)
{
    if (!GlobSoubor) return;
    ++m_BeziImport;
    const auto konec = qScopeGuard([this] { --m_BeziImport; });
    UkazProImport(StranaParcely);
    TSoubor& S = *GlobSoubor;

    bool vymazat = false;
    if (S.ColPuvParc->Count() > 0 || S.ColNovParc->Count() > 0 || S.ColPozParc->Count() > 0) {
        const platform::MessageButton odpoved = platform::ask(
            {QStringLiteral("Dotaz"), QStringLiteral("Vymazat stávající údaje před načtením nových?"),
             platform::MessageIcon::Question,
             platform::MessageButton::Yes | platform::MessageButton::No | platform::MessageButton::Cancel});
        if (odpoved == platform::MessageButton::Yes)
            vymazat = true;
        else if (odpoved != platform::MessageButton::No)
            return;
    }

    // The whole file is read and checked before the tables change: a file that cannot be read,
    // or holds what the tables cannot, keeps them.
    TZarnGP zarn;
    TCteniZarn cteni = zarn.LoadFromFile(JmenoSoub);
    if (cteni.Uspech()) cteni = KontrolaZGP(zarn, JmenoSoub);
    if (!cteni.Uspech()) {
        if (!cteni.Zobrazeno) ZobrazChybu(cteni.Zprava);
        return;
    }
    if (vymazat) S.VymazUdaje();
    ::ImportZGP(S, zarn);
    Aktualizace();
}

// ---------------------------------------------------------------- ".zpx"

void TVstData::ImportZPX(const QString& JmenoSoub)
{
    ++m_BeziImport;
    const auto konec = qScopeGuard([this] { --m_BeziImport; });
    UkazProImport(StranaPopPol);

    TRizeniPM rizeni;
    const TCteniZarn cteni = rizeni.LoadFromFile(JmenoSoub);
    if (!cteni.Uspech() && !cteni.Zobrazeno) ZobrazChybu(cteni.Zprava);
    // A parcel list of a newer version still leaves the proceeding's texts read.
    if (cteni.Stav != TCteniZarn::TStav::Nacteno && cteni.Stav != TCteniZarn::TStav::NovejsiVyberParcel)
        return;

    CisloPlanu->clear();
    for (TAutComboBox* c : {Okres, Obec, KatUzemi})
        c->setEditText(QString());
    if (!rizeni.RezervovaneZPMZObjectList.empty()) {
        CisloKU->setText(QString::number(rizeni.RezervovaneZPMZObjectList.front().KatuzeKod));
        VyberKUCislem(nullptr, Okres, Obec, KatUzemi, nullptr, CisloKU, true);
    }
    CisloPlanu->setText(rizeni.VratCisloGP());
    if (Zadost11) Zadost11->CisloPM->setText(rizeni.VratCisloPM());
}

// ---------------------------------------------------------------- the import server

void TVstData::PrijmiMakro(const QByteArray& Makro)
{
    m_CekajiciMakra.append(Makro);
    ZpracujMakra();
}

bool TVstData::MakroMusiCekat() const
{
    return m_BeziVypocet || m_BeziImport > 0 || m_BeziPrikaz > 0 || platform::isAsking() ||
           QApplication::activeModalWidget() != nullptr;
}

void TVstData::ZpracujMakra()
{
    while (!m_CekajiciMakra.isEmpty() && !MakroMusiCekat()) {
        // The sibling program sends its text in its own code page; only the first line counts.
        const QString text = platform::fromAnsi(m_CekajiciMakra.takeFirst());
        const auto konecRadku =
            std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
        if (!text.isEmpty()) ProvedMakro(text.left(konecRadku - text.cbegin()));
    }
    if (m_CekajiciMakra.isEmpty())
        m_CasovacMaker->stop();
    else if (!m_CasovacMaker->isActive())
        m_CasovacMaker->start();
}

void TVstData::ProvedMakro(const QString& Radek)
{
    // A request: the desktop may keep another window in front.
    if (MainForm) {
        MainForm->raise();
        MainForm->activateWindow();
    }
    QString zbytek = Radek;
    const auto proved = [this, &zbytek](const QString& Makro, void (TVstData::*Import)(const QString&)) {
        if (!zbytek.contains(Makro)) return;
        zbytek.remove(Makro);
        // The rest as it stands, blanks included, names the file.
        if (QFileInfo(zbytek).isFile())
            (this->*Import)(zbytek);
        else
            ZobrazZpravu(QStringLiteral("Soubor ") + zbytek + QStringLiteral(" nenalezen."));
    };
    proved(MakroZGP, &TVstData::ImportZGP);
    proved(MakroZPX, &TVstData::ImportZPX);
}
