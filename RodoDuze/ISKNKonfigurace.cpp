/*
 * Loads and stores the viewer's settings and prepares the folders they point to. Loading goes
 * through TCteni, which overwrites a setting only when a value is stored and throws when that
 * value does not parse; the load methods turn the exception into false. TISKNKonfigurace and its
 * nested TNastaveniVypisu share one section of the store, so the outer load and save call the
 * inner ones with the same key. The default work folder is created and then checked by
 * JeBezpecnaPracovniSlozka, which also decides whether a stored work folder is accepted.
 */
#include "RodoDuze/ISKNKonfigurace.h"

#include "RodoDuze/ISKNChyba.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Sekce = QString::fromLatin1(KlicKonfiguraceISKN);

// An empty path stays empty; adding the slash would turn it into the root folder.
QString SLomitkem(const QString& Cesta)
{
    if (Cesta.isEmpty() || Cesta.endsWith(QLatin1Char('/'))) return Cesta;
    return Cesta + QLatin1Char('/');
}

// A stored value of another type than the one expected.
struct EJinyTyp
{};

// Reads the stored values of one key; a value that is present but not of its type throws.
class TCteni
{
public:
    // Only a reference to the store is kept, so the store must outlive the reader.
    TCteni(const platform::SettingsStore& Store, const QString& Klic) : m_store(Store), m_klic(Klic) {}

    bool Je(const char* Hodnota) const { return m_store.valueExists(m_klic, QLatin1String(Hodnota)); }
    void Cti(const char* Hodnota, QString& Cil) const
    {
        if (Je(Hodnota)) Cil = m_store.readString(m_klic, QLatin1String(Hodnota));
    }
    void Cti(const char* Hodnota, int& Cil) const
    {
        if (!Je(Hodnota)) return;
        bool ok = false;
        // The number is parsed from text: " 12 " gives 12, while "12a" or an empty value throws.
        // The target is assigned only after a successful parse, so a failure leaves it as it was.
        const int cislo = m_store.readString(m_klic, QLatin1String(Hodnota)).trimmed().toInt(&ok);
        if (!ok) throw EJinyTyp();
        Cil = cislo;
    }
    void Cti(const char* Hodnota, bool& Cil) const
    {
        // Goes through the integer reader, so any nonzero number means true and a word such as
        // "true" throws.
        int cislo = Cil ? 1 : 0;
        Cti(Hodnota, cislo);
        Cil = cislo != 0;
    }
    // An enumeration stored as its number; a number out of its range is of another type.
    template <class TEnum> void Cti(const char* Hodnota, TEnum& Cil, TEnum Posledni) const
    {
        // Starting from the current value lets a missing entry pass the range test and keep the
        // setting. With vpPlny (2) as the last value, 0 to 2 are accepted, while -1 and 3 throw.
        int cislo = static_cast<int>(Cil);
        Cti(Hodnota, cislo);
        if (cislo < 0 || cislo > static_cast<int>(Posledni)) throw EJinyTyp();
        Cil = static_cast<TEnum>(cislo);
    }

private:
    const platform::SettingsStore& m_store;
    QString m_klic;
};

} // namespace

bool TNastaveniVypisu::LoadConfiguration(const QString& aKey)
{
    try {
        const platform::RegistryStore store(QStringLiteral("Katimor"));
        // A missing section counts as success with the current values kept, unlike in
        // TISKNKonfigurace::LoadConfiguration, where it gives false.
        if (!store.sectionExists(aKey)) return true;
        const TCteni cteni(store, aKey);
        cteni.Cti("TypVypisuParcely", TypVypisu, TTypVypisuParcel::vpPlny);
        cteni.Cti("Sumarizace", VypisovatSumarizaci);
        cteni.Cti("PravniVztahy", VypisovatPravniVztahy);
        return true;
    } catch (...) {
        return false;
    }
}

