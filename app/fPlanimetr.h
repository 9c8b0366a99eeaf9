#pragma once
// The planimeter: measures an area on a paper map with a digitising tablet. The corners of a
// polygon clicked with the tablet's cursor give its area, corrected by the calibration
// coefficients of the axes, the map scale and the paper shrinkage; partial areas add up into a
// total, and the result goes into the limit-deviation window.

#include "document/Planimetrie.h"
#include "platform/GWinTab.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TAutComboBox;

class TPlanimetr : public QDialog
{
    Q_OBJECT
public:
    explicit TPlanimetr(QWidget* Parent = nullptr);
    ~TPlanimetr() override;
    TPlanimetr(const TPlanimetr&) = delete;
    TPlanimetr& operator=(const TPlanimetr&) = delete;

    // Switches the tablet on and shows the window modally; without a tablet the error box
    // and the window stays hidden. True when the window closed with OK.
    bool PlanimetrujExecute();
    // What the caller pastes after OK: the total unless it is "0", else the current area.
    QString Vysledek() const;

    // Runs the window in place of exec(): tests drive it here instead of a user.
    using TSpusteni = std::function<int(TPlanimetr&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

    // Computes and shows the area of the captured points and returns it as text.
    QString Plocha();
    void NastavKoef();
    void Nulovat();
    void PridejDil();
    void OdeberDil();
    // "&Kalibrace" starts a calibration, "S&top" stops it.
    void Kalibrace();
    void Rucne();

    // The packet handlers of normal mode and of a calibration.
    void TabletPacket(QObject* Sender, TGWinTab::HCTX hCtx, std::uint32_t wSerial);
    void TabletPacketKalibr(QObject* Sender, TGWinTab::HCTX hCtx, std::uint32_t wSerial);

    // Section "Planim" of the per-user store: the position, "KoefX" and "KoefY" (8-byte
    // binary doubles) and the scale history "Meritko".
    void UlozINI() const;
    void CtiINI();

    double KoefX() const { return m_KoefX; }
    double KoefY() const { return m_KoefY; }
    double Meritko() const { return m_Meritko; }
    double Srazka() const { return m_Srazka; }
    bool KalibrAktivni() const { return m_KalibrAktivni; }
    qsizetype Pocet() const { return m_Body.Pocet(); }

    TGWinTab* Tablet = nullptr;
    // "Planimetr..." (Shift+F5): runs PlanimetrujExecute.
    QAction* Planimetruj = nullptr;

    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* GroupNastaveni = nullptr;
    TAutComboBox* ACMeritko = nullptr;
    QLineEdit* Edit2 = nullptr;
    QGroupBox* GroupPlochy = nullptr;
    QLabel* Label3 = nullptr;  // the current area
    QLabel* Label10 = nullptr; // the total
    QPushButton* ButNulovat = nullptr;
    QPushButton* ButPlus = nullptr;
    QPushButton* ButMinus = nullptr;
    QGroupBox* GroupKoef = nullptr;
    QLabel* Label4 = nullptr; // KoefX
    QLabel* Label5 = nullptr; // KoefY
    QPushButton* ButKalib = nullptr;
    QPushButton* ButRucne = nullptr;
    QGroupBox* GroupSouradnice = nullptr;
    QLabel* Label1 = nullptr; // Xdigit
    QLabel* Label2 = nullptr; // Ydigit
    QPushButton* ButOK = nullptr;
    QPushButton* ButStorno = nullptr;

protected:
    void showEvent(QShowEvent* Udalost) override;
    void hideEvent(QHideEvent* Udalost) override;

private:
    // The scale and the shrinkage from their fields; a text that is no number keeps the factor.
    void MeritkoZmeneno();
    void SrazkaZmenena();
    // The current area into the total with the sign, and a new part begins.
    void PrictiDil(int Znamenko);
    // The number of a field; a text that is no number gets the error box.
    std::optional<double> CisloPole(const QString& Text);
    // Fetches the packet and shows its position; false when it brings nothing new.
    bool NactiPaket(TGWinTab::HCTX hCtx, std::uint32_t wSerial, platform::TabletPacket& Paket);
    void Zapamatuj(const platform::TabletPacket& Paket);
    void PridejRadky(std::initializer_list<const char*> Radky);
    // From the four calibration points starting at Od (0-based); Y or X by the caption.
    void UrciKoeficient(qsizetype Od, const QString& Titulek, double& Koef);
    void ZastavKalibraci();
    void Otevri();
    void Zavri();

    TPlanimetrie m_Body;
    bool m_KalibrAktivni = false;
    bool m_UrcujiKoef = false;
    TGWinTab::HCTX hTab = 0;
    bool m_Otevreno = false;
    // The texts of the scale and shrinkage fields as last applied or reported: the box
    // takes the focus, and the field's leaving would report the same text again.
    QString m_TextMeritka;
    QString m_TextSrazky;
    std::uint32_t Butt = 0;
    std::int32_t Xs = 0;
    std::int32_t Ys = 0;
    double m_KoefX = 1.0;
    double m_KoefY = 1.0;
    double m_Meritko = 1.0;
    double m_Srazka = 1.0;
    long double m_Plocha = 0;
    long double m_Celkem = 0;
};

// The planimeter while it exists.
extern TPlanimetr* Planimetr;
