/*
 * Keeps the result of a parcel search as plain fields next to the widgets they come from.
 * ZpusobZadani follows the radio buttons at once, while the other result fields are filled by the
 * check of the chosen way, or by the list dialog. The caller reads ZpusobZadani first to know
 * which of the other getters matter.
 */
#pragma once
// The parcel dialog "Informace o parcele": finds parcels by number, by a list of numbers, as
// ZE parcels under a KN parcel, or by house number.

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNKonfigurace.h"
#include "RodoDuze/ui/DlgBase.h"

#include <QStringList>

#include <optional>

// Forward declarations are enough for widgets held by pointer; QStringList and std::optional are
// stored or returned by value and need their headers.
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Thrown by ZvolZpusob and KontrolaZadani when none of the four buttons for the way of entry is
// checked.
class ENeznamyZpusobZadaniPar : public EISKNChyba
{
public:
    ENeznamyZpusobZadaniPar() : EISKNChyba(QStringLiteral("CHYBA: neznámý způsob zadání parcely.")) {}
};

class TParInfoDlg : public TBaseDlg
{
    Q_OBJECT
public:
    // Starts with the remembered inputs; stores into AKonfiguraceDlg on OK. "&Nastavení..."
    // edits AKonfiguraceVypisu.
    TParInfoDlg(QWidget* AOwner, TNastaveniDlgPar& AKonfiguraceDlg, TNastaveniVypisu& AKonfiguraceVypisu);

    // With zhCislem the register, numbering and CisloParcely apply; zhSeznamem goes with
    // SeznamParcel, zhKN with CisloParcelyKN and zhCislemPopisnym with CisloPopisne.
    TZpusobZadani ZpusobZadani() const { return FZpusobZadani; }
    TTypParcely TypParcely() const { return FTypParcely; }
    TZdrojeZE ZdrojZE() const { return FZdrojZE; }
    TDruhCislovani DruhCislovani() const { return FDruhCislovani; }
    // The typed list; none until it was edited.
    const std::optional<QStringList>& SeznamParcel() const { return FSeznamParcel; }
    // Stays 0 until a house number has passed its check.
    int CisloPopisne() const { return FCisloPopisne; }
    const QString& CisloParcely() const { return FCisloParcely; }
    const QString& CisloParcelyKN() const { return FCisloParcelyKN; }
    // The search options of "Parametry hledání".
    bool IgnorovatEvidenci() const;
    bool VsechnaPoddeleni() const;
    bool RozlisovatStavebni() const;

    // Checking one of these four buttons from outside acts like a click: its toggled signal
    // changes ZpusobZadani and moves the focus.
    QRadioButton* rbCislem() const { return m_rbCislem; }
    QRadioButton* rbSeznamem() const { return m_rbSeznamem; }
    QRadioButton* rbPZE() const { return m_rbPZE; }
    QRadioButton* rbCislemPopisnym() const { return m_rbCislemPopisnym; }
    QRadioButton* RadioButtonParcelaKN() const { return m_rbParcelaKN; }
    QRadioButton* RadioButtonParcelaZE() const { return m_rbParcelaZE; }
    QGroupBox* skupinaZE() const { return m_skupinaZE; }
    QCheckBox* chbZE_EN() const { return m_chbZE_EN; }
    QCheckBox* chbZE_PK() const { return m_chbZE_PK; }
    QCheckBox* chbZE_GP() const { return m_chbZE_GP; }
    QCheckBox* chbZE_JineKU() const { return m_chbZE_JineKU; }
    QRadioButton* rbStavebni() const { return m_rbStavebni; }
    QRadioButton* rbPozemkova() const { return m_rbPozemkova; }
    QLineEdit* edCisloParcely() const { return m_edCisloParcely; }
    QPushButton* btnUpravit() const { return m_btnUpravit; }
    QLineEdit* edParcelouKN() const { return m_edParcelouKN; }
    QLineEdit* edCislemPopisnym() const { return m_edCislemPopisnym; }
    QCheckBox* chbIgnorovatEvidenci() const { return m_chbIgnorovatEvidenci; }
    QCheckBox* chbVsechnaPoddeleni() const { return m_chbVsechnaPoddeleni; }
    QCheckBox* chbRozlisovatStavebni() const { return m_chbRozlisovatStavebni; }
    QPushButton* btnNastaveni() const { return m_btnNastaveni; }

protected:
    // Called by the constructor too, so it must not rely on the dialog being shown.
    void NastavVychozi() override;
    void UlozDoKonfigurace() override;
    bool KontrolaZadani() override;
    void PriZobrazeni() override;

private:
    void ZvolZpusob(bool presunFokus);
    QWidget* OvladaniZpusobu() const;
    void ZvolTypParcely();
    bool KontrolaCisla();
    bool KontrolaKN();
    bool KontrolaCislaPopisneho();
    void UpravSeznam();
    void NastaveniVypisu();

    // Both configurations are references and must outlive the dialog. This one is written by
    // UlozDoKonfigurace, the next one by the settings dialog as soon as its own OK is pressed.
    TNastaveniDlgPar& FKonfigurace;
    TNastaveniVypisu& FKonfiguraceVypisu;
    TZpusobZadani FZpusobZadani = TZpusobZadani::zhCislem;
    TTypParcely FTypParcely = TTypParcely::tpPKN;
    // Empty only until the constructor calls NastavVychozi, which puts in the three default
    // sources.
    TZdrojeZE FZdrojZE;
    TDruhCislovani FDruhCislovani = TDruhCislovani::dcStavebni;
    // No value means the list was not edited yet, while an empty list is one that was accepted
    // empty.
    std::optional<QStringList> FSeznamParcel;
    int FCisloPopisne = 0;
    QString FCisloParcely;
    QString FCisloParcelyKN;

    // Members are initialised in the order declared here, so keep the constructor's list in the
    // same order when adding a widget.
    QRadioButton* m_rbCislem;
    QGroupBox* m_skupinaCislo;
    QRadioButton* m_rbParcelaKN;
    QRadioButton* m_rbParcelaZE;
    QGroupBox* m_skupinaZE;
    QCheckBox* m_chbZE_EN;
    QCheckBox* m_chbZE_PK;
    QCheckBox* m_chbZE_GP;
    QCheckBox* m_chbZE_JineKU;
    QRadioButton* m_rbStavebni;
    QRadioButton* m_rbPozemkova;
    QLineEdit* m_edCisloParcely;
    QRadioButton* m_rbSeznamem;
    QPushButton* m_btnUpravit;
    QRadioButton* m_rbPZE;
    QLineEdit* m_edParcelouKN;
    QRadioButton* m_rbCislemPopisnym;
    QLineEdit* m_edCislemPopisnym;
    QCheckBox* m_chbIgnorovatEvidenci;
    QCheckBox* m_chbVsechnaPoddeleni;
    QCheckBox* m_chbRozlisovatStavebni;
    QPushButton* m_btnNastaveni;
};