bool TNastaveniVypisu::SaveConfiguration(const QString& aKey) const
{
    try {
        platform::RegistryStore store(QStringLiteral("Katimor"));
        // The enumerator's number is what gets stored, so reordering TTypVypisuParcel would change
        // the meaning of saved settings.
        store.writeInteger(aKey, QStringLiteral("TypVypisuParcely"), static_cast<int>(TypVypisu));
        store.writeBool(aKey, QStringLiteral("Sumarizace"), VypisovatSumarizaci);
        store.writeBool(aKey, QStringLiteral("PravniVztahy"), VypisovatPravniVztahy);
        store.flush();
        return true;
    } catch (...) {
        return false;
    }
}

QString PracovniSlozkaISKN()
{
    const QString soukroma = platform::privateFolder();
    if (soukroma.isEmpty()) return {};
    const QString slozka = soukroma + QStringLiteral("RODODuze/");
    const QByteArray nativni = QFile::encodeName(slozka.chopped(1));
    // The folder's name is passed without its final slash. EEXIST is not a failure here, but it
    // may also mean a file, a link or another user's folder, so the check below decides.
    if (::mkdir(nativni.constData(), 0700) != 0 && errno != EEXIST) return {};
    return JeBezpecnaPracovniSlozka(slozka) ? slozka : QString();
}

