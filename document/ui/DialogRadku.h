#pragma once
// What the row dialogs share: the modal run with its OK check, the focus of the grid column
// the user came from, a radio group, the grid of BPEJ units, the "Z" button that takes the
// sibling program's area, the groups of controls several dialogs show alike, and the histories
// of their combo boxes.

#include "document/HromadnaEditace.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TAbstractCol;
class TAbstractRadka;
class TAutComboBox;
class TColBPEJ;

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
    // Adds an empty row at the end and moves to it (not while the grid is disabled).
    void PridejDil();
    // Removes the current row; the last remaining row is only cleared (not while disabled).
    void SmazDil();

signals:
    void Zmena();
};

// The area of a BPEJ unit typed in a part's dialog: a number rounded half away from zero;
// nothing when the text is no number.
std::optional<std::int32_t> VymeraBPEJ(const QString& Text);
// The sum of the readable areas.
std::int64_t SoucetVymerBPEJ(const QList<TBPEJRadek>& Radky);

// Writes the grid's units into a part's list: a row without a code is left out, an unreadable
// area counts as 0.
void ZapisJednotkyBPEJ(const QList<TBPEJRadek>& Radky, TColBPEJ& Jednotky);

// The BPEJ units of a part (a cadastral part or a ZE part) as the grid shows them; a new part
// shows none.
template <class TDil> QList<TBPEJRadek> RadkyBPEJ(const TDil& Dil, bool JeNovyRadek)
{
    QList<TBPEJRadek> radky;
    if (!JeNovyRadek)
        for (int i = 0; i < Dil.BPEJPocet(); ++i)
            radky.append({Dil.BPEJCislo(i), QString::number(Dil.BPEJVym(i))});
    return radky;
}

// Writes the grid's units into the part, which then checks them.
template <class TDil> void ZapisBPEJ(const QList<TBPEJRadek>& Radky, TDil& Dil)
{
    ZapisJednotkyBPEJ(Radky, Dil.ColBPEJ);
    Dil.BPEJKontrola();
}

// Fills a list of parcels with the numbers of the tables' rows (a null table is skipped) and
// then Dalsi, and chooses Vybrana (else the first item).
void NaplnSeznamParcel(QComboBox* Seznam, const QList<const TAbstractCol*>& Tabulky,
                       const TAbstractRadka* Vybrana, const QStringList& Dalsi = {});

// "Varování" with the text and OK.
void Varuj(const QString& Text);

// What tells one kind of part's computations from another's.
struct TDruhVypoctu
{
    QStringList Zpusoby;
    int KodOd = 3; // the codes run from KodOd to 8
    // The "Z" button sets the method too; the former evidence knows none.
    bool ZarnSeZpusobem = true;
};

// The captions of one computation of a part.
struct TTextyVypoctu
{
    QString Titulek;
    QString TitulekZpusobu;
    QString TextZarn;
    QString TextKodu;
};

// The controls both kinds of part (of cadastral parcels, of a ZE parcel) show alike: the grid
// columns 3 to 10 and the BPEJ units.
struct TPoleDilu
{
    QLineEdit* Dil = nullptr;
    QLineEdit* Vymera1 = nullptr;
    QPushButton* ButtonZarn1 = nullptr;
    TRadioGroup* Zpusob1 = nullptr;
    QComboBox* Kod1 = nullptr;
    QLineEdit* Vymera2 = nullptr;
    QPushButton* ButtonZarn2 = nullptr;
    TRadioGroup* Zpusob2 = nullptr;
    QComboBox* Kod2 = nullptr;
    QLineEdit* CisloLM = nullptr;
    TBPEJGrid* BPEJ = nullptr;
    QPushButton* PridatDil = nullptr;
    QPushButton* SmazatDil = nullptr;
    // The sum of the BPEJ areas and that sum minus the part's area.
    QLabel* SoucetBPEJ = nullptr;
    QLabel* RozdilBPEJ = nullptr;
};

// Shows a part's row in its fields; the code boxes start at KodOd.
template <class TDil>
void NaplnPoleDilu(const TPoleDilu& Pole, const TDil& Radka, bool JeNovyRadek, int KodOd)
{
    Pole.Dil->setText(Radka.PrevodZRecord(3));
    Pole.Vymera1->setText(Radka.PrevodZRecord(4).trimmed());
    Pole.Zpusob1->SetItemIndex(Radka.Data.zpu107);
    Pole.Kod1->setCurrentIndex(Radka.Data.kodK1 - KodOd);
    Pole.Vymera2->setText(Radka.PrevodZRecord(7).trimmed());
    Pole.Zpusob2->SetItemIndex(Radka.Data.zpu207);
    Pole.Kod2->setCurrentIndex(Radka.Data.kodK2 - KodOd);
    Pole.CisloLM->setText(Radka.PrevodZRecord(10));
    Pole.BPEJ->NastavRadky(RadkyBPEJ(Radka, JeNovyRadek));
}

