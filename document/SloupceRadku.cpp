// Grid columns of the rows: each column shown as text and set from text.

#include "document/PuvParc.h"
#include "document/NovParc.h"
#include "document/DilParc.h"
#include "document/PozParc.h"
#include "document/DilPozParc.h"
#include "document/Nabyvatel.h"

QString TPuvParc::PrevodZRecord(int) const
{
    throw EAbstractError();
}

void TPuvParc::PrevodNaRecord(int, const QString&)
{
    throw EAbstractError();
}

QString TNovParc::PrevodZRecord(int) const
{
    throw EAbstractError();
}

void TNovParc::PrevodNaRecord(int, const QString&)
{
    throw EAbstractError();
}

QString TDilParc::PrevodZRecord(int) const
{
    throw EAbstractError();
}

void TDilParc::PrevodNaRecord(int, const QString&)
{
    throw EAbstractError();
}

QString TPozParc::PrevodZRecord(int) const
{
    throw EAbstractError();
}

void TPozParc::PrevodNaRecord(int, const QString&)
{
    throw EAbstractError();
}

QString TDilPozParc::PrevodZRecord(int) const
{
    throw EAbstractError();
}

void TDilPozParc::PrevodNaRecord(int, const QString&)
{
    throw EAbstractError();
}

QString TNabyvatel::PrevodZRecord(int) const
{
    throw EAbstractError();
}

void TNabyvatel::PrevodNaRecord(int, const QString&)
{
    throw EAbstractError();
}

