/*
 * Supplies the fixed tree of land types and uses to the TStromVolby base, which is given it at
 * construction, and turns a chosen node into text by TextUzlu with the code prefix. The latest
 * chooser built publishes itself in the global Druhy, and its action opens it.
 */
#include "document/ui/fDruhy.h"

#include <QAction>

TDruhy* Druhy = nullptr;

namespace {

constexpr auto Vyuziti = &TStromVolby::Vyuziti;

TStromVolby::TStrom StromDruhu()
{
    // Two lists serve several types: Zaklad for 3 to 6, Orna for 2 and 7. A change to either
    // therefore reaches all those branches.
    const QStringList Zaklad = Vyuziti({"skleník-pařeniš.", "foto. elektrárna", "mez, stráň"});
    const QStringList Orna =
        Vyuziti({"skleník-pařeniš.", "školka", "plantáž dřevin", "foto. elektrárna", "mez, stráň"});
    // The leading number is the type's code, the "2" in the "2/školka" that TextDruhu gives for a
    // use, so it is part of the data and not just decoration.
    return {
        {QStringLiteral("2 orná půda"), Orna},
        {QStringLiteral("3 chmelnice"), Zaklad},
        {QStringLiteral("4 vinice"), Zaklad},
        {QStringLiteral("5 zahrada"), Zaklad},
        {QStringLiteral("6 ovoc. sad"), Zaklad},
        {QStringLiteral("7 travní p."), Orna},
        {QStringLiteral("10 lesní poz"),
         Vyuziti({"skleník-pařeniš.", "školka", "plantáž dřevin", "les (ne hospodář.)", "les s budovou",
                  "ostat.komunikace", "sport.a rekr.pl.", "foto. elektrárna", "mez, stráň"})},
        {QStringLiteral("11 vodní pl."),
         Vyuziti({"rybník", "tok přirozený", "tok umělý", "nádrž přírodní", "nádrž umělá", "zamokřená pl.",
                  "vod.pl.s budovou", "foto. elektrárna", "mez, stráň"})},
        {QStringLiteral("13 zast. pl."),
         Vyuziti({"společný dvůr", "zbořeniště", "foto. elektrárna", "mez, stráň"})},
        {QStringLiteral("14 ostat. pl."),
         Vyuziti({"plantáž dřevin", "zamokřená pl.", "dráha", "dálnice", "silnice", "ostat.komunikace",
                  "ost.dopravní pl.", "zeleň", "sport.a rekr.pl.", "pohřeb.", "kult.a osvět.pl.",
                  "manipulační pl.", "skládka", "jiná plocha", "neplodná půda", "foto. elektrárna",
                  "mez, stráň"})},
    };
}

} // namespace

TDruhy::TDruhy(QWidget* parent) : TStromVolby(QStringLiteral("Druhy a způsoby využití"), StromDruhu(), parent)
{
    setObjectName(QStringLiteral("Druhy"));
    AkceDruhy = new QAction(QStringLiteral("Druhy a způsoby využití..."), this);
    AkceDruhy->setObjectName(QStringLiteral("AkceDruhy"));
    AkceDruhy->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
    AkceDruhy->setProperty("kvzKategorie", QStringLiteral("Pomůcky"));
    connect(AkceDruhy, &QAction::triggered, this, [this] { Spust(); });
    Druhy = this;
}

TDruhy::~TDruhy()
{
    // A second chooser may have taken over the pointer; destroying the older one must not clear
    // it.
    if (Druhy == this) Druhy = nullptr;
}

QString TDruhy::TextDruhu(const QString& Uzel, const QString& Rodic)
{
    return TextUzlu(Uzel, Rodic, TPredpona::Kod);
}
