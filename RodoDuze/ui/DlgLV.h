/*
 * Offers four ways to enter an ownership sheet, each with its own radio button, and keeps the
 * entry as plain fields beside the widgets. The value getters return those fields and do not parse
 * an edit themselves. The four protected overrides plug the defaults, the storing, the checking
 * and the work on showing into TBaseDlg. The configuration is only referenced, not copied.
 */
#pragma once
// The LV dialog "Výpis listu vlastnictví": finds ownership sheets by number, by owner, by
// parcel number or by house number.

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNKonfigurace.h"
#include "RodoDuze/ui/DlgBase.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

// The message is fixed, so a throw needs no arguments; a handler for EISKNChyba catches this type
// too.
class ENeznamyZpusobZadaniLV : public EISKNChyba
{
public:
    ENeznamyZpusobZadaniLV() : EISKNChyba(QStringLiteral("CHYBA: neznámý způsob zadání LV.")) {}
};

class TLVDlg : public TBaseDlg
{
    Q_OBJECT
public:
    // Starts in the remembered way of entry and LV number; stores into AKonfigurace on OK.
    TLVDlg(QWidget* AOwner, TNastaveniDlgLV& AKonfigurace);

    TZpusobZadaniLV ZpusobZadani() const { return FZpusobZadani; }
    int CisloTel() const { return FCisloTel; }
    const QString& Prijmeni() const { return FPrijmeni; }
    const QString& Jmeno() const { return FJmeno; }
    const QString& Nazev() const { return FNazev; }
    int ICO() const { return FICO; }
    const QString& RC() const { return FRC; }
    int KmenoveCislo() const { return FKmenoveCislo; }
    // -1 when the parcel number has none.
    int Poddeleni() const { return FPoddeleni; }
    const QString& Dil() const { return FDil; }
    int CisloPopisne() const { return FCisloPopisne; }
    bool StavebniParcelaZadanim() const { return FStavebniParcelaZadanim; }
    bool PKParcelaZadanim() const { return FPKParcelaZadanim; }
    bool PridelParcelaZadanim() const { return FPridelParcelaZadanim; }

    // The getters from here on hand out the dialog's own widgets as plain pointers. A caller can
    // read or set them but must not keep them after the dialog is gone.
    QRadioButton* rbCislemLV() const { return m_rbCislemLV; }
    QRadioButton* rbNazvemOPSUB() const { return m_rbNazvemOPSUB; }
    QRadioButton* rbParcelou() const { return m_rbParcelou; }
    QRadioButton* rbCislemPopisnym() const { return m_rbCislemPopisnym; }
    QLineEdit* edCisloTel() const { return m_edCisloTel; }
    QLineEdit* edPrijmeni() const { return m_edPrijmeni; }
    QLineEdit* edJmeno() const { return m_edJmeno; }
    QLineEdit* edRC() const { return m_edRC; }
    QLineEdit* edNazev() const { return m_edNazev; }
    QLineEdit* edICO() const { return m_edICO; }
    QLineEdit* edParcelou() const { return m_edParcelou; }
    QLineEdit* edCislemPopisnym() const { return m_edCislemPopisnym; }

protected:
    void NastavVychozi() override;
    void UlozDoKonfigurace() override;
    bool KontrolaZadani() override;
    void PriZobrazeni() override;

private:
    // Enables the edits of the chosen way of entry; optionally gives its first edit the focus.
    void ZvolZpusob(bool presunFokus);
    QLineEdit* PrvniEdit() const;
    bool KontrolaCisla();
    bool KontrolaSubjektu();
    bool KontrolaParcely();
    bool KontrolaCislaPopisneho();

    // A reference, so the object given to the constructor must outlive the dialog.
    TNastaveniDlgLV& FKonfigurace;
    int FCisloTel = 0;
    QString FPrijmeni;
    QString FJmeno;
    QString FNazev;
    int FICO = 0;
    QString FRC;
    int FKmenoveCislo = 0;
    // Starts at -1, the mark for no subdivision, while the other numbers start at 0.
    int FPoddeleni = -1;
    QString FDil;
    int FCisloPopisne = 0;
    bool FStavebniParcelaZadanim = false;
    bool FPKParcelaZadanim = false;
    bool FPridelParcelaZadanim = false;
    TZpusobZadaniLV FZpusobZadani = TZpusobZadaniLV::zzCislem;

    // These pointers have no initialisers, so the constructor has to set each of them before a
    // method uses it.
    QRadioButton* m_rbCislemLV;
    QRadioButton* m_rbNazvemOPSUB;
    QRadioButton* m_rbParcelou;
    QRadioButton* m_rbCislemPopisnym;
    QGroupBox* m_skupinaSubjekt;
    QLineEdit* m_edCisloTel;
    QLineEdit* m_edPrijmeni;
    QLineEdit* m_edJmeno;
    QLineEdit* m_edRC;
    QLineEdit* m_edNazev;
    QLineEdit* m_edICO;
    QLineEdit* m_edParcelou;
    QLineEdit* m_edCislemPopisnym;
};
