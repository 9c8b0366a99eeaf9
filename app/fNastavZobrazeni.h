#pragma once
// The display settings: the zoom of the whole program, the icon size and the panel sizes of
// the input-data window. A tool window that stays on top and applies every change at once.

#include <QDialog>
#include <QSpinBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The panel sizes of the input-data window as the settings keep them (section "VstData"):
// the heights of its two upper panels and the widths of the three panels beside its grids.
struct TVelikostiPanelu
{
    int Vert1 = 0;
    int Vert2 = 0;
    int Hor1 = 0;
    int Hor2 = 0;
    int Hor3 = 0;
    friend bool operator==(const TVelikostiPanelu&, const TVelikostiPanelu&) = default;
};

// How the input-data window's panels are read and sized. The window registers itself for as
// long as it lives by holding one of these; without one the panel sizes are left alone.
class TPanelyVstData
{
public:
    using TCteni = std::function<TVelikostiPanelu()>;
    using TNastaveni = std::function<void(const TVelikostiPanelu&)>;

    TPanelyVstData(TCteni Cti, TNastaveni Nastav);
    ~TPanelyVstData();
    TPanelyVstData(const TPanelyVstData&) = delete;
    TPanelyVstData& operator=(const TPanelyVstData&) = delete;

    // The registered one, or nullptr.
    static TPanelyVstData* Aktualni();
    TVelikostiPanelu Cti() const { return m_Cti(); }
    void Nastav(const TVelikostiPanelu& Velikosti) const { m_Nastav(Velikosti); }

private:
    TCteni m_Cti;
    TNastaveni m_Nastav;
    TPanelyVstData* m_Predchozi;
};

// A number edit with arrows; its edit is reachable, so it can be made read-only alone.
class TCiselnik : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    QLineEdit* Edit() const { return lineEdit(); }
};

class TNastavZobrazeni : public QDialog
{
    Q_OBJECT
public:
    explicit TNastavZobrazeni(QWidget* parent = nullptr);
    ~TNastavZobrazeni() override;
    TNastavZobrazeni(const TNastavZobrazeni&) = delete;
    TNastavZobrazeni& operator=(const TNastavZobrazeni&) = delete;

    // The zoom in force in thousandths of a percent, and the icon size in force in pixels.
    int AktZvetseni = 100000;
    int AktVelIkon = 24;

    // Sections "NastavZobrazeni" and "VstData" of the store of that name. Saving also puts
    // the program's zoom back to 100 %, so that the windows freed after it keep their sizes
    // at 100 %.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);

    // Shows the window centred on the main window.
    void Zobraz();

    TCiselnik* UpDownZvetseni = nullptr;
    TCiselnik* UpDownIkony = nullptr;
    QLineEdit* EditIkony = nullptr;
    QCheckBox* CheckBoxMenitIkony = nullptr;
    QPushButton* ButtonZavrit = nullptr;
    QLabel* LabelVzhled = nullptr;
    QComboBox* ComboBoxVzhled = nullptr;

private:
    void UpDownZvetseniChanging(int Hodnota);
    void VelikostIkonZmenena(int Hodnota);
    void NastavHodnotu(TCiselnik* Ciselnik, int Hodnota);
};

// The display settings while they exist.
extern TNastavZobrazeni* NastavZobrazeni;

// The new icon size when the zoom goes from Z to V percent: V × Velikost × 1000 / Z, rounded
// to the nearest whole number with halves to even, kept within 16 to 80.
int VelikostIkonPriZvetseni(int Velikost, int V, int AktZvetseni);
