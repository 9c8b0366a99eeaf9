#pragma once
// The correction texts: the ten texts that explain corrections of areas. The computation puts
// texts 1 to 5 into its footnotes and the row dialogs let the user pick one of the ten as a
// row's own text. The window edits them; the computation reads them from OpravneTexty(), which
// follows the window whenever its texts are settled (read, confirmed or put back).

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLineEdit;

class TOprTXT : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PocetTextu = 10;

    explicit TOprTXT(QWidget* parent = nullptr);
    ~TOprTXT() override;
    TOprTXT(const TOprTXT&) = delete;
    TOprTXT& operator=(const TOprTXT&) = delete;

    // The text of the field chosen in the radio group.
    QString VratText() const;
    // The text of the field whose tag is TypChyby (1 to 10); empty for any other number.
    QString VratTextAuto(int TypChyby) const;
    // Item index of the radio group: 0 for the first text.
    int VybranyText() const;
    void VyberText(int Index);

    // Shows the window modally; on OK the edit takes the chosen text.
    void Pust(QLineEdit* AEdit);
    // Shows the window modally; true when it closed with OK.
    bool Zobraz();

    // Section "OprTXT0624" of the store of that name. Reading keeps a field's text when its
    // key is missing.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);
    // The key of the field with the tag 1 to 10: "TXT3" to "TXT12".
    static QString Klic(int Tag);

    // Runs the window in place of exec(): tests answer it here instead of a user.
    using TSpusteni = std::function<int(TOprTXT&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

    // Edit1 to Edit10; each carries its tag 1 to 10 in the property "Tag".
    std::array<QLineEdit*, PocetTextu> Edit{};
    QGroupBox* RadioGroup1 = nullptr;
    // "Texty při opravách &výměr..." shows the window.
    QAction* AkceOprTXT = nullptr;

    void done(int Vysledek) override;

protected:
    void showEvent(QShowEvent* Udalost) override;
    void hideEvent(QHideEvent* Udalost) override;

private:
    // The texts in the fields become the ones the computation uses.
    void PredejTexty() const;

    QButtonGroup* m_Volba = nullptr;
};

// The correction-texts window while it exists.
extern TOprTXT* OprTXT;
