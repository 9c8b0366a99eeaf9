// The download of the new version's installer and its start at the end of the program.
//
// Nothing downloaded runs unverified: the installer comes only over https, its detached
// Ed25519 signature (the installer's address + ".sig") must verify against the maker's public
// key in the settings, and it is verified again right before it is started.

#include "app/fAktualizace.h"
#include "app/fKvz.h"
#include "document/HttpStahovani.h"
#include "document/KontrolaVerze.h"
#include "document/Sdilene.h"
#include "document/StahniSoubor.h"
#include "platform/AtomicFile.h"
#include "platform/BusyBox.h"
#include "platform/Ed25519Signature.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "platform/RegularFile.h"
#include "platform/SettingsStore.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

namespace {

constexpr QChar CR = QLatin1Char('\r');

// Never a name from the server.
const QString JmenoInstalatoru = QStringLiteral("kvz_inst.exe");
const QString PriponaPodpisu = QStringLiteral(".sig");
// The installer is verified whole in memory: no larger than a download may be.
const qint64 MaxVelikostInstalatoru = TParametryStahovani{}.MaxVelikost;

QString CestaPodpisu(const QString& Instalator)
{
    return Instalator + PriponaPodpisu;
}

// The maker's public key from the user's store; empty when none or not a key.
QByteArray KlicPodpisu()
{
    const platform::RegistryStore Registr(QStringLiteral("Software\\Katimor"));
    return platform::ed25519KeyFromText(
        Registr.readString(QLatin1String(SekceAktualizace), QStringLiteral("KlicPodpisu")));
}

void SmazInstalator(const QString& Instalator)
{
    QFile::remove(Instalator);
    QFile::remove(CestaPodpisu(Instalator));
}

void Informuj(const QString& Text)
{
    platform::ask(
        {QStringLiteral("Informace"), Text, platform::MessageIcon::Information, platform::MessageButton::Ok});
}

bool JeHttps(const QUrl& Adresa)
{
    return Adresa.isValid() && Adresa.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !Adresa.host().isEmpty();
}

// The detached signature, in memory and no longer than a signature.
bool StahniPodpis(const QString& URL, QByteArray& Podpis)
{
    QBuffer Buffer(&Podpis);
    if (!Buffer.open(QIODevice::WriteOnly)) return false;
    TParametryStahovani Parametry;
    Parametry.MaxVelikost = platform::Ed25519SignatureSize;
    return StahniPresPripojeni(QUrl(URL), Buffer, Parametry).isEmpty();
}

bool UlozPodpis(const QString& Cesta, const QByteArray& Podpis)
{
    platform::AtomicFile Soubor(Cesta);
    Soubor.setPrivate(true);
    return Soubor.open(QIODevice::WriteOnly) && Soubor.write(Podpis) == Podpis.size() && Soubor.commit();
}

// Downloads the installer and its signature to Instalator; true only when the signature
// verifies with Klic and the file is ready to start.
bool StahniOverenyInstalator(const QString& URL, const QString& Instalator, const QByteArray& Klic)
{
    if (!JeHttps(QUrl(URL)) || !StahniSoubor(URL, Instalator)) return false;
    QByteArray Podpis;
    if (!StahniPodpis(URL + PriponaPodpisu, Podpis)) return false;
    if (!platform::verifyEd25519File(Instalator, Podpis, Klic, MaxVelikostInstalatoru)) return false;
    if (!UlozPodpis(CestaPodpisu(Instalator), Podpis)) return false;
    return QFile::setPermissions(Instalator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool PodpisPlati(const QString& Instalator)
{
    QByteArray Podpis;
    return platform::readRegularFile(CestaPodpisu(Instalator), platform::Ed25519SignatureSize, Podpis)
               .isEmpty() &&
           platform::verifyEd25519File(Instalator, Podpis, KlicPodpisu(), MaxVelikostInstalatoru);
}

} // namespace

void TAktualizace::NainstalovatNovouVerzi()
{
    const QByteArray Klic = KlicPodpisu();
    if (Klic.isEmpty()) {
        Informuj(QStringLiteral("Novou verzi nelze stáhnout: v nastavení chybí veřejný klíč, kterým se "
                                "ověřuje podpis instalačního souboru (KlicPodpisu v oddílu Aktualizace)."));
        return;
    }
    const QString Slozka = platform::privateFolder();
    const QString Instalator = Slozka + JmenoInstalatoru;
    bool Stazeno = false;
    {
        const platform::BusyGuard Hlaseni(QStringLiteral("Stahuji novou verzi..."));
        SpustitPriKonci.clear();
        if (!Slozka.isEmpty()) {
            SmazInstalator(Instalator);
            Stazeno = StahniOverenyInstalator(URLstazeni, Instalator, Klic);
        }
    }
    if (!Stazeno) {
        if (!Slozka.isEmpty()) SmazInstalator(Instalator);
        Informuj(QStringLiteral("Nepodařilo se stáhnout instalační soubor nové verze."));
        return;
    }
    const QString Verze = LabelNovaVerze ? LabelNovaVerze->text() : QString();
    const QString Otazka = QStringLiteral("Instalační soubor verze ") + Verze +
                           QStringLiteral(" byl stažen.") + CR + CR +
                           QStringLiteral("Program bude ukončen a spuštěna instalace nové verze.") + CR + CR +
                           QStringLiteral("Pokračovat?");
    if (platform::ask({QStringLiteral("Dotaz"), Otazka, platform::MessageIcon::Question,
                       platform::MessageButton::Yes | platform::MessageButton::No,
                       platform::MessageButton::Yes}) != platform::MessageButton::Yes)
        return;
    SpustitPriKonci = QFileInfo(Instalator).absoluteFilePath();
    close();
    if (MainForm) MainForm->close();
}

void SpustInstalatorPriKonci()
{
    if (SpustitPriKonci.isEmpty()) return;
    const QFileInfo Soubor(SpustitPriKonci);
    SpustitPriKonci.clear();
    // Only the absolute path of a downloaded installer is ever left for the end.
    if (!Soubor.isAbsolute()) return;
    const QString Instalator = Soubor.absoluteFilePath();
    // Verified against the key of this moment: a file changed since the download never runs.
    if (!PodpisPlati(Instalator)) {
        SmazInstalator(Instalator);
        Informuj(QStringLiteral("Instalační soubor nové verze se od stažení změnil nebo jeho podpis "
                                "již neplatí, proto nebyl spuštěn a byl smazán."));
        return;
    }
    if (!platform::launcher().startProgram(Instalator, {}, Soubor.absolutePath()))
        Informuj(QStringLiteral("Instalaci nové verze se nepodařilo spustit."));
}
