#pragma once
// The windows of the list of verifiers ("Seznam ověřovatelů") and of the list of authorised
// representatives ("Seznam zmocněnců"): a grid of nine persons with a heading row, edited in
// place after F2, closed with "&OK" or "Storno". Each window is a view of the one current list
// of its kind (results/SeznamOsob.h); its own settings are its placement.

#include "results/SeznamOsob.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

class TOknoSeznamuOsob : public QDialog
{
    Q_OBJECT
public:
    ~TOknoSeznamuOsob() override;
    TOknoSeznamuOsob(const TOknoSeznamuOsob&) = delete;
    TOknoSeznamuOsob& operator=(const TOknoSeznamuOsob&) = delete;

    // Opens the store of that name ("Software\Katimor" or a settings file) and writes the
    // section: "Cislo", the nine rows and the window's placement.
    void UlozINI(const QString& Jmeno);
    // Opens the store of that name and reads the section into the current list (which is
    // written to the per-user store), makes row "Cislo" current and reads the placement. A
    // store without the section leaves the list and the placement as they are, so that a file
    // without the list never empties the list kept.
    void CtiINI(const QString& Jmeno);

    // The current person (1 to 9); Seznam->currentRow() is one less.
    int AktualniCislo() const;
    // The cells of the current person (PocetSloupcu() of them).
    QStringList AktualniRadek() const;

    // Headings in the horizontal header; the nine person rows are numbered 1 to 9.
    QTableWidget* Seznam = nullptr;
    QLabel* LabelEditace = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonStorno = nullptr;

protected:
    // Reads the current list and the placement from the per-user store.
    TOknoSeznamuOsob(TSeznamOsob::TDruh Druh, const QString& Titulek, QWidget* parent);
    void showEvent(QShowEvent* Udalost) override;
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

private:
    void Zobraz();
    void ZacniEditaci();
    void UkonciEditaci();

    std::shared_ptr<TSeznamOsob> m_Seznam;
    bool m_Plneni = false;
};

// "Seznam ověřovatelů", 16 columns, section "SezOver15".
class TSezOver : public TOknoSeznamuOsob
{
    Q_OBJECT
public:
    explicit TSezOver(QWidget* parent = nullptr);
    ~TSezOver() override;
};

// "Seznam zmocněnců", 14 columns, section "SezZmoc15".
class TSezZmoc : public TOknoSeznamuOsob
{
    Q_OBJECT
public:
    explicit TSezZmoc(QWidget* parent = nullptr);
};

// The verifier window made at start-up; it lives until the program ends.
extern TSezOver* SezOver;
