// BPEJ units of the rows.

#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/PuvParc.h"

void TPuvParc::PridejDilBPEJ(const QString&, const QString&)
{
    throw EAbstractError();
}

int TDilParc::BPEJPocet() const
{
    throw EAbstractError();
}

QString TDilParc::BPEJCislo(int) const
{
    throw EAbstractError();
}

std::int32_t TDilParc::BPEJVym(int) const
{
    throw EAbstractError();
}

void TDilParc::BPEJKontrola()
{
    throw EAbstractError();
}

void TDilParc::BPEJPredSestavenim()
{
    throw EAbstractError();
}

int TDilPozParc::BPEJPocet() const
{
    throw EAbstractError();
}

QString TDilPozParc::BPEJCislo(int) const
{
    throw EAbstractError();
}

std::int32_t TDilPozParc::BPEJVym(int) const
{
    throw EAbstractError();
}

void TDilPozParc::BPEJKontrola()
{
    throw EAbstractError();
}

void TDilPozParc::BPEJPredSestavenim()
{
    throw EAbstractError();
}

