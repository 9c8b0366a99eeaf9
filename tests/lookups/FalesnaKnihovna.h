/*
 * Stands in for the library behind the global hook, so that lookup code can run without a network.
 * A test sets the public fields, the code under test calls the interface, and the test then reads
 * the calls back from volani in the order they came. Most queries end in Odpovez, which writes the
 * prepared page and returns the prepared code. The session is a single flag, set on initialisation
 * and cleared on closing; the queries do not check it.
 */
#pragma once
// A fake of the cadastral web-service library: it records what it is called with and writes the
// pages it is asked for. Installs itself for its lifetime.

#include "TestSupport.h"
#include "lookups/ZarnNahlizeniKN.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <span>

// Records every call in one line of text and answers from what the test set.
class TFalesnaKnihovna final : public TZarnNahlizeniKN
{
public:
    // The hook receives a plain pointer to this object, which is why copying is deleted below: a
    // copy would not be the installed one, yet its destructor would clear the hook.
    TFalesnaKnihovna() { InstalujZarnNahlizeniKN(this); }
    // Clears the hook instead of restoring an earlier library, so the lifetimes of two fakes
    // should not overlap.
    ~TFalesnaKnihovna() override { InstalujZarnNahlizeniKN(nullptr); }
    TFalesnaKnihovna(const TFalesnaKnihovna&) = delete;
    TFalesnaKnihovna& operator=(const TFalesnaKnihovna&) = delete;

    void knInitialize(const TKNInitRec& Init, const TKNProxyRec& Proxy) override
    {
        volani << QStringLiteral("knInitialize");
        init = Init;
        proxy = Proxy;
        // With otevira false the call is still recorded but no session opens. As the function
        // returns nothing, the caller can see this through knInitialized.
        relace = otevira;
    }
    // Leaves no line in volani, so tests need not depend on how often the session is checked.
    bool knInitialized() override { return relace; }
    void knClose() override
    {
        volani << QStringLiteral("knClose");
        relace = false;
    }
    std::uint8_t knQueryPar(const QString& Uzemi, std::uint8_t TypParcely, std::uint8_t DruhCislovani,
                            const QString& ParCis, const QString& ParPod, const QString& OutFile) override
    {
        volani << QStringLiteral("knQueryPar %1|%2|%3|%4|%5|%6")
                      .arg(Uzemi)
                      .arg(TypParcely)
                      .arg(DruhCislovani)
                      .arg(ParCis, ParPod, OutFile);
        return Odpovez(OutFile);
    }
    bool knGetKU(TKUrec& KU) override
    {
        volani << QStringLiteral("knGetKU");
        // Without a prepared record the caller's KU stays untouched.
        if (!ku) return false;
        KU = *ku;
        return true;
    }
    std::int32_t knKUCount(const QString& Nazev) override
    {
        volani << QStringLiteral("knKUCount ") + Nazev;
        // A set pocetKandidatu overrides the size of the list, so a test can announce a count that
        // the list does not match, such as 5 with two candidates.
        return pocetKandidatu ? *pocetKandidatu : static_cast<std::int32_t>(kandidati.size());
    }
    std::uint8_t knKUArray(const QString& Nazev, std::span<TKUrec> Zaznamy) override
    {
        volani << QStringLiteral("knKUArray %1|%2").arg(Nazev).arg(Zaznamy.size());
        // Stops at the shorter of the two: three slots and two candidates fill slots 0 and 1 and
        // leave the last as it was.
        for (std::size_t i = 0; i < Zaznamy.size() && i < static_cast<std::size_t>(kandidati.size()); ++i)
            Zaznamy[i] = kandidati[static_cast<qsizetype>(i)];
        return kodKandidatu;
    }
    std::uint8_t knQueryID(const QString& Id, const QString& OutFile) override
    {
        volani << QStringLiteral("knQueryID %1|%2").arg(Id, OutFile);
        return Odpovez(OutFile);
    }
    std::uint8_t knQueryXY(double X, double Y, const QString& OutFile) override
    {
        volani << QStringLiteral("knQueryXY %1|%2|%3").arg(X).arg(Y).arg(OutFile);
        return Odpovez(OutFile);
    }
    std::uint8_t knQueryAdr(const QString& Adr, const QString& OutFile) override
    {
        volani << QStringLiteral("knQueryAdr %1|%2").arg(Adr, OutFile);
        // A page prepared for the address takes precedence: it is written and qrOk returned
        // whatever kod and piseStranku say.
        if (strankyAdres.contains(Adr)) {
            testsupport::writeAll(OutFile, strankyAdres.value(Adr));
            return KNTypes::qrOk;
        }
        return Odpovez(OutFile);
    }
    std::uint8_t knQueryRizeni(const TKNRizeni& Rizeni, const QString& OutFile) override
    {
        volani << QStringLiteral("knQueryRizeni %1|%2|%3|%4|%5|%6|%7")
                      .arg(static_cast<int>(Rizeni.typVystupu))
                      .arg(static_cast<int>(Rizeni.typRizeni))
                      .arg(Rizeni.cislo)
                      .arg(Rizeni.rok)
                      .arg(Rizeni.pracoviste)
                      .arg(Rizeni.datum)
                      .arg(OutFile);
        return Odpovez(OutFile);
    }

    // Calls of the query functions only (the session checks are left out).
    QStringList Dotazy() const
    {
        // Keeps the order of the calls; the prefix knKU covers both the count and the array.
        QStringList v;
        for (const QString& c : volani)
            if (c.startsWith(QLatin1String("knQuery")) || c.startsWith(QLatin1String("knGetKU")) ||
                c.startsWith(QLatin1String("knKU")))
                v << c;
        return v;
    }
    qsizetype PocetInicializaci() const { return volani.count(QStringLiteral("knInitialize")); }

    bool otevira = true; // knInitialize opens a session
    bool relace = false;
    // Shared by the queries that answer through Odpovez; the candidate array has its own code in
    // kodKandidatu.
    std::uint8_t kod = KNTypes::qrOk;
    QByteArray stranka = QByteArrayLiteral("<html></html>");
    QHash<QString, QByteArray> strankyAdres; // the page of each address knQueryAdr knows
    bool piseStranku = true;                 // false: the library leaves the output file as it finds it
    std::optional<TKUrec> ku;
    QList<TKUrec> kandidati;
    std::optional<std::int32_t> pocetKandidatu;
    std::uint8_t kodKandidatu = KNTypes::qrOk;
    QStringList volani;
    TKNInitRec init;
    TKNProxyRec proxy;

private:
    std::uint8_t Odpovez(const QString& OutFile)
    {
        // A parcel that was not found also comes with a page. For other codes the file is not
        // touched, so an older file at that path keeps its content.
        if (piseStranku && (kod == KNTypes::qrOk || kod == KNTypes::qrParcelaNenalezena))
            testsupport::writeAll(OutFile, stranka);
        return kod;
    }
};
