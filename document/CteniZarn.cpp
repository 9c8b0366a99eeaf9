/*
 * Supplies the shared steps of loading a tagged binary file. NactiSouborZarn fetches the bytes,
 * CtiZnacku takes the tag from a reader over them, and the other functions word the failures.
 * Vysledek sets state and message together; success is a default TCteniZarn.
 */
#include "document/CteniZarn.h"

#include "document/BinarniCteni.h"
#include "platform/AnsiCodePage.h"
#include "platform/RegularFile.h"

#include <QDir>

namespace {

constexpr QChar CR = QLatin1Char('\r');

TCteniZarn Vysledek(TCteniZarn::TStav Stav, const QString& Zprava)
{
    TCteniZarn v;
    v.Stav = Stav;
    v.Zprava = Zprava;
    return v;
}

QString Nazev(const QString& Jmeno)
{
    return QDir::toNativeSeparators(Jmeno);
}

} // namespace

int VerzeZnacky(const QByteArray& Znacka, const char* Predpona)
{
    // The digits are read from index 3, so Predpona must have three characters. "ZGP012" gives 12,
    // "ZGP1a2" gives -1.
    if (Znacka.size() != 6 || !Znacka.startsWith(Predpona)) return -1;
    int verze = 0;
    for (qsizetype i = 3; i < 6; ++i) {
        const char c = Znacka[i];
        if (c < '0' || c > '9') return -1;
        verze = verze * 10 + (c - '0');
    }
    return verze;
}

int CtiZnacku(TBinarniCteni& Cteni, const char* Predpona, QByteArray& Znacka)
{
    // Data shorter than a tag gives an empty Znacka and so -1, with the failure also kept in the
    // reader. Znacka is filled even when the tag does not match.
    Znacka = Cteni.Bajty(6);
    return VerzeZnacky(Znacka, Predpona);
}

TCteniZarn NactiSouborZarn(const QString& Jmeno, QByteArray& Data, qint64 MaxVelikost)
{
    if (const QString chyba = platform::readRegularFile(Jmeno, MaxVelikost, Data); !chyba.isEmpty())
        return Vysledek(TCteniZarn::TStav::NelzeOtevrit,
                        QStringLiteral("Soubor %1 nelze otevřít: %2").arg(Nazev(Jmeno), chyba));
    return {};
}

TCteniZarn NeniSouborZarn(const QString& Jmeno, const QString& Druh)
{
    return Vysledek(TCteniZarn::TStav::NeniSoubor,
                    QStringLiteral("Soubor %1 není %2: nezačíná značkou formátu.").arg(Nazev(Jmeno), Druh));
}

TCteniZarn PoskozenySouborZarn(const QString& Jmeno, const QString& Popis)
{
    // The message tells the user that nothing was loaded, so it fits a caller that drops whatever
    // it had read.
    return Vysledek(TCteniZarn::TStav::Poskozeno,
                    QStringLiteral("Soubor %1 je neúplný nebo poškozený: %2. Nebylo z něj načteno nic.")
                        .arg(Nazev(Jmeno), Popis));
}

QString TextNovejsiVerze(const QString& Co, const QByteArray& Znacka, const char* AktualniZnacka)
{
    return QStringLiteral("Program nedokáže načíst novější verzi ") + Co + QLatin1Char('.') + CR + CR +
           QStringLiteral("Načítaná verze dat: ") + platform::fromAnsi(Znacka) +
           QStringLiteral("   Aktuální datová verze: ") + QLatin1String(AktualniZnacka) + CR + CR +
           QStringLiteral("Pro úspěšné načtení je nutná nová verze programu.");
}
