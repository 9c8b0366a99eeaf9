// The form-template reader on any bytes: no crash, no hang, no huge allocation. The input is
// split into the lines file and the texts file at the position its first byte names; the lines
// read write back to the same bytes.

#include "results/Formular.h"

#include <QBuffer>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::size_t Deleni = std::min<std::size_t>(size - 1, std::size_t(data[0]) * 9);
    QByteArray LinieData(reinterpret_cast<const char*>(data + 1), qsizetype(Deleni));
    QByteArray TextyData(reinterpret_cast<const char*>(data + 1 + Deleni), qsizetype(size - 1 - Deleni));
    QBuffer Linie(&LinieData);
    QBuffer Texty(&TextyData);
    Linie.setObjectName(QStringLiteral("Linie.RSC"));
    Texty.setObjectName(QStringLiteral("Texty.RSC"));
    Linie.open(QIODevice::ReadOnly);
    Texty.open(QIODevice::ReadOnly);
    for (int i = 0; i < 6; ++i) {
        TFormular F;
        const qint64 OdLinii = Linie.pos();
        if (!F.NactiDXF(Linie, Texty).Uspech()) return 0;
        // The normal lines of the template write back to the bytes they were read from.
        const QByteArray Zaznamy = BlokLinii(F.Linie).mid(8);
        if (Zaznamy != LinieData.mid(OdLinii + 8, Zaznamy.size())) std::abort();
    }
    return 0;
}
