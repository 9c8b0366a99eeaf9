// The import of a job file's descriptive fields into the ZPMZ record on any bytes: the fixed
// record of version 10 and the keyed file of later versions; no crash, no hang, no read past
// the bytes given.

#include "results/ZaznamZPMZ.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)CtiUdajeKVZ(bajty);
    return 0;
}
