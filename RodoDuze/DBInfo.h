#pragma once
// A short page about the open VFK database ("dbinfo.html"): its file and how many parcels,
// buildings, units, ownership sheets, proceedings and documents it holds.

#include "RodoDuze/ISKNVypis.h"

class TDBInfo : public TISKNVypis
{
public:
    TDBInfo(const QString& APath, TISKNDB* ISKNDB);

private:
    QString InfoTag(const QString& TagName, const TParametryTagu& TagParams);
    qint64 Pocet(const char* Tabulka) const;
};
