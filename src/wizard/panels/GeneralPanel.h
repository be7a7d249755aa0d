#pragma once

#include "wizard/WizardPanel.h"

#include <map>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace pagestead {

class VaButton;

// Panel 2: the site's title, author, e-mail, description, keywords, footer text and icon,
// with a tips box that explains the box under the pointer or the one with the keyboard focus.
class GeneralPanel final : public WizardPanel {
    Q_OBJECT
public:
    GeneralPanel(WizardContext& context, QWidget* parent);
    void Prepare() override;
    bool Commit() override;
    QString Tip() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* AddBox(const char* name, const QString& label, int tip, int mode);
    void ShowTip(int text);

    QLineEdit* m_title = nullptr;
    QLineEdit* m_author = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_description = nullptr;
    QLineEdit* m_keywords = nullptr;
    QLineEdit* m_note = nullptr;
    QLineEdit* m_icon = nullptr;
    VaButton* m_browseIcon = nullptr;
    QLabel* m_tips = nullptr;
    QGridLayout* m_grid = nullptr;
    std::map<QObject*, int> m_tipOf;
    int m_tipIndex = 0;
};

}  // namespace pagestead
