#pragma once
// The base of the viewer's query dialogs: the choice of cadastral areas on a copy of the
// window's list made at each show, the OK protocol (check, then store) and the placement on
// the owner. Choosing exactly one area and confirming makes it the window's current area.

#include "RodoDuze/ISKNKatuze.h"

#include <QDialog>

// A parcel number as the user typed it, taken apart (TISKNParcela::AnalyzaParcCisla).
struct TRozborParcCisla
{
    explicit TRozborParcCisla(const QString& Text);

    bool Platne = false;
    QString Citatel;
    QString Jmenovatel;
    QString Dil;
    bool StavebniParcelaZadanim = false;
    bool PKParcelaZadanim = false;
    bool PridelParcelaZadanim = false;
};

class QGroupBox;
class QPushButton;
class QVBoxLayout;
class TKatuzeEdit;

class TBaseDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TBaseDlg(QWidget* AOwner);
    ~TBaseDlg() override;

    // The window's areas (not owned); the dialog cannot be shown without them.
    void SetRefKatuzeList(TKatuzeList* ARefKatuzeList) { FRefKatuzeList = ARefKatuzeList; }
    // The dialog's own copy, with the areas the user chose.
    TKatuzeList& KatuzeList() { return FKatuzeList; }

    // Showing without a reference list throws EISKNChyba.
    void setVisible(bool visible) override;
    void accept() override;
    void done(int r) override;

    TKatuzeEdit* KatuzeEdit1() const { return m_katuzeEdit; }
    QPushButton* btnKatuze() const { return m_btnKatuze; }
    QPushButton* btnOK() const { return m_btnOK; }
    QPushButton* btnZrusit() const { return m_btnZrusit; }

protected:
    // The defaults of the inputs.
    virtual void NastavVychozi() {}
    // Stores the inputs into the remembered settings.
    virtual void UlozDoKonfigurace() {}
    // Checks the controls and takes their values; false keeps the dialog open.
    virtual bool KontrolaZadani() { return true; }
    // The subclass's part of showing, after the area copy is made.
    virtual void PriZobrazeni() {}
    void showEvent(QShowEvent* e) override;

    // Where the subclass puts its controls, above the areas and the buttons.
    QVBoxLayout* Obsah() const { return m_obsah; }
    // Shows the names of the checked areas in the area edit.
    void ObnovKatuze();

private:
    void VyberKatuze();

    TKatuzeList FKatuzeList;
    TKatuzeList* FRefKatuzeList = nullptr;
    QVBoxLayout* m_obsah;
    QGroupBox* m_skupinaKatuze;
    TKatuzeEdit* m_katuzeEdit;
    QPushButton* m_btnKatuze;
    QPushButton* m_btnOK;
    QPushButton* m_btnZrusit;
    QPushButton* m_btnNapoveda;
};
