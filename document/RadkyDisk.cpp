// The rows in the job file: the key sequence of each row class.

#include "document/PuvParc.h"
#include "document/NovParc.h"
#include "document/DilParc.h"
#include "document/PozParc.h"
#include "document/DilPozParc.h"
#include "document/Nabyvatel.h"

void TPuvParc::Uloz(TDisk&) const
{
    throw EAbstractError();
}

bool TPuvParc::Cti(TDisk&)
{
    throw EAbstractError();
}

void TNovParc::Uloz(TDisk&) const
{
    throw EAbstractError();
}

bool TNovParc::Cti(TDisk&)
{
    throw EAbstractError();
}

void TDilParc::Uloz(TDisk&) const
{
    throw EAbstractError();
}

bool TDilParc::Cti(TDisk&)
{
    throw EAbstractError();
}

void TPozParc::Uloz(TDisk&) const
{
    throw EAbstractError();
}

bool TPozParc::Cti(TDisk&)
{
    throw EAbstractError();
}

void TDilPozParc::Uloz(TDisk&) const
{
    throw EAbstractError();
}

bool TDilPozParc::Cti(TDisk&)
{
    throw EAbstractError();
}

void TNabyvatel::Uloz(TDisk&) const
{
    throw EAbstractError();
}

bool TNabyvatel::Cti(TDisk&)
{
    throw EAbstractError();
}

