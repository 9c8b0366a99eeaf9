// Build tool: turns the readable sources of the form templates into the two files the program
// reads, "Linie.RSC" and "Texty.RSC", the templates in the order of the arguments. Each file is
// written whole or not at all, so a failed build leaves no half file.

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "results/Formular.h"
#include "results/ZdrojFormulare.h"

#include <QDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

bool zapis(const QString& Jmeno, const QByteArray& Obsah)
{
    if (const QString Chyba = platform::writeFileAtomically(Jmeno, Obsah); !Chyba.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Jmeno), qPrintable(Chyba));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR TEMPLATE.txt...\n", argv[0]);
        return 2;
    }
    std::vector<std::unique_ptr<TFormular>> Formulare;
    for (int i = 2; i < argc; ++i) {
        const QString Zdroj = QString::fromLocal8Bit(argv[i]);
        QByteArray Text;
        if (const QString Chyba = platform::readRegularFile(Zdroj, MaxVelikostFormulare, Text);
            !Chyba.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", argv[i], qPrintable(Chyba));
            return 1;
        }
        auto F = std::make_unique<TFormular>();
        if (const TVysledekSouboru Cteni = CtiZdrojFormulare(QString::fromUtf8(Text), Zdroj, *F);
            !Cteni.Uspech()) {
            std::fprintf(stderr, "%s\n", qPrintable(Cteni.Zprava));
            return 1;
        }
        Formulare.push_back(std::move(F));
    }
    QList<const TFormular*> Ukazatele;
    for (const auto& F : Formulare)
        Ukazatele.append(F.get());
    const TSouboryFormularu S = ZapisFormulare(Ukazatele);
    const QDir Cil(QString::fromLocal8Bit(argv[1]));
    return zapis(Cil.filePath(QLatin1String(SouborLinie)), S.Linie) &&
                   zapis(Cil.filePath(QLatin1String(SouborTexty)), S.Texty)
               ? 0
               : 1;
}
