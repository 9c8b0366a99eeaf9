// The VFK line reader on any bytes: lines, continuations, fields, header scans, code pages and
// dates never crash, hang or allocate without bound, and the fast field splitter agrees with
// the tokenizer on every line whose quotes are closed.

#include "RodoDuze/CteniVFK.h"
#include "RodoDuze/StringParser.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CtiVse(const QByteArray& data, TypKodovaniVFK kodovani)
{
    TZdrojVFKPamet zdroj(data);
    // A small buffer, so that refills and long lines are exercised too.
    TCteniVFK cteni(zdroj, 64);
    cteni.NastavKodovani(kodovani);
    const TPrevodVFK prevod(kodovani);
    QList<QByteArrayView> pole;
    QByteArray pracovni, buffer;
    QByteArrayView radek;
    qint64 predchozi = 0;
    try {
        while (cteni.CtiRadek(radek)) {
            if (cteni.CisloRadku() <= predchozi || cteni.Pozice() > data.size()) std::abort();
            predchozi = cteni.CisloRadku();
            const bool uzavreno = RozdelRadekVFK(radek, pole, pracovni);
            qsizetype delka = 0;
            for (const QByteArrayView p : pole) {
                delka += p.size();
                QByteArrayView utf8;
                prevod.NaUtf8(p, utf8, buffer);
                std::array<char, MaxDelkaDatumu> datum;
                if (PrevedDatumVFK(p, datum) > MaxDelkaDatumu) std::abort();
                JePrazdnePoleVFK(p);
            }
            if (delka > radek.size()) std::abort();
            if (!uzavreno || !JeAscii(radek) || radek.size() > 512) continue;
            TStringParser parser;
            parser.Delimiters = QStringLiteral(";");
            parser.IgnoreMultipleDelim = false;
            const QString text = QString::fromLatin1(radek);
            QString token = parser.GetFirst(text);
            for (qsizetype i = 0; i < pole.size(); ++i) {
                if (token.toLatin1() != pole.at(i).toByteArray()) std::abort();
                token = parser.GetNext();
            }
        }
    } catch (const EVadnyRadekVFK&) {
        // A line too long is reported, not read.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        TZdrojVFKPamet zdroj(bajty);
        TCteniVFK cteni(zdroj, 64);
        ChybiOsobniUdaje(cteni);
    }
    TypKodovaniVFK kodovani;
    {
        TZdrojVFKPamet zdroj(bajty);
        TCteniVFK cteni(zdroj, 64);
        kodovani = ZjistiKodovaniVFK(cteni);
    }
    CtiVse(bajty, kodovani);
    CtiVse(bajty, TypKodovaniVFK::tkUTF8);
    return 0;
}
