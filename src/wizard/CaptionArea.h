#pragma once

#include <QObject>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace pagestead {

class VaButton;

// The caption area of the main window: the title line, Help, Save with its arrow (a menu
// holding "Save as..."), Test with its arrow (a menu choosing "Test all site" or "Test only
// this page"), minimise and close. The widgets are children of the given parent and laid out
// in Layout(); this object only raises what the user chose.
class CaptionArea : public QObject {
    Q_OBJECT
public:
    explicit CaptionArea(QWidget* parent);

    QHBoxLayout* Layout() const { return m_layout; }
    void SetTitle(const QString& title);
    QString Title() const;
    VaButton* Save() const { return m_save; }
    VaButton* SaveArrow() const { return m_saveArrow; }
    VaButton* Test() const { return m_test; }
    VaButton* TestArrow() const { return m_testArrow; }
    VaButton* Close() const { return m_close; }

signals:
    void HelpClicked();
    void SaveClicked(bool saveAs);
    void TestClicked();
    // The Test arrow's choice: false "Test all site" (ticked at start), true "Test only this page".
    void TestModeChosen(bool onlyThisPage);
    void MinimiseClicked();
    void CloseClicked();

private:
    void BuildMenus(QWidget* parent);

    QHBoxLayout* m_layout = nullptr;
    QLabel* m_title = nullptr;
    VaButton* m_save = nullptr;
    VaButton* m_saveArrow = nullptr;
    VaButton* m_test = nullptr;
    VaButton* m_testArrow = nullptr;
    VaButton* m_close = nullptr;
};

}  // namespace pagestead
