#include "app/ProhlizecISKN.h"

#include "RodoDuze/DMRODODuze.h"
#include "RodoDuze/ui/ISKNWBContainer.h"
#include "RodoDuze/ui/ISKNWndManager.h"
#include "RodoDuze/ui/RODODuzeMain.h"
#include "app/VolbaSouboru.h"
#include "app/fKvz.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"

#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace {

// The connection settings of the main program, as the viewer keeps them in memory.
TNastaveniProxy SdilenePripojeni()
{
    TNastaveniProxy p;
    p.UseProxy = PouzijProxy;
    p.ProxyServer = ProxyServer;
    p.ProxyPort = ProxyPort;
    p.BasicAuthentication = BasicAuth;
    p.ProxyUsername = ProxyUserName;
    p.ProxyPassword = ProxyHeslo;
    return p;
}

QString VyberVFK(const QString& VychoziAdresar)
{
    TDotazNaSoubor Dotaz;
    Dotaz.Titulek = QStringLiteral("Otevřít");
    Dotaz.Filtry = {QStringLiteral("Výměnný formát (*.vfk *.zip)"), QStringLiteral("Výměnný formát (*.vfk)"),
                    QStringLiteral("Archiv výměnného formátu (*.zip)")};
    Dotaz.Slozka = VychoziAdresar;
    return VolbaSouboru().Vyber(MainForm, Dotaz);
}

// The whole text as a decimal number, as the platform's conversion demands.
int NaCislo(const QString& Text)
{
    bool Cislo = false;
    const int Hodnota = Text.toInt(&Cislo);
    if (!Cislo)
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid integer value").arg(Text).toStdString());
    return Hodnota;
}

} // namespace

TProhlizecISKN::TProhlizecISKN() = default;

// The windows go first: each saves the configuration and reads nothing of the database.
TProhlizecISKN::~TProhlizecISKN()
{
    FWndManager.reset();
    m_dataModul.reset();
}

void TProhlizecISKN::PisemnyOperat()
{
    if (!DMRODODuze) {
        m_dataModul = std::make_unique<TDMRODODuze>();
        m_dataModul->VyberSouboru = &VyberVFK;
    }
    const bool Vybrat = !QFileInfo(VFKFileName).isFile();
    if (!DMRODODuze->OtevreniDatabaze(Vybrat, QFileInfo(VFKFileName).absolutePath())) return;

    TRODODuzeMainForm* Okno = DejOknoProhlizece();
    if (!Okno->SetDatabase(DMRODODuze->LiteConnection1().path())) {
        platform::ask({QStringLiteral("Chyba"), QStringLiteral("Nepodařilo se nastavit databázi."),
                       platform::MessageIcon::Error, platform::MessageButton::Ok});
        return;
    }
    const QString Kod = AktKUKod.trimmed();
    if (!Kod.isEmpty()) Okno->SetKatuzeKod(NaCislo(Kod));
    Okno->show();
    if (Okno->isMinimized()) Okno->showNormal();
    Okno->raise();
    Okno->activateWindow();
}

TRODODuzeMainForm* TProhlizecISKN::DejOknoProhlizece()
{
    if (!FWndManager) {
        FWndManager = std::make_unique<TISKNWndManager>();
        TISKNKonfigurace& Konfigurace = FWndManager->Konfigurace();
        if (!Konfigurace.LoadConfiguration())
            NastavVychoziKonfiguraciHostitele(Konfigurace, SdilenePripojeni());
        FWndManager->DeleteTmpFiles();
        FWndManager->CopyTmpFiles();
    }
    if (FWndManager->WndList().isEmpty()) {
        // The first window takes the program's display zoom; its page is drawn by the engine,
        // which does not follow the application font.
        TRODODuzeMainForm* Okno = FWndManager->NoveOkno();
        if (MainForm)
            Okno->WebBrowser1()->setZoomFactor(std::clamp(MainForm->Zvetseni() / 100000.0, 0.25, 5.0));
        return Okno;
    }
    return FWndManager->Okno(0);
}
