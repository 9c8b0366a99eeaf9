// The main window's tools and help commands.

#include "app/About.h"
#include "app/fAktualizace.h"
#include "app/fKvz.h"
#include "document/KontrolaVerze.h"
#include "document/Systemove.h"
#include "platform/AktivaceOkna.h"
#include "platform/AnsiCodePage.h"
#include "platform/MessageBox.h"
#include "platform/Napoveda.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace {

const char* const SouborPodpory = "vzdalena_podpora.ini";
const char* const VychoziPodpora = "ZarnCustomer.exe";
// The first line of a file that holds a program's name is short.
constexpr qint64 NejdelsiRadek = 4096;

void Chyba(const QString& Text)
{
    platform::ask({QStringLiteral("Chyba"), Text, platform::MessageIcon::Error, platform::MessageButton::Ok});
}

// The first line of the file in the program folder; empty when the file is missing or unreadable.
QString PrvniRadek(const QString& Soubor)
{
    QFile f(Soubor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray Radek = f.readLine(NejdelsiRadek);
    return platform::fromAnsi(Radek).trimmed();
}

// A bare file name: no folder part, nothing that leads out of the program folder.
bool JeHolyNazev(const QString& Nazev)
{
    if (Nazev == QLatin1String(".") || Nazev == QLatin1String("..")) return false;
    for (const QChar Znak : Nazev)
        if (Znak == QLatin1Char('/') || Znak == QLatin1Char('\\') || Znak.category() == QChar::Other_Control)
            return false;
    return true;
}

// Starts the remote-support program named in "vzdalena_podpora.ini", or the default one.
void SpustVzdalenouPodporu()
{
    const QDir Slozka(SlozkaProgramu());
    QString Nazev = PrvniRadek(Slozka.filePath(QLatin1String(SouborPodpory)));
    if (Nazev.isEmpty()) Nazev = QLatin1String(VychoziPodpora);
    if (!JeHolyNazev(Nazev)) {
        Chyba(QStringLiteral("V souboru %1 není platný název programu vzdálené podpory: „%2“.\n"
                             "Uveďte jen název souboru programu, který leží ve složce programu.")
                  .arg(QLatin1String(SouborPodpory), Nazev));
        return;
    }
    const QString Program = Slozka.filePath(Nazev);
    if (SpustProgram(Program) <= 32)
        Chyba(QStringLiteral("Program vzdálené podpory %1 se nepodařilo spustit.")
                  .arg(QDir::toNativeSeparators(Program)));
}

void NastavNapovedu(QAction* Akce, const QString& Text)
{
    Akce->setStatusTip(Text);
    Akce->setToolTip(Text);
}

} // namespace

void TMainForm::PripojNastrojeANapovedu()
{
    const TActionListKVZ& L = ActionListKVZ;
    NastavNapovedu(L.SpustZARN, QStringLiteral("Přepnout do programu ZARNw"));
    NastavNapovedu(L.NapKontakt, QStringLiteral("Kontakt na technickou podporu"));
    NastavNapovedu(L.NapAbout, QStringLiteral("Informace o verzi programu"));

    connect(L.SpustZARN, &QAction::triggered, this,
            [] { platform::AktivujOknoSTitulkem(QStringLiteral("ZARN")); });
    connect(L.NapTemata, &QAction::triggered, this, [] { platform::ZobrazObsahNapovedy(); });
    connect(L.NapPopis, &QAction::triggered, this,
            [] { platform::ZobrazTemaNapovedy(QStringLiteral("Historievvojeverz")); });
    connect(L.NapAktStav, &QAction::triggered, this,
            [] { OtevriStrankuVyrobce(QStringLiteral("rubrika/aktualni-problemy-v-programech/")); });
    connect(L.NapKontakt, &QAction::triggered, this,
            [] { platform::ZobrazTemaNapovedy(QStringLiteral("360")); });
    connect(L.NapPodpora, &QAction::triggered, this, &SpustVzdalenouPodporu);
    // The update check and the about box exist only after the main window.
    connect(L.NapAktualizace, &QAction::triggered, this, [] {
        if (Aktualizace) Aktualizace->KontrolujVerzi(false);
    });
    connect(L.NapAbout, &QAction::triggered, this, [] {
        if (AboutBox) AboutBox->Zobraz();
    });
}
