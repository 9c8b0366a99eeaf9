#pragma once
// The cadastral-area chooser "Seznam katastrálních území": the districts and the areas of the
// current district from the code list, with filters and the details of the current area. It
// positions itself on what a calling form holds and writes the chosen area back into the
// form's controls.

#include <QDialog>

#include <functional>

class QAbstractTableModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TAutComboBox;
class TdmCiselnik;
class TModelCiselniku;

class TVyberKu : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TemaNapovedy = 1400;
    static const QString NazevOkresuPrahy;

    // Reads its settings (section VyberKU) and positions the list on the district and area kept there.
    explicit TVyberKu(TdmCiselnik& Data, QWidget* parent = nullptr);
    ~TVyberKu() override;

    // Positions the list on what the controls hold (any may be null), shows the dialog unless
    // Automaticky, and on OK writes the current area back into the controls given, into the
    // lookup window and AktKUKod/AktKUNazev. True when values were written back.
    bool ProvedVyber(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                     TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky);
    // The same, first positioned on the area whose code AcKU holds; when it is found, the names
    // the controls hold do not move the list away from it.
    bool ProvedVyberCislem(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                           TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky);
    bool NajdiKU(const QString& AOkres, const QString& AObec, const QString& AKU);
    bool NajdiCisloKU(const QString& ACislo);

    // Section "VyberKU" of the per-user store: Okres, KU, PrahaVyplnovat.
    void UlozINI();
    void CtiINI();

    // Runs the dialog in place of exec() when set: tests answer it here instead of a user.
    using TSpusteni = std::function<int(TVyberKu&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

    TdmCiselnik& Data() const { return m_data; }

    QLineEdit* EditOkres = nullptr;
    QLineEdit* EditKU = nullptr;
    QPushButton* ButtonZrusOkres = nullptr;
    QPushButton* ButtonZrusKU = nullptr;
    QTableView* GridOkresy = nullptr;
    QTableView* GridKU = nullptr;
    QLineEdit* Kraj = nullptr;
    QLineEdit* Pracoviste = nullptr;
    QLineEdit* Obec = nullptr;
    QLineEdit* CisloKU = nullptr;
    QLineEdit* PracCisloKU = nullptr;
    QLineEdit* Mapa = nullptr;
    QLabel* LabelVerze = nullptr;
    QPushButton* ButtonNacist = nullptr;
    QCheckBox* CheckPraha = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonStorno = nullptr;

protected:
    void hideEvent(QHideEvent* Udalost) override;
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

private:
    // Shows the lists and the details as the code list holds them.
    void Obnov();
    void Nacist();
    void Pripoj(bool Pripojit);
    int Spust();
    bool Vyber(bool PodleCisla, TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec,
               TAutComboBox* AKU, TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky);

    TdmCiselnik& m_data;
    TModelCiselniku* m_okresy = nullptr;
    TModelCiselniku* m_ku = nullptr;
    bool m_obnovuji = false;
};

// The program's chooser while it exists.
extern TVyberKu* VyberKu;

// The chooser as the forms call it (see TVyberKu::ProvedVyber); false when there is none.
bool ProvedVyberKU(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                   TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky);
// The same, first positioned on the area whose code AcKU holds.
bool ProvedVyberKUCislem(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                         TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky);
