// The HTML parser and the page reader of the cadastral lookups on any bytes: no crash, no hang,
// no huge allocation. Lines are single trimmed lines, a parcel has its number, and only links
// relative to the service, at most 20, are to be followed.

#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "lookups/CteniStranky.h"
#include "lookups/NahlParc.h"
#include "lookups/jsHTMLParser.h"
#include "platform/MessageBox.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class TTicheOdpovedi : public platform::MessageResponder
{
public:
    platform::MessageButton answer(const platform::Message&) override { return platform::MessageButton::Ok; }
};

const QString Server = QStringLiteral("https://nahlizenidokn.cuzk.gov.cz");

void Over(bool Podminka)
{
    if (!Podminka) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TTicheOdpovedi odpovedi;
    static const bool sdilene = [] {
        InicializujSdilene();
        return true;
    }();
    (void)sdilene;
    static TSoubor doc;
    platform::setMessageResponder(&odpovedi);

    const QByteArray Html(reinterpret_cast<const char*>(data), qsizetype(size));
    TCteniStranky Cteni(Server);
    Over(Cteni.CtiText(Html));
    for (const QString& Radek : Cteni.Radky())
        Over(!Radek.contains(QLatin1Char('\r')) && !Radek.contains(QLatin1Char('\n')) &&
             Radek == Radek.trimmed());

    // The parser alone: every link it collects is in Hyperlinks, in page order.
    TjsHTMLParser Parser;
    qsizetype Odkazu = 0;
    QObject::connect(&Parser, &TjsHTMLParser::OnFoundHyperlink, [&Odkazu](const QString&) { ++Odkazu; });
    Parser.SetHTML(QString::fromUtf8(Html).split(QLatin1Char('\n')));
    Parser.Execute();
    const TParsed& P = Parser.Parsed();
    Over(P.EMails.size() + P.FTPlinks.size() + P.HTTPlinks.size() + P.Locallinks.size() + Odkazu ==
         P.Hyperlinks.size());

    const QStringList Nasledovat = OdkazyKNasledovani(Cteni.Odkazy(), Server);
    Over(Nasledovat.size() <= 20);
    for (const QString& Adresa : Nasledovat)
        Over(Adresa.contains(QLatin1String("ZobrazObjekt.aspx")) && !Adresa.startsWith(QLatin1String("//")) &&
             !Adresa.contains(QLatin1String("://")));

    const std::unique_ptr<TNahlParc> Parcela = ZpracujStranku(Cteni.Radky());
    if (!Parcela) return 0;
    Over(!Parcela->PC.isEmpty());
    Over(Parcela->typ != QLatin1String("PKN") || Parcela->ku.endsWith(QLatin1Char(' ')));
    QStringList Text;
    Parcela->VratTXT(Text);
    Over(Text.size() >= 3 && Text.last() == QString(87, QLatin1Char('-')));
    const QString Kod = Parcela->VratCisloKU();
    for (const QChar c : Kod)
        Over(c.isDigit());

    doc.Cisti();
    if (Parcela->ImportDoVstDat(doc))
        Over(doc.ColPuvParc->Count() + doc.ColPozParc->Count() == 1);
    else
        Over(doc.ColPuvParc->Count() + doc.ColPozParc->Count() == 0);
    return 0;
}
