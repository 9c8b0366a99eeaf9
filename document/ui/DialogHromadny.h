#pragma once
// What the bulk edit dialogs share: a check box before each field that enables the field, its
// label and its buttons; Shift+F3 in an area field; the modal run that gives back the chosen
// values, tried on copies of the selected rows before the dialog closes.

#include "document/HromadnaEditace.h"
#include "document/ui/DialogRadku.h"

#include <QHash>
#include <QList>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;

class TDialogHromadny : public TDialogRadku
{
    Q_OBJECT
public:
    explicit TDialogHromadny(QWidget* parent);

protected:
    // A check box that enables the controls while it is checked; they start disabled.
    QCheckBox* Volba(const QString& Nazev, const QList<QWidget*>& Ovladane);
    // One row of Mrizka: the check box, the label, the field and an optional button.
    QCheckBox* PridejPole(QGridLayout* Mrizka, const QString& Nazev, const QString& Popis, QWidget* Pole,
                          QWidget* Tlacitko = nullptr);
    // One row of Mrizka: the check box and a control that carries its own caption.
    QCheckBox* PridejOvladani(QGridLayout* Mrizka, const QString& Nazev, QWidget* Ovladani);
    // Shift+F3 in the area field takes the sibling program's area with its method and quality
    // code; the key goes no further when the area was taken.
    void PrevzetiVymery(QLineEdit* Vymera, QButtonGroup* Zpusob, QComboBox* Kod);
    // The quality codes "3" to "8" with "8" chosen.
    QComboBox* KodVyberu(QWidget* parent);
    // A method group with its first item chosen.
    TRadioGroup* SkupinaZpusobu(const QString& Titulek, const QStringList& Polozky, QWidget* parent);
    // The BPEJ box: the grid with "&Přidat díl" and "S&mazat díl" (with Klavesy also Ctrl+Enter and
    // Ctrl+Del).
    QGroupBox* BoxBPEJ(TBPEJGrid*& Grid, QPushButton*& Pridat, QPushButton*& Smazat, bool Klavesy);
    // Unchecks every box, so each bulk edit starts with no field chosen.
    void ZrusVolby();

    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

private:
    struct TPrevzeti
    {
        QButtonGroup* Zpusob = nullptr;
        QComboBox* Kod = nullptr;
    };
    QList<QCheckBox*> m_Volby;
    QHash<QLineEdit*, TPrevzeti> m_Prevzeti;
};

// A bulk dialog over rows of the class TRadka giving the values THromadna.
template <class TRadka, class THromadna> class TDialogHromadnyPro : public TDialogHromadny
{
public:
    using TDialogHromadny::TDialogHromadny;

    // Shows the dialog for the selected rows; the chosen values on OK, nothing on Storno.
    std::optional<THromadna> Edituj(const QList<TAbstractRadka*>& Radky)
    {
        ZrusVolby();
        m_Radky = &Radky;
        const bool ok = Spust(0);
        m_Radky = nullptr;
        if (!ok) return std::nullopt;
        return Hodnota();
    }

    // The values of the checked fields.
    virtual THromadna Hodnota() const = 0;

protected:
    // A value that one of the rows refuses keeps the dialog open with its message.
    bool Kontrola() override
    {
        if (!m_Radky) return true;
        const THromadna hodnota = Hodnota();
        return ZkusZapis([&] {
            for (const TAbstractRadka* r : *m_Radky) {
                TRadka kopie;
                kopie.PrevezmiObsah(*r);
                PouzijHromadnou(hodnota, kopie);
            }
        });
    }

private:
    const QList<TAbstractRadka*>* m_Radky = nullptr;
};
