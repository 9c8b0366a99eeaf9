#pragma once
// The about box: the product, its version and release, and how to reach its maker.

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;
    TAboutBox(const TAboutBox&) = delete;
    TAboutBox& operator=(const TAboutBox&) = delete;

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Vydani = nullptr;
    QLabel* LabelWeb = nullptr;
    QLabel* LabelEmail = nullptr;

    // The maker's web page and the support's mail address the two links open.
    static QUrl AdresaWebu();
    static QUrl AdresaPodpory();

    // Shows the box modally.
    void Zobraz();
    // Runs the box in place of exec(): tests answer it here instead of a user.
    using TSpusteni = std::function<int(TAboutBox&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

protected:
    void showEvent(QShowEvent* Udalost) override;
};

// The about box while it exists.
extern TAboutBox* AboutBox;
