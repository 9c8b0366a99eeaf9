// The job-file reader on any bytes: no crash, no hang, no huge allocation. What was read must
// also save and read again.

#include "document/Disk.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "platform/MessageBox.h"

#include <cstddef>
#include <cstdint>

namespace {

// Answers the replace questions in turn Yes and No, so that both answers are exercised.
class TStridaveOdpovedi : public platform::MessageResponder
{
public:
    platform::MessageButton answer(const platform::Message&) override
    {
        m_ano = !m_ano;
        return m_ano ? platform::MessageButton::Yes : platform::MessageButton::No;
    }

private:
    bool m_ano = false;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static TStridaveOdpovedi odpovedi;
    platform::setMessageResponder(&odpovedi);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    InicializujSdilene();
    TSoubor doc;
    GlobSoubor = &doc;
    TRamecZakazky ramec;
    TDisk cteni(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    CtiZakazku(cteni, doc, ramec);

    TDisk zapis;
    UlozZakazku(zapis, doc, ramec);
    doc.Cisti();
    TDisk znovu(zapis.Obsah());
    CtiZakazku(znovu, doc, ramec);
    GlobSoubor = nullptr;
    return 0;
}
