#pragma once
// The choice of a file name for opening or saving. The windows ask through this one interface;
// the program answers with a file dialog, tests install a scripted chooser, so that no test
// ever waits on a dialog.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

struct TDotazNaSoubor
{
    enum class TDruh
    {
        Otevrit,
        Ulozit // asks before overwriting an existing file
    };
    TDruh Druh = TDruh::Otevrit;
    QString Titulek;
    QStringList Filtry;     // "Popis (*.kvz)", in the dialog's order
    int IndexFiltru = 1;    // the filter shown first, counted from 1
    QString Slozka;         // where the dialog starts when Jmeno has no folder
    QString Jmeno;          // the file name proposed, with or without a folder
    QString VychoziPripona; // added to a name typed without an extension, no dot
};

class TVolbaSouboru
{
public:
    virtual ~TVolbaSouboru() = default;
    // The full name of the file chosen, or empty when the user cancelled.
    virtual QString Vyber(QWidget* Rodic, const TDotazNaSoubor& Dotaz) = 0;
};

// The chooser in use: the file dialog unless another one is installed.
TVolbaSouboru& VolbaSouboru();
// Installs a chooser (not owned); nullptr restores the file dialog.
void NastavVolbuSouboru(TVolbaSouboru* Volba);

// A chooser for tests: answers from a queue (an empty answer is Cancel; none left is Cancel
// too) and records every request. Installs itself for its lifetime.
class TSkriptovanaVolbaSouboru : public TVolbaSouboru
{
public:
    explicit TSkriptovanaVolbaSouboru(QStringList Odpovedi = {});
    ~TSkriptovanaVolbaSouboru() override;
    TSkriptovanaVolbaSouboru(const TSkriptovanaVolbaSouboru&) = delete;
    TSkriptovanaVolbaSouboru& operator=(const TSkriptovanaVolbaSouboru&) = delete;

    QString Vyber(QWidget* Rodic, const TDotazNaSoubor& Dotaz) override;

    void Pridej(const QString& Odpoved) { m_Odpovedi.append(Odpoved); }
    const QList<TDotazNaSoubor>& Dotazy() const { return m_Dotazy; }
    qsizetype Zbyva() const { return m_Odpovedi.size(); }

private:
    QStringList m_Odpovedi;
    QList<TDotazNaSoubor> m_Dotazy;
    TVolbaSouboru* m_Predchozi = nullptr;
};
