#pragma once
// "Nahlížení do KN": the tool window in which the user looks parcels up in the public cadastral
// web service or in the VFK database, keeps the parcels found in a check list with their details,
// prints them and takes the checked ones into the input data.

#include "lookups/KNQueryZarnEdge.h"
#include "lookups/RozborParcelnihoCisla.h"
#include "lookups/SeznamNahlizeni.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

class TFormKN_CUZK : public QWidget
{
    Q_OBJECT
public:
    // Reads its settings from the per-user store, opens the library's session and installs itself
    // as the lookup window of the other windows.
    explicit TFormKN_CUZK(QWidget* parent = nullptr);
    // Writes its settings into the per-user store and, for a named job, beside the job.
    ~TFormKN_CUZK() override;
    TFormKN_CUZK(const TFormKN_CUZK&) = delete;
    TFormKN_CUZK& operator=(const TFormKN_CUZK&) = delete;

    // Copies the current area and the kinds last chosen into the controls.
    void UpdateFormulare();
    // Puts the number into its field and looks it up; PrenastavitStavebni asks for a building
    // parcel whatever the numbering chosen.
    void NaplnParcelniCislo(const QString& ParcCislo, bool PrenastavitStavebni);
    // The show command of the source chosen.
    void Zobraz();
    void DotazNahlizeni();
    void DotazVFK();
    // ".ZPX": the parcels of a proceeding file found in the VFK database.
    void NactiZPX();
    void SeradSeznam();
    // "Tisk...": the details of every item, or of the checked ones for the range "selection".
    void Tisk();
    // "&Import": every checked parcel into the input data, in list order.
    void Import();
    // " Zdroj dat": 0 the web service, 1 the VFK database.
    int Zdroj() const;
    void NastavZdroj(int Zdroj);
    // "Nastavení...": the connection settings, then a new session of the library.
    void Nastaveni();
    // "Otevři VFK...".
    void OtevriVFK();

    // Sections Nahliz, NahlizID and VFK of the store of that name, and the parcel list.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);

    const TSeznamNahlizeni& Seznam() const { return m_Seznam; }
    TKNQueryZarnEdge& Knq() { return *m_knq; }
    bool BylaPKN() const { return m_BylaPKN; }

    // The print dialog; tests answer it. False cancels.
    std::function<bool(QPrinter& Tiskarna)> DialogTisku;

    QComboBox* ComboBoxKU = nullptr;
    QRadioButton* RadioKN = nullptr;
    QRadioButton* RadioZE = nullptr;
    QComboBox* ComboZdrojZE = nullptr;
    QRadioButton* RadioStavebni = nullptr;
    QRadioButton* RadioPozemkova = nullptr;
    QLineEdit* EditParcCislo = nullptr;
    QPushButton* ButtonZobrazit = nullptr;
    QPushButton* ButtonZavrit = nullptr;
    QRadioButton* RadioNahlizeni = nullptr;
    QRadioButton* RadioVFK = nullptr;
    QPushButton* ButtonNastaveni = nullptr;
    QPushButton* ButtonOtevriVFK = nullptr;
    QGroupBox* GroupNactiSeznam = nullptr;
    QPushButton* ButtonZPX = nullptr;
    QListWidget* CheckListBox = nullptr;
    QPushButton* ButtonVse = nullptr;
    QPushButton* ButtonNic = nullptr;
    QPushButton* ButtonOdeber = nullptr;
    QPushButton* ButtonSmazatVse = nullptr;
    QPushButton* ButtonTisk = nullptr;
    QPushButton* ButtonImport = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QLabel* LabelChyba = nullptr;

protected:
    void showEvent(QShowEvent* Udalost) override;
    void hideEvent(QHideEvent* Udalost) override;
    void keyPressEvent(QKeyEvent* Udalost) override;
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

private:
    void VytvorOvladaci();
    void Propoj();
    // Opening the VFK database when it is not open; false when it cannot be opened.
    static bool OtevriDatabazi();
    void PoZobrazeni();
    void PrevezmiKU();
    void VyberKandidata(int Index);
    void ZmenaTextuKU(const QString& Text);
    // Reads the page into the memo's lines and lists its parcel; the links of the page.
    QStringList CtiStranku(const QString& Soubor);
    void Listuj(std::unique_ptr<TNahlParc> Parcela);
    void ObnovSeznam(qsizetype Vybrany);
    void ZobrazDetaily();
    void OdeberVybranou();
    QStringList Detaily(bool JenVybrane) const;

    std::unique_ptr<TKNQueryZarnEdge> m_knq;
    TSeznamNahlizeni m_Seznam;
    TRozborParcelnihoCisla m_Cislo;
    bool m_BylaPKN = false;
    bool m_StavebniParcelaAtributyPrvku = false;
};
