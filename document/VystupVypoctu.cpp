/*
 * Small helpers for writing result tables: they find or build the parts index, append rows and
 * format numbers and part marks as text.
 */
#include "document/VystupVypoctu.h"

#include "document/Texty.h"

TIndexProVolani::TIndexProVolani(const TSoubor& Soubor) : m_index(TIndexDilu::Aktivni(Soubor))
{
    // An active index is only borrowed, so this object must not outlive it; a temporary one lives
    // in m_docasny.
    if (m_index) return;
    m_docasny = std::make_unique<TIndexDilu>(Soubor);
    m_index = m_docasny.get();
}

int PosledniRadek(const TVystup& V)
{
    return V.Grid ? V.Grid->RowCount() - 1 : -1;
}

void PridejRadek(TVystup& V)
{
    // Counted as in Adresa, where 0 is the last row, 1 is the row just below it.
    V.Vloz(1, 1, QString());
}

std::uint16_t StavebniTabulky(const TVystup& V)
{
    return V.Grid ? V.Grid->Stavebni : 0;
}

QString TextVymery(std::int64_t Vymera, double Desetiny)
{
    if (Vymera == 0 && Desetiny > 0) return CisloNaText(9, 2, Desetiny);
    return CisloNaText(9, 0, static_cast<double>(Vymera));
}

QString Znamenko(std::int64_t Hodnota)
{
    return CisloNaTextZnam(9, 0, static_cast<double>(Hodnota));
}

QString CisloSkupiny(int Cislo)
{
    return DoplnMezeryZleva(QString::number(Cislo), 2);
}

QString ZnackaDiluDo(const QString& Dil)
{
    if (Dil.isEmpty()) return QStringLiteral("díl do");
    return QStringLiteral("díl \"") + Dil + QStringLiteral("\" do");
}
