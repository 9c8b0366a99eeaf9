/*
 * Copies a VFK file while repeating its data lines, giving the identifiers of each further copy
 * new values. The source is opened twice: once to find its code page, then again to read its
 * logical lines. A "&B" line sets the current block and marks which of its fields are identifiers,
 * and the "&D" lines after it are rewritten by those marks, so a declaration has to come before
 * its data. Other lines pass through once. Output gathers in a buffer and reaches the target file
 * in large pieces, with a commit at the very end.
 */
#include "bench/ZvetseniVFK.h"

#include "RodoDuze/CteniVFK.h"

#include "platform/AtomicFile.h"

#include <QList>
#include <QPair>

namespace {

// Fields that hold identifiers: a name with an "ID" part and a long number or a long text.
bool JeIdentifikator(QByteArrayView deklarace)
{
    // A declaration reads as a name, a space and a type. "PAR_ID N30" passes, "IDX N30" fails
    // because a whole part between underscores must equal "ID", and "ID N5" fails on length.
    const qsizetype mezera = deklarace.indexOf(' ');
    if (mezera < 0) return false;
    const QByteArray jmeno = deklarace.first(mezera).toByteArray();
    const QByteArrayView typ = deklarace.sliced(mezera + 1).trimmed();
    if (!jmeno.split('_').contains("ID") || typ.size() < 2) return false;
    // "N10.2" gives 10. Text that is no number gives 0, which fails both limits below.
    const int delka = typ.sliced(1).toByteArray().split('.').first().toInt();
    return (typ[0] == 'N' && delka >= 10) || (typ[0] == 'T' && delka >= 30);
}

// The raw fields of a line (with their quotes), as positions.
QList<QPair<qsizetype, qsizetype>> Pole(QByteArrayView radek)
{
    // Each pair is a start and an end just past the field. The line a;"b;c";d gives (0,1), (2,7)
    // and (8,9), as the semicolon inside quotes does not split. A doubled quote flips the state
    // twice and so changes nothing.
    QList<QPair<qsizetype, qsizetype>> pole;
    qsizetype zacatek = 0;
    bool uvnitr = false;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        if (radek[i] == '"') uvnitr = !uvnitr;
        if (radek[i] == ';' && !uvnitr) {
            pole.append({zacatek, i});
            zacatek = i + 1;
        }
    }
    // The last field has no semicolon after it. Even an empty line yields one field, so callers
    // may use the first without a check.
    pole.append({zacatek, radek.size()});
    return pole;
}

// The result depends only on the value and the copy number, so equal identifiers in different
// blocks stay equal within one copy and references still match.
QByteArray NovyIdentifikator(QByteArrayView hodnota, int kopie)
{
    if (kopie == 0 || hodnota.isEmpty() || hodnota == QByteArrayView("\"\"")) return hodnota.toByteArray();
    // The copy number goes inside the opening quote: "abc" in copy 3 becomes "3:abc".
    if (hodnota.startsWith('"'))
        return "\"" + QByteArray::number(kopie) + ":" + hodnota.sliced(1).toByteArray();
    QByteArray cislo = hodnota.toByteArray();
    // Padding keeps the prefix apart from the digits: 123 in copy 2 becomes 2000000000000123.
    // Unpadded, 23 in copy 1 would become 123 and clash with an original 123.
    if (cislo.size() < 15) cislo = QByteArray(15 - cislo.size(), '0') + cislo;
    return QByteArray::number(kopie) + cislo;
}

// The file's code page, which decides how long the continuation marker is.
TypKodovaniVFK Kodovani(const QString& vstup, QString& chyba)
{
    std::unique_ptr<TZdrojVFK> zdroj;
    if (const TVysledekSouboru v = OtevriZdrojVFK(vstup, zdroj); !v.Uspech()) {
        chyba = v.Zprava;
        return TypKodovaniVFK::tkUndef;
    }
    TCteniVFK cteni(*zdroj, 1 << 16);
    return ZjistiKodovaniVFK(cteni);
}

} // namespace