// Writes the texts of a part's fields through its columns (the methods and the BPEJ units are
// the caller's).
void ZapisPoleDilu(const TPoleDilu& Pole, TAbstractRadka& Radka);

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
    // Focuses the column's control and shows the dialog modally; true on OK. The histories are
    // read before and stored after, whatever the answer.
    bool Spust(int AktPolozka);
    // A combo box that keeps its history in the list Seznam.
    void PridejHistorii(TAutComboBox* Combo, const QString& Seznam);
    // False keeps the dialog open (it has told the user why).
    virtual bool Kontrola() { return true; }

    QDialogButtonBox* VytvorTlacitka();
    // Lays the columns out side by side with a gap between them, over "&OK" and "Storno"; the
    // dialog keeps the size they need.
    void RozvrhniSloupce(const QList<QLayout*>& Sloupce);
    // The land-type box with its history "Druh" and the "..." button that picks a land type.
    TAutComboBox* PoleDruhu(QPushButton*& Tlacitko);
    // "..." buttons beside a field.
    QPushButton* TlacitkoVyberu(const QString& Text, QWidget* parent);
    // The button that takes the sibling program's area (and Shift+F3 in the area field).
    QPushButton* TlacitkoZarn(const QString& Text, QLineEdit* Vymera, QButtonGroup* Zpusob, QComboBox* Kod,
                              QWidget* parent);
    // The group " Při opravě vypsat text: " ("&Automaticky", "De&finovaný:" with its text and
    // the button that picks one of the correction texts); typing the text chooses "De&finovaný:".
    TRadioGroup* SkupinaOpravnehoTextu(const QString& TextTlacitka, QLineEdit*& Text, QPushButton*& Tlacitko);
    // Typing the correction text chooses the group's "De&finovaný:"; the button picks one of the
    // correction texts into it.
    void PripojOpravnyText(TRadioGroup* Skupina, QLineEdit* Text, QPushButton* Tlacitko);
    // The code box with the items Od to Do.
    QComboBox* KodKvality(int Od, int Do, QWidget* parent);
    // "..." beside the area code: chooses the cadastral area starting at the code typed.
    QPushButton* TlacitkoKU(QLineEdit* CisloKU);
    // The BPEJ grid over "&Přidat díl" and "S&mazat díl" (with Klavesy also Ctrl+Enter and
    // Ctrl+Del anywhere in the dialog), in a column the caller may add to.
    QVBoxLayout* SkupinaBPEJ(TBPEJGrid*& Grid, QPushButton*& Pridat, QPushButton*& Smazat,
                             bool Klavesy = true);
    // A part's number and map sheet (columns 3 and 10).
    void PoleDilu(TPoleDilu& Pole);
    // A part's two computations side by side (columns 4 to 9).
    QHBoxLayout* VypoctyDilu(TPoleDilu& Pole, const TDruhVypoctu& Druh, const TTextyVypoctu& Prvni,
                             const TTextyVypoctu& Druhy);
    // A part's BPEJ grid with its buttons, and below them "Součet výměr BPEJ:" and "Rozdíl proti
    // výměře dílu:": the sum of the grid's areas and that sum minus the part's area, kept up to
    // date. The part's area is the first computation's, or the second's when the first gives
    // none; with CarkaJakoTecka a "," is read as ".".
    QVBoxLayout* BPEJDilu(TPoleDilu& Pole, bool CarkaJakoTecka);
    // Runs Zapis on a copy of what the dialog edits; an error message keeps the dialog open.
    static bool ZkusZapis(const std::function<void()>& Zapis);

private:
    // One computation of a part: "Výměra:" with its "Z" button, the code and the method.
    QGroupBox* SkupinaVypoctu(const TDruhVypoctu& Druh, const TTextyVypoctu& Texty, QLineEdit*& Vymera,
                              QPushButton*& Zarn, TRadioGroup*& Zpusob, QComboBox*& Kod);

    QList<QPair<TAutComboBox*, QString>> m_Historie;
};

// A row dialog over rows of the class TRadka. OK first writes the controls into a copy of the
// row, so a value the row refuses keeps the dialog open and the row as it was.
template <class TRadka> class TDialogRadkuPro : public TDialogRadku
{
public:
    using TDialogRadku::TDialogRadku;

protected:
    // Writes the controls into the row; throws EChybnaHodnota on a value the row refuses.
    virtual void Zapis(TRadka& Radka) const = 0;

    // Shows the dialog for the row and on OK writes the row; true when written.
    bool Uprav(TRadka& Radka, int AktPolozka)
    {
        m_Radka = &Radka;
        const bool ok = Spust(AktPolozka);
        m_Radka = nullptr;
        return ok && ZkusZapis([&] { Zapis(Radka); });
    }

    bool Kontrola() override
    {
        if (!m_Radka) return true;
        return ZkusZapis([this] {
            TRadka kopie;
            kopie.PrevezmiObsah(*m_Radka);
            Zapis(kopie);
        });
    }

private:
    const TRadka* m_Radka = nullptr;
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
