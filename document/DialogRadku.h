#pragma once
// What the row dialogs share: the modal run with its OK check, the focus of the grid column
// the user came from, a radio group, the grid of BPEJ units, the "Z" button that takes the
// sibling program's area, and the histories of their combo boxes.

#include "document/HromadnaEditace.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class TAutComboBox;

// A control that edits a column carries the column's number (from 1) in the property "Tag".
void NastavTag(QWidget* Control, int Tag);
int VratTag(const QWidget* Control);

// Focuses the control of the grid column AktPolozka (from 0), that is the one tagged
// AktPolozka + 1; a group box gives the focus to its chosen radio button or its first
// control. When several controls carry the tag, the last one created wins.
void NastavFokusSloupce(QWidget* Form, int AktPolozka);

// A group of radio buttons; the item index is -1 while none is chosen.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    TRadioGroup(const QString& Titulek, const QStringList& Polozky, QWidget* parent);

    // Radio button i sits in row i, column 0; callers may put more controls beside it.
    QGridLayout* Mrizka() const { return m_Mrizka; }
    int ItemIndex() const;
    // An index outside the items leaves no button chosen.
    void SetItemIndex(int Index);
    QButtonGroup* Tlacitka() const { return m_Tlacitka; }
    QAbstractButton* Tlacitko(int Index) const;

signals:
    void Zmena(int Index);

private:
    QButtonGroup* m_Tlacitka = nullptr;
    QGridLayout* m_Mrizka = nullptr;
};

// The grid of BPEJ units: code and area, at least one row.
class TBPEJGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit TBPEJGrid(QWidget* parent);

    // An empty list leaves one empty row.
    void NastavRadky(const QList<TBPEJRadek>& Radky);
    QList<TBPEJRadek> Radky() const;
    // Adds an empty row at the end and moves to it.
    void PridejDil();
    // Removes the current row; the last remaining row is only cleared.
    void SmazDil();

signals:
    void Zmena();
};

// The area of a BPEJ unit typed in a part's dialog: a number rounded half away from zero;
// nothing when the text is no number.
std::optional<std::int32_t> VymeraBPEJ(const QString& Text);
// The sum of the readable areas.
std::int64_t SoucetVymerBPEJ(const QList<TBPEJRadek>& Radky);

// The base of the row dialogs: "&OK" (default) and "Storno"; OK closes the dialog only when
// Kontrola lets it.
class TDialogRadku : public QDialog
{
    Q_OBJECT
public:
    explicit TDialogRadku(QWidget* parent);

    // Runs a dialog in place of exec(): tests drive it here instead of a user.
    using TSpusteni = std::function<int(TDialogRadku&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

    QPushButton* OKButton = nullptr;
    QPushButton* StornoButton = nullptr;

    // What OK does: closes with OK when the controls can be written into the row.
    void PotvrdOK();

protected:
    // Focuses the column's control and shows the dialog modally; true on OK.
    bool Spust(int AktPolozka);
    // False keeps the dialog open (it has told the user why).
    virtual bool Kontrola() { return true; }

    QDialogButtonBox* VytvorTlacitka();
    // "..." buttons beside a field.
    QPushButton* TlacitkoVyberu(const QString& Text, QWidget* parent);
    // The button that takes the sibling program's area (and Shift+F3 in the area field).
    QPushButton* TlacitkoZarn(const QString& Text, QLineEdit* Vymera, QButtonGroup* Zpusob, QComboBox* Kod,
                              QWidget* parent);
    // The group " Při opravě vypsat text: " ("&Automaticky", "De&finovaný:" with its text and
    // the button that picks one of the correction texts); typing the text chooses "De&finovaný:".
    TRadioGroup* SkupinaOpravnehoTextu(const QString& TextTlacitka, QLineEdit*& Text, QPushButton*& Tlacitko);
    // The code box with the items Od to Do.
    QComboBox* KodKvality(int Od, int Do, QWidget* parent);
    // Runs Zapis on a copy of what the dialog edits; an error message keeps the dialog open.
    static bool ZkusZapis(const std::function<void()>& Zapis);
};

// Loads and stores the history of a combo box in the per-user store, section "VstData".
void CtiHistorii(TAutComboBox* Combo, const QString& Seznam);
void UlozHistorii(TAutComboBox* Combo, const QString& Seznam);

// The label text for a control with the mnemonic, buddied to it.
QLabel* Popisek(const QString& Text, QWidget* Buddy, QWidget* parent);

// Rows of a grid: a label, its field and an optional button beside it.
class TRadkyPoli
{
public:
    TRadkyPoli(QGridLayout* Mrizka, QWidget* Form);
    void Pridej(const QString& Text, QWidget* Pole, QWidget* Tlacitko = nullptr);
    int Radek() const { return m_radek; }

private:
    QGridLayout* m_mrizka;
    QWidget* m_form;
    int m_radek = 0;
};
