#pragma once
// A list of cadastral areas whose names begin alike in different cases, "Saladín" checked.

#include "RodoDuze/ISKNKatuze.h"

#include <memory>

namespace katuzetest {

inline void Napln(TKatuzeList& seznam)
{
    seznam.Add(std::make_unique<TKatuze>(610003, QStringLiteral("Brno-město")));
    seznam.Add(std::make_unique<TKatuze>(789160, QStringLiteral("Saladín")));
    seznam.Add(std::make_unique<TKatuze>(610011, QStringLiteral("BRNO-venkov")));
    seznam.Add(std::make_unique<TKatuze>(601234, QStringLiteral("Čáslav")));
    seznam.Add(std::make_unique<TKatuze>(700001, QStringLiteral("bRázda")));
    seznam.Add(std::make_unique<TKatuze>(700002, QStringLiteral("Bílá")));
    seznam.Items(1)->Checked = true;
}

} // namespace katuzetest
