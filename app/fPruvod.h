#pragma once
// The guide window: walks a new user through the steps of a geometric plan.

#include <QDialog>

class TPruvod : public QDialog
{
    Q_OBJECT
public:
    explicit TPruvod(QWidget* Parent = nullptr);
    ~TPruvod() override;
    TPruvod(const TPruvod&) = delete;
    TPruvod& operator=(const TPruvod&) = delete;

    // Shows the guide when its start-up option is on (the main window's first showing).
    void UkazPriStartu();
};

// The guide while it exists.
extern TPruvod* Pruvod;
