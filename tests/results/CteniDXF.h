#pragma once
// A DXF file read back: its groups as written, and what two independent readers of the
// distribution make of it: GDAL's ogrinfo (entities per layer and kind, texts) and the audit of
// the Python ezdxf package run by the system's own interpreter.

#include "platform/AnsiCodePage.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace dxftest {

struct TSkupina
{
    int Kod = 0;
    QByteArray Hodnota;
};

// The groups of the file; a line pair that does not read as a group ends the list.
inline QList<TSkupina> Skupiny(const QByteArray& Obsah)
{
    QList<TSkupina> s;
    const QList<QByteArray> Radky = Obsah.split('\n');
    for (qsizetype i = 0; i + 1 < Radky.size(); i += 2) {
        bool Ok = false;
        const int Kod = Radky[i].trimmed().toInt(&Ok);
        if (!Ok) break;
        QByteArray Hodnota = Radky[i + 1];
        if (Hodnota.endsWith('\r')) Hodnota.chop(1);
        s.append({Kod, Hodnota});
    }
    return s;
}

// The groups of each entity (from its group 0 to the next), in the file's order.
inline QList<QList<TSkupina>> Entity(const QByteArray& Obsah)
{
    QList<QList<TSkupina>> e;
    bool VEntitach = false;
    for (const TSkupina& g : Skupiny(Obsah)) {
        if (g.Kod == 2 && g.Hodnota == "ENTITIES") {
            VEntitach = true;
            continue;
        }
        if (!VEntitach) continue;
        if (g.Kod == 0 && (g.Hodnota == "ENDSEC" || g.Hodnota == "EOF")) break;
        if (g.Kod == 0) e.append(QList<TSkupina>());
        if (!e.isEmpty()) e.last().append(g);
    }
    return e;
}

// The value of the first group Kod of an entity.
inline QByteArray Hodnota(const QList<TSkupina>& Entita, int Kod)
{
    for (const TSkupina& g : Entita)
        if (g.Kod == Kod) return g.Hodnota;
    return {};
}

struct TProgram
{
    bool Spusten = false;
    int Navrat = -1;
    QString Vystup;
    QString Chyby;
};

inline TProgram Spust(const QString& Program, const QStringList& Argumenty)
{
    TProgram p;
    if (!QFile::exists(Program)) return p;
    QProcess Proces;
    Proces.start(Program, Argumenty);
    p.Spusten = Proces.waitForFinished(60000);
    p.Navrat = Proces.exitCode();
    p.Vystup = QString::fromUtf8(Proces.readAllStandardOutput());
    p.Chyby = QString::fromUtf8(Proces.readAllStandardError());
    return p;
}

// What ogrinfo reads: entities per "layer:kind" (kind LINE or TEXT by their geometry) and the
// texts.
struct TOgr
{
    bool Precteno = false;
    QMap<QString, int> Pocty;
    QStringList Texty;
    QString Vystup;
};

inline TOgr Ogrinfo(const QString& Soubor)
{
    TOgr o;
    const TProgram p = Spust(QStringLiteral("/usr/bin/ogrinfo"),
                             {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-q"), Soubor});
    o.Vystup = p.Vystup + p.Chyby;
    if (!p.Spusten || p.Navrat != 0) return o;
    o.Precteno = true;
    QString Vrstva;
    for (const QString& r : p.Vystup.split(QLatin1Char('\n'))) {
        const QString t = r.trimmed();
        if (t.startsWith(QLatin1String("OGRFeature("))) Vrstva.clear();
        if (t.startsWith(QLatin1String("Layer (String) = "))) Vrstva = t.mid(17);
        if (t.startsWith(QLatin1String("Text (String) = "))) o.Texty.append(t.mid(16));
        if (t.startsWith(QLatin1String("LINESTRING"))) ++o.Pocty[Vrstva + QStringLiteral(":LINE")];
        if (t.startsWith(QLatin1String("POINT"))) ++o.Pocty[Vrstva + QStringLiteral(":TEXT")];
    }
    return o;
}

// What ezdxf reads: the number of audit errors, the entities per "layer:kind", the texts.
struct TEzdxf
{
    bool Precteno = false;
    int ChybAuditu = -1;
    QMap<QString, int> Pocty;
    QStringList Texty;
    QString Vystup;
};

inline TEzdxf Ezdxf(const QString& Soubor)
{
    static const QString Skript = QStringLiteral("import sys, ezdxf\n"
                                                 "doc = ezdxf.readfile(sys.argv[1])\n"
                                                 "auditor = doc.audit()\n"
                                                 "print('ERRORS', len(auditor.errors))\n"
                                                 "for e in auditor.errors: print('ERROR', e)\n"
                                                 "for e in doc.modelspace():\n"
                                                 "    print('ENTITY', e.dxf.layer + ':' + e.dxftype())\n"
                                                 "    if e.dxftype() == 'TEXT': print('TEXT', e.dxf.text)\n");
    TEzdxf z;
    // The distribution's interpreter, which has the package; another one on the path may not.
    const TProgram p = Spust(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), Skript, Soubor});
    z.Vystup = p.Vystup + p.Chyby;
    if (!p.Spusten || p.Navrat != 0) return z;
    z.Precteno = true;
    for (const QString& r : p.Vystup.split(QLatin1Char('\n'))) {
        if (r.startsWith(QLatin1String("ERRORS "))) z.ChybAuditu = r.mid(7).toInt();
        if (r.startsWith(QLatin1String("ENTITY "))) ++z.Pocty[r.mid(7)];
        if (r.startsWith(QLatin1String("TEXT "))) z.Texty.append(r.mid(5));
    }
    return z;
}

// Entities per "layer:kind" as the file itself has them.
inline QMap<QString, int> PoctyEntit(const QByteArray& Obsah)
{
    QMap<QString, int> m;
    for (const QList<TSkupina>& e : Entity(Obsah))
        ++m[platform::fromAnsi(Hodnota(e, 8)) + QLatin1Char(':') + QString::fromLatin1(e.first().Hodnota)];
    return m;
}

} // namespace dxftest
