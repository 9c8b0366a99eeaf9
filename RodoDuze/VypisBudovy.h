#pragma once
// The page of one building ("budova.html"): where it stands, its sheet and its owners.

#include "RodoDuze/ISKNVypis.h"

#include <QString>

class TVypisBudovy : public TISKNVypis
{
public:
    TVypisBudovy(const QString& APath, TISKNDB* ISKNDB, const QString& ABudID);

    QString Content() override;

    // "<a href="budova,ID[,PAR_ID]">ACislo</a>", every value escaped.
    static QString CisloBudovy(const QString& bud_id, const QString& ACislo, const QString& par_id);

protected:
    QString RadekTag(const QString& TagName, const TParametryTagu& TagParams) override;

private:
    QString FBudID;
};
