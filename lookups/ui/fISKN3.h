#pragma once
// "Databáze parcel ISKN": the parcels of one cadastral area of the VFK database opened by the
// owners data module, with their owners, legal relations, BPEJ parts and building, and the
// import of the current parcel into the job.

#include "lookups/DM3.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class TModelParcelISKN3;

class TFormISKN3 : public QDialog
{
    Q_OBJECT
public:
    explicit TFormISKN3(QWidget* Rodic = nullptr);
    ~TFormISKN3() override;

    // Shows the parcels of that number (a building parcel when PrenastavitStavebni or a
    // building mark was typed).
    void NaplnParcelniCislo(const QString& ParcCislo, bool PrenastavitStavebni);
    // Shows the parcel of that ID, with ParcCislo in the number edit.
    void FiltrujParcelniCisloPomociID(const QString& IDParcely, const QString& ParcCislo);

    // Of the number last parsed.
    QString Citatel;
    QString Jmenovatel;
    bool StavebniParcelaZadanim = false;

protected:
    void showEvent(QShowEvent* Udalost) override;
    void hideEvent(QHideEvent* Udalost) override;

private:
    void PriZobrazeni();
    void NaplnSeznamKU();
    void ZmenaKU();
    void ZmenaFiltru();
    void Zobrazit();
    void ZrusitFiltr();
    void OmezStav();
    void AktualizujZrusitFiltr();
    void ObnovParcelu();
    void OtevriVFK();
    void Import();

    TDM3::TOmezeniParcel m_omezeni; // without the state, which OmezStav adds
    TModelParcelISKN3* m_model = nullptr;

    QComboBox* ComboBoxKU = nullptr;
    QLineEdit* EditFiltr = nullptr;
    QLineEdit* EditParcela = nullptr;
    QPushButton* ButtonZobrazit = nullptr;
    QPushButton* ButtonZrusitFiltr = nullptr;
    QComboBox* ComboBoxStav = nullptr;
    QLabel* LabelPocet = nullptr;
    QPushButton* ButtonOtevriVFK = nullptr;
    QPushButton* ButtonImport = nullptr;
    QPushButton* ButtonZavrit = nullptr;
    QTableView* GridParcely = nullptr;
    QTableWidget* GridBPEJ = nullptr;
    QLabel* LabelDruh = nullptr;
    QLabel* LabelVyuziti = nullptr;
    QLabel* LabelLV = nullptr;
    QLabel* LabelML = nullptr;
    QLabel* LabelOkres = nullptr;
    QLabel* LabelObec = nullptr;
    QLabel* LabelKodKU = nullptr;
    QLabel* LabelKvalita = nullptr;
    QGroupBox* GroupBudova = nullptr;
    QLabel* LabelTypStavby = nullptr;
    QLabel* LabelCastObce = nullptr;
    QLabel* LabelCisloDomovni = nullptr;
    QGroupBox* GroupZE = nullptr;
    QLabel* LabelZdrojZE = nullptr;
    QLabel* LabelParcelaKN = nullptr;
    QPlainTextEdit* MemoVlastnici = nullptr;
    QPlainTextEdit* MemoVztahy = nullptr;
};

extern TFormISKN3* FormISKN3;

// The file dialog of the owners data module: a VFK file, plain or zipped.
QString VyberSouborVFK(const QString& VychoziAdresar);
