#pragma once
// The text memory: ten one-line texts kept in the settings, one of which is chosen to be
// pasted. Cancel puts the texts back as they were when the window was shown.

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLineEdit;

class TPametTextu : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PocetTextu = 10;

    explicit TPametTextu(QWidget* parent = nullptr);
    ~TPametTextu() override;
    TPametTextu(const TPametTextu&) = delete;
    TPametTextu& operator=(const TPametTextu&) = delete;

    // The text chosen for pasting (empty when none is chosen).
    QString VratText() const;
    // Item index of the choice: 0 for the first text, -1 for none.
    int VybranyText() const;
    void VyberText(int Index);

    // Section "PamTXT0114" of the store of that name.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);
    // The key of the edit with the tag 1 to 10.
    static QString Klic(int Tag);

    // Shows the window modally; true when it closed with OK.
    bool Zobraz();
    // Runs the window in place of exec(): tests answer it here instead of a user.
    using TSpusteni = std::function<int(TPametTextu&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

    // Edit1 to Edit10; each carries its tag 1 to 10 in the property "Tag".
    std::array<QLineEdit*, PocetTextu> Edit{};
    QGroupBox* RadioGroupText = nullptr;
    // "Pamět te&xtů..." (Shift+F2) shows the window.
    QAction* AkcePametTextu = nullptr;

    void done(int Vysledek) override;

protected:
    void showEvent(QShowEvent* Udalost) override;

private:
    QButtonGroup* m_Volba = nullptr;
};

// The text memory while it exists.
extern TPametTextu* PametTextu;
