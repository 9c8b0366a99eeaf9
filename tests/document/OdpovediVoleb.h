#pragma once
// Answers the choosers that the "..." buttons of the dialogs open, for a test's lifetime: the
// land-type and building-type trees take the second use of the first type, the correction texts
// the third text, the cadastral-area chooser writes "700002" and records the field it filled.

#include "app/AutCBox.h"
#include "document/ui/VolbaKU.h"
#include "document/ui/fDruhy.h"
#include "document/ui/fOprTXT.h"
#include "document/ui/fStromVolby.h"
#include "document/ui/fTypStavby.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QList>
#include <QTreeWidget>

class TOdpovediVoleb
{
public:
    TOdpovediVoleb()
    {
        TStromVolby::NastavSpusteni([](TStromVolby& o) {
            o.TreeView1->setCurrentItem(o.TreeView1->topLevelItem(0)->child(1));
            o.accept();
            return o.result();
        });
        TOprTXT::NastavSpusteni([](TOprTXT& o) {
            o.VyberText(2);
            return static_cast<int>(QDialog::Accepted);
        });
        NastavVolbuKU({{},
                       [this](TAutComboBox*, TAutComboBox*, TAutComboBox*, TAutComboBox*, TAutComboBox*,
                              QLineEdit* AcKU, bool Automaticky) {
                           EXPECT_FALSE(Automaticky);
                           VolbyKU.append(AcKU);
                           AcKU->setText(QStringLiteral("700002"));
                           return true;
                       }});
    }
    ~TOdpovediVoleb()
    {
        NastavVolbuKU({});
        TStromVolby::NastavSpusteni({});
        TOprTXT::NastavSpusteni({});
    }
    TOdpovediVoleb(const TOdpovediVoleb&) = delete;
    TOdpovediVoleb& operator=(const TOdpovediVoleb&) = delete;

    // The choosers themselves, as the program creates them.
    TDruhy DruhyPozemku;
    TTypStavby TypyStaveb;
    TOprTXT OpravneTexty;
    // The fields the cadastral-area chooser filled, in order.
    QList<QLineEdit*> VolbyKU;
};
