/*
 * Offers a fixed list of printer names and turns a selected one into PDF output. Selecting a name
 * sets up the QPrinter and remembers the name, and nameOf gives back that last name whichever
 * printer it is asked about. Each instance puts back the system it replaced, so nested instances
 * must be destroyed in reverse order of creation.
 */
#pragma once
// Printers of a pretend system for the tests: each "device" is the PDF engine with its own
// defaults. Installs itself for its lifetime.

#include "platform/ui/Tiskarna.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

class FalesneTiskarny : public platform::PrinterSystem
{
public:
    FalesneTiskarny(QStringList Jmena, QString Vychozi, QStringList Vadne = {})
        : m_jmena(std::move(Jmena)), m_vychozi(std::move(Vychozi)), m_vadne(std::move(Vadne)),
          m_predchozi(platform::setPrinterSystem(this))
    {}
    ~FalesneTiskarny() override { platform::setPrinterSystem(m_predchozi); }
    FalesneTiskarny(const FalesneTiskarny&) = delete;
    FalesneTiskarny& operator=(const FalesneTiskarny&) = delete;

    QStringList printerNames() const override { return m_jmena; }
    QString defaultPrinterName() const override { return m_vychozi; }
    bool selectDevice(QPrinter& Printer, const QString& Jmeno) const override
    {
        // A name listed in Vadne fails before the printer or m_vybrana is touched, so the earlier
        // selection stays; a name missing from m_jmena is still accepted.
        if (m_vadne.contains(Jmeno)) return false;
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setPageSize(QPageSize(QPageSize::A4));
        Printer.setPageOrientation(QPageLayout::Portrait);
        Printer.setColorMode(QPrinter::Color);
        Printer.setPaperSource(QPrinter::Auto);
        Printer.setResolution(1200);
        m_vybrana = Jmeno;
        return true;
    }
    QString nameOf(const QPrinter&) const override { return m_vybrana; }

private:
    QStringList m_jmena;
    QString m_vychozi;
    QStringList m_vadne;
    mutable QString m_vybrana;
    platform::PrinterSystem* m_predchozi;
};