qint64 ZvetsiVFK(int N, const QString& Vstup, const QString& Vystup, QString& Chyba)
{
    try {
        const TypKodovaniVFK kodovani = Kodovani(Vstup, Chyba);
        std::unique_ptr<TZdrojVFK> zdroj;
        if (const TVysledekSouboru v = OtevriZdrojVFK(Vstup, zdroj); !v.Uspech()) {
            Chyba = v.Zprava;
            return -1;
        }
        platform::AtomicFile cil(Vystup);
        if (!cil.open()) {
            Chyba = cil.errorString();
            return -1;
        }
        TCteniVFK cteni(*zdroj);
        cteni.NastavKodovani(kodovani);
        // A logical line holds CR LF where its physical lines met; each gets its marker back.
        const QByteArray pokracovani =
            QByteArray(kodovani == TypKodovaniVFK::tkUTF8 ? "\xC2\xA4" : "\xA4") + "\r\n";
        QByteArray vystupni;
        // True also means the line is only buffered so far. A failed write may therefore show up
        // at a later line or at the final write.
        const auto zapis = [&](QByteArrayView r) {
            if (r.indexOf('\n') < 0)
                vystupni.append(r);
            else
                vystupni.append(r.toByteArray().replace("\r\n", pokracovani));
            vystupni.append("\r\n");
            if (vystupni.size() < (1 << 20)) return true;
            const bool zapsano = cil.write(vystupni) == vystupni.size();
            vystupni.clear();
            return zapsano;
        };
        QByteArrayView radek;
        QByteArray blok;            // "&D" + the block's name
        QList<bool> identifikatory; // per field after the first
        qint64 radku = 0;
        bool zapsano = true;
        while (zapsano && cteni.CtiRadek(radek)) {
            if (radek.startsWith("&B")) {
                const auto pole = Pole(radek);
                const qsizetype strednik = radek.indexOf(';');
                // "&BPAR;ID N30" gives "&DPAR", the exact first field expected of this block's
                // data lines.
                blok = "&D" + radek.sliced(2, (strednik < 0 ? radek.size() : strednik) - 2).toByteArray();
                identifikatory.clear();
                for (qsizetype i = 1; i < pole.size(); ++i)
                    identifikatory.append(
                        JeIdentifikator(radek.sliced(pole[i].first, pole[i].second - pole[i].first)));
                zapsano = zapis(radek);
                continue;
            }
            const qsizetype strednik = radek.indexOf(';');
            // Header lines, and data lines that do not belong to the block declared last, are
            // written once and not counted.
            if (blok.isEmpty() || !radek.startsWith("&D") || strednik < 0 ||
                radek.first(strednik) != QByteArrayView(blok)) {
                zapsano = zapis(radek);
                continue;
            }
            const auto pole = Pole(radek);
            // Copies of one line stand next to each other, the first with its identifiers
            // unchanged.
            for (int k = 0; k < N && zapsano; ++k) {
                QByteArray novy = radek.first(pole[0].second).toByteArray();
                for (qsizetype i = 1; i < pole.size(); ++i) {
                    const QByteArrayView hodnota =
                        radek.sliced(pole[i].first, pole[i].second - pole[i].first);
                    // Flags start at the second field, hence i - 1. Fields beyond the declared
                    // ones get false from value() and are copied as they are.
                    novy.append(';').append(identifikatory.value(i - 1) ? NovyIdentifikator(hodnota, k)
                                                                        : hodnota.toByteArray());
                }
                zapsano = zapis(novy);
                ++radku;
            }
        }
        // The buffer still holds the last lines, under 1 MiB, so they are written here. The order
        // matters: commit() runs only once every write has succeeded.
        if (!zapsano || cil.write(vystupni) != vystupni.size() || !cil.commit()) {
            Chyba = cil.errorString();
            return -1;
        }
        return radku;
    } catch (const EVadnyRadekVFK& e) {
        Chyba = QStringLiteral("line %1: %2").arg(e.CisloRadku()).arg(e.Duvod());
        return -1;
    }
}
