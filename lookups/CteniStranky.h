#pragma once
// Reading the pages that the cadastral library saves: the page's text turned into lines (one per
// table row), the links to follow, and the parcel that the lines describe.

#include "lookups/jsHTMLParser.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class TNahlParc;

// The abbreviation pass: fixed pairs, land types by their code, land uses, building types and
// building uses by their short names, all without regard to case; ServerName (the service's base
// address) is removed.
QString Zkratky(const QString& Text, const QString& ServerName);

// An HTML parser reporting to a builder of lines: a tag "/tr" starts a line, each piece of text goes through
// the abbreviation pass and is added to the last line.
class TCteniStranky
{
public:
    explicit TCteniStranky(QString ServerName);
    ~TCteniStranky();
    TCteniStranky(const TCteniStranky&) = delete;
    TCteniStranky& operator=(const TCteniStranky&) = delete;

    // False when the file cannot be read; never reports errors.
    bool Cti(const QString& SouborStranky);
    // The same on the page's bytes (UTF-8).
    bool CtiText(const QByteArray& Html);

    // The lines of the last page read.
    const QStringList& Radky() const { return m_radky; }
    // The links of the last page read.
    const QStringList& Odkazy() const;

    // Pages larger than this are not read.
    static constexpr qint64 MaxVelikost = 16 * 1024 * 1024;

private:
    bool Precti(const QByteArray& Html);
    void PridejTag(const QString& Tag);
    void PridejText(const QString& Text);

    QString m_serverName;
    QStringList m_radky;
    TjsHTMLParser m_parser;
};

// The links of a page to follow for a ZE parcel: only those on the service's host (relative, or
// beginning with ServerName) whose abbreviated form contains "ZobrazObjekt.aspx"; at most 20, in
// page order, each as its abbreviated form (relative to the service).
QStringList OdkazyKNasledovani(const QStringList& Odkazy, const QString& ServerName);

// One parcel from a page's lines; null when it has no parcel number. A KN parcel's ku gets its
// trailing blank here.
std::unique_ptr<TNahlParc> ZpracujStranku(const QStringList& Radky);
