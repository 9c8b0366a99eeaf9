#pragma once
// The descriptive field of a geometric plan as the input-data window and the results window
// both show it: the same controls with the same object names, Tags and labels, built row by
// row into a grid of label, field and aid. Each window adds its own aids and rows around them.

#include <QString>

#include <initializer_list>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;
class TAutComboBox;

// The controls of the field; the windows inherit them, so they keep their names there.
struct TOvladacePopPol
{
    QPlainTextEdit* Pro = nullptr;
    QPlainTextEdit* Vyhotovitel = nullptr;
    QLineEdit* CisloPlanu = nullptr;
    TAutComboBox* Okres = nullptr;
    TAutComboBox* Obec = nullptr;
    TAutComboBox* KatUzemi = nullptr;
    QLineEdit* MapList = nullptr;
    TAutComboBox* Overil = nullptr;
    TAutComboBox* OverilPol = nullptr;
    QLineEdit* OverilDne = nullptr;
    QLineEdit* OverilCislo = nullptr;
    TAutComboBox* Potvrdil = nullptr;
    TAutComboBox* PotvrdilPol = nullptr;
    QLineEdit* PotvrdilDne = nullptr;
    QLineEdit* PotvrdilCislo = nullptr;
    TAutComboBox* Hranice = nullptr;
    QLineEdit* CisloKU = nullptr;
    QLabel* LogoImage = nullptr;
    QPushButton* LogoVyber = nullptr;
    QPushButton* ButtonOverilDne = nullptr;
    QPushButton* ButtonPotvrdilDne = nullptr;
    QPushButton* ButtonKU1 = nullptr;
    QPushButton* ButtonKU2 = nullptr;
};

// The small controls of the forms with a descriptive field. A button that Enter in a field
// does not press.
QPushButton* VytvorTlacitko(const QString& Text, QWidget* parent, const char* Jmeno = nullptr);
// A narrow "..." button beside a field.
QPushButton* VytvorMalyKnoflik(QWidget* parent, const char* Jmeno, const QString& Tip);
// An editable combo box with history: the texts typed are remembered by the box itself on
// leaving it, never inserted by Qt on Enter.
TAutComboBox* VytvorComboHistorie(QWidget* parent, const char* Jmeno, int Tag);
QLineEdit* VytvorEdit(QWidget* parent, const char* Jmeno, int Tag);
// Pro, when given, is the control that the label's Alt key focuses.
QLabel* VytvorPopisek(const QString& Text, QWidget* Pro, QWidget* parent);
// A memo as high as a given number of lines of its font, also after a zoom.
QPlainTextEdit* VytvorMemo(const char* Jmeno, int Radku, int Tag, QWidget* parent);

// The page of the field: a scroll box filling the page, and the widget that scrolls in it.
struct TStranaPopPol
{
    QWidget* Strana = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* Obsah = nullptr;
};
TStranaPopPol PridejStranuPopPol(QTabWidget* Stranky, const QString& Titulek);

class TStavbaPopPol
{
public:
    // The controls are made as children of Obsah and laid out into Mriz, which Obsah shows.
    TStavbaPopPol(TOvladacePopPol& Pole, QWidget* Obsah, QGridLayout* Mriz);

    // A row: the label, the field and the aid beside it (each but the field may be null).
    void Radek(QWidget* Popis, QWidget* Pole, QWidget* Vedle = nullptr);
    // Controls side by side in one cell; history combos take the room, the others keep their sizes.
    QWidget* VedleSebe(std::initializer_list<QWidget*> Prvky) const;
    QLabel* Popisek(const QString& Text, QWidget* Pro) const;

    // The rows shared by both windows, in the order of the field. Pro comes first, with the
    // window's own aids; Vyhotovitel carries the logo (the window connects "Logo ...").
    void Zhotovitel();
    // The plan's number, the district, municipality and cadastral area with its number, the map
    // sheet, with the two buttons that open the cadastral-area chooser on them.
    void Uzemi();
    // The verification and the confirmation of the copy, each with its register item, date and
    // number; Seznam, when given, gets the button beside the name that takes the name and the
    // register item from the verifiers' list.
    void Overil(QPushButton** Seznam = nullptr);
    void Potvrdil(QPushButton** Seznam = nullptr);
    void Hranice(const QString& Titulek);

    int PocetRadku() const { return m_radek; }

private:
    void Overeni(const char* Jmeno, int Tag, const QString& Titulek, TAutComboBox*& Kdo, TAutComboBox*& Pol,
                 QLineEdit*& Dne, QLineEdit*& Cislo, QPushButton*& Datum, QPushButton** Seznam);

    TOvladacePopPol& m_pole;
    QWidget* m_obsah;
    QGridLayout* m_mriz;
    int m_radek = 0;
};
