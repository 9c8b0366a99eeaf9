// Build tool: turns the readable sources of the form templates into the two files the program
// reads, "Linie.RSC" and "Texty.RSC", the templates in the order of the arguments. Each file is
// written under a temporary name and renamed into place, so a failed build leaves no half file.

#include "results/Formular.h"
#include "results/ZdrojFormulare.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

bool zapis(const QString& Jmeno, const QByteArray& Obsah)
{
    QSaveFile f(Jmeno);
    if (!f.open(QIODevice::WriteOnly) || f.write(Obsah) != Obsah.size() || !f.commit()) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(Jmeno));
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
    try {
        for (int i = 2; i < argc; ++i) {
            QFile f(QString::fromLocal8Bit(argv[i]));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot read\n", argv[i]);
                return 1;
            }
            Formulare.push_back(CtiZdrojFormulare(QString::fromUtf8(f.readAll()), f.fileName()));
        }
    } catch (const TChybaFormulare& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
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