bool JeBezpecnaPracovniSlozka(const QString& Cesta)
{
    QString cesta = Cesta;
    // Trailing slashes must go, because lstat on "dir/" would follow a link instead of describing
    // the link itself. A lone "/" is kept.
    while (cesta.size() > 1 && cesta.endsWith(QLatin1Char('/')))
        cesta.chop(1);
    if (cesta.isEmpty()) return false;
    struct stat st
    {};
    if (::lstat(QFile::encodeName(cesta).constData(), &st) != 0) return false;
    // Mode 0755 passes; 0775 fails because the group may write. Read access for others does not
    // matter.
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The work path is empty when its folder could not be prepared. The HTML folder's existence is not
// tested here, and the configuration and ISKN paths start empty.
TISKNKonfigurace::TISKNKonfigurace()
    : FTmpPath(PracovniSlozkaISKN()),
      FHTMLPath(SLomitkem(QCoreApplication::applicationDirPath()) + QStringLiteral("html/"))
{}

void TISKNKonfigurace::SetTmpPath(const QString& Cesta)
{
    const QString slozka = SLomitkem(Cesta);
    if (!QFileInfo(slozka).isDir()) {
        const QByteArray nativni = QFile::encodeName(slozka.chopped(1));
        if (slozka.isEmpty() || ::mkdir(nativni.constData(), 0700) != 0)
            throw EISKNChyba(
                QStringLiteral("CHYBA: napodařilo se vytvořit pracovní adresář \"%1\".").arg(slozka));
    }
    // Reached only when the folder exists or was just made, so an exception leaves the previous
    // path in place.
    FTmpPath = slozka;
}

namespace {

// Shared by the three setters below: they assign its result, so when it throws the old value
// stays. An empty path is rejected as well.
QString ExistujiciSlozka(const QString& Cesta)
{
    const QString slozka = SLomitkem(Cesta);
    if (slozka.isEmpty() || !QFileInfo(slozka).isDir())
        throw EISKNChyba(QStringLiteral("CHYBA: adresář \"%1\" neexistuje.").arg(slozka));
    return slozka;
}

} // namespace

void TISKNKonfigurace::SetHTMLPath(const QString& Cesta)
{
    FHTMLPath = ExistujiciSlozka(Cesta);
}

void TISKNKonfigurace::SetConfigDir(const QString& Cesta)
{
    FConfigDir = ExistujiciSlozka(Cesta);
}

void TISKNKonfigurace::SetISKNPath(const QString& Cesta)
{
    FISKNPath = ExistujiciSlozka(Cesta);
}

bool TISKNKonfigurace::LoadConfiguration()
{
    try {
        const platform::RegistryStore store(QStringLiteral("Katimor"));
        if (!store.sectionExists(Sekce)) return false;
        const TCteni cteni(store, Sekce);
        // Pages go only into a folder that nobody else can change.
        if (cteni.Je("Cesta")) {
            // Read into a local first, so that a rejected folder does not replace the current
            // FTmpPath; rejection is not an error and loading goes on.
            QString cesta;
            cteni.Cti("Cesta", cesta);
            if (JeBezpecnaPracovniSlozka(cesta)) FTmpPath = SLomitkem(cesta);
        }
        cteni.Cti("Timeout", TimeOut);
        cteni.Cti("HTMLPath", FHTMLPath);
        cteni.Cti("ISKNPath", FISKNPath);
        cteni.Cti("OknoLevy", WndLeft);
        cteni.Cti("OknoHorni", WndTop);
        cteni.Cti("OknoSirka", WndWidth);
        cteni.Cti("OknoVyska", WndHeight);
        // wsMaximized is the highest number accepted; a larger one ends the load, leaving the
        // settings below unread.
        cteni.Cti("OknoStav", WndState, TStavOkna::wsMaximized);
        cteni.Cti("OteviratVNovemProhlizeci", OtevritVNovemProhlizeci);
        cteni.Cti("SkryvatOkno", SkryvatOkno);
        cteni.Cti("StayOnTop", StayOnTop);
        // The section is known to exist at this point, so false from here means a value could not
        // be read.
        if (!NastaveniVypisuParcel.LoadConfiguration(Sekce)) return false;
        return true;
    } catch (...) {
        return false;
    }
}

bool TISKNKonfigurace::SaveConfiguration() const
{
    try {
        platform::RegistryStore store(QStringLiteral("Katimor"));
        store.writeString(Sekce, QStringLiteral("Cesta"), FTmpPath);
        store.writeInteger(Sekce, QStringLiteral("Timeout"), TimeOut);
        store.writeString(Sekce, QStringLiteral("HTMLPath"), FHTMLPath);
        store.writeString(Sekce, QStringLiteral("ISKNPath"), FISKNPath);
        store.writeInteger(Sekce, QStringLiteral("OknoLevy"), WndLeft);
        store.writeInteger(Sekce, QStringLiteral("OknoHorni"), WndTop);
        store.writeInteger(Sekce, QStringLiteral("OknoSirka"), WndWidth);
        store.writeInteger(Sekce, QStringLiteral("OknoVyska"), WndHeight);
        // Stored as the enumerator's number, which ties the order of TStavOkna to existing stores.
        store.writeInteger(Sekce, QStringLiteral("OknoStav"), static_cast<int>(WndState));
        if (!NastaveniVypisuParcel.SaveConfiguration(Sekce)) return false;
        store.writeBool(Sekce, QStringLiteral("OteviratVNovemProhlizeci"), OtevritVNovemProhlizeci);
        store.writeBool(Sekce, QStringLiteral("SkryvatOkno"), SkryvatOkno);
        store.writeBool(Sekce, QStringLiteral("StayOnTop"), StayOnTop);
        store.flush();
        return true;
    } catch (...) {
        return false;
    }
}

// Changes only the fields in memory; SaveConfiguration has to follow for the placement to last.
void TISKNKonfigurace::SetFormPos(const QRect& Oblast, TStavOkna Stav)
{
    WndLeft = Oblast.left();
    WndTop = Oblast.top();
    WndWidth = Oblast.width();
    WndHeight = Oblast.height();
    WndState = Stav;
}

void NastavVychoziKonfiguraciHostitele(TISKNKonfigurace& Konfigurace, const TNastaveniProxy& Pripojeni)
{
    // Comes first because it may throw, in which case no other setting has been touched. The
    // setter adds the final slash to "html".
    Konfigurace.SetHTMLPath(SLomitkem(QCoreApplication::applicationDirPath()) + QStringLiteral("html"));
    const QString prac = PracovniSlozkaISKN();
    // When the work folder cannot be prepared, the path already set is kept.
    if (!prac.isEmpty()) Konfigurace.SetTmpPath(prac);
    Konfigurace.TimeOut = 0;
    Konfigurace.OtevritVNovemProhlizeci = false;
    Konfigurace.SkryvatOkno = false;
    Konfigurace.StayOnTop = true;
    Konfigurace.NastaveniProxy = Pripojeni;
}
