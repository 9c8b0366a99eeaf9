#pragma once
// Soil-quality units (BPEJ) of a row: a code with its area.

#include "document/KratkyText.h"

#include <QList>

#include <cstdint>

struct TBPEJ
{
    TKratkyText<7> Cislo;    // the BPEJ code
    std::int32_t Vym = 0;    // area as entered, m²; 0 = not given
    std::int32_t oprVym = 0; // area balanced onto the part
    std::int32_t oprava = 0; // correction of the last balancing

    friend bool operator==(const TBPEJ&, const TBPEJ&) = default;
};

// The units of one row, in the order of entry.
class TColBPEJ
{
public:
    qsizetype Count() const { return m_items.size(); }
    TBPEJ& Items(qsizetype i) { return m_items[i]; }
    const TBPEJ& Items(qsizetype i) const { return m_items.at(i); }
    TBPEJ& Pridej(const TBPEJ& item)
    {
        m_items.append(item);
        return m_items.last();
    }
    void Vymaz() { m_items.clear(); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

    friend bool operator==(const TColBPEJ&, const TColBPEJ&) = default;

private:
    QList<TBPEJ> m_items;
};
