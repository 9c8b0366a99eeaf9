#pragma once
// The DXF export dialog "Export formuláře do DXF": the layer name and colour of each of the four
// kinds of drawing and the file to write. The layers are remembered per table or form kind in
// the section "eDXF" + its identifier; OK refuses, with a message, what DXF cannot hold.

#include "results/KresbaDXF.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TExpDXF : public QDialog
{
    Q_OBJECT
public:
    // A layer name longer than this is refused.
    static constexpr int MaxDelkaVrstvy = 31;

    explicit TExpDXF(QWidget* parent = nullptr);
    ~TExpDXF() override;
    TExpDXF(const TExpDXF&) = delete;
    TExpDXF& operator=(const TExpDXF&) = delete;

    // Proposes the folder of AFileName + Idf + ".dxf", reads the layers of the kind Idf (the
    // new-parcel row only for "Vyp") and shows the dialog modally. True on OK with a file that
    // can be written; its layers are then stored.
    bool Nastav(const QString& Idf, const QString& AFileName);

    // The layers and colours of the edits (valid after OK).
    TVrstvyDXF Vrstvy() const;
    QString Soubor() const;

    void accept() override;
    void reject() override;

    // Test hook: shows the dialog in place of the modal loop (it accepts or rejects it).
    std::function<void(TExpDXF&)> PriZobrazeni;

    QLineEdit* baForm = nullptr;
    QLineEdit* baTluste = nullptr;
    QLineEdit* baUdaje = nullptr;
    QLineEdit* baNovParc = nullptr;
    QLineEdit* vrForm = nullptr;
    QLineEdit* vrTluste = nullptr;
    QLineEdit* vrUdaje = nullptr;
    QLineEdit* vrNovParc = nullptr;
    QLabel* lbNovParc = nullptr;
    QLineEdit* JmenoSoub = nullptr;
    QPushButton* Prochazet = nullptr;

private:
    void CtiNastaveni();
    void UlozNastaveni();
    // The first edit that DXF cannot hold, after its message; null when all are fine.
    QLineEdit* NeplatnePole() const;
    void ProchazetClick();

    QString m_idf;
};

// The export dialog made at start-up, while it exists.
extern TExpDXF* ExpDXF;
