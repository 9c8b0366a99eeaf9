#pragma once
// What the builders of the result tables share: the parts index for one call, rows addressed
// by their index, and the texts of areas, corrections, group numbers and part marks.

#include "document/IndexDilu.h"
#include "results/Vystup.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>

class TSoubor;

// The living index of the document, or one built for this call only.
class TIndexProVolani
{
public:
    explicit TIndexProVolani(const TSoubor& Soubor);
    const TIndexDilu* operator->() const { return m_index; }
    const TIndexDilu& operator*() const { return *m_index; }

private:
    std::unique_ptr<TIndexDilu> m_docasny;
    const TIndexDilu* m_index;
};

// Index of the last row of the table being written; -1 without a table.
int PosledniRadek(const TVystup& V);
// The writer's address of the row with index Radek (0 = the last row, -1 the one above…).
inline int Adresa(const TVystup& V, int Radek)
{
    return Radek - PosledniRadek(V);
}
// Appends one empty row.
void PridejRadek(TVystup& V);
// The building-parcel notation of the table being written.
std::uint16_t StavebniTabulky(const TVystup& V);

// A whole area; a part below 0.5 m² (area 0) with two decimals of its exact area.
QString TextVymery(std::int64_t Vymera, double Desetiny);
// A signed correction: "+" before positive values, empty for 0.
QString Znamenko(std::int64_t Hodnota);
// A group number, 2 wide.
QString CisloSkupiny(int Cislo);
// "díl "a" do", or "díl do" for a part without a mark.
QString ZnackaDiluDo(const QString& Dil);

inline const QColor Zluta = QColor(255, 255, 0);
